#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/Field.h"

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // 0 none .. 4 high
  bool canBypassDoNotDisturb = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
};

struct NotificationRequest {
  int id = 0;  // scheduling an id again replaces the pending one
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  double delaySeconds = 0;  // from now
};

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  int64_t fireTimeTicks = 0;  // UTC

  static auto Fields() {
    return std::tuple{Field("id", &ScheduledNotification::id),
                      Field("channelId", &ScheduledNotification::channelId),
                      Field("title", &ScheduledNotification::title),
                      Field("text", &ScheduledNotification::text),
                      Field("smallIcon", &ScheduledNotification::smallIcon),
                      Field("largeIcon", &ScheduledNotification::largeIcon),
                      Field("fireTimeTicks", &ScheduledNotification::fireTimeTicks)};
  }
};

// Local notifications: channels, scheduling by id, cancelling. A notification that comes due
// while the game runs raises OnNotificationDue for the in-game toast.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // False (logged) when the channel was not registered.
  virtual bool Schedule(const NotificationRequest& request) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  // Soonest first.
  virtual std::vector<ScheduledNotification> Pending() const = 0;

  Event<const ScheduledNotification&> OnNotificationDue;
};

}  // namespace engine
