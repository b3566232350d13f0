#pragma once

#include <filesystem>
#include <map>

#include "engine/platform/NotificationService.h"
#include "engine/platform/ServiceContext.h"

namespace engine {

// Keeps the pending notifications in "<data>/services/notifications.json" so they survive the
// run, and checks the wall clock every frame. Ones that came due while the game was not running
// are dropped at start (the system would have shown them). Calls and deliveries go to
// "notifications.jsonl".
class LocalNotificationService : public NotificationService {
 public:
  explicit LocalNotificationService(ServiceContext& context);
  ~LocalNotificationService() override;
  LocalNotificationService(const LocalNotificationService&) = delete;
  LocalNotificationService& operator=(const LocalNotificationService&) = delete;

  void RegisterChannel(const NotificationChannel& channel) override;
  bool Schedule(const NotificationRequest& request) override;
  void Cancel(int id) override;
  void CancelAll() override;
  std::vector<ScheduledNotification> Pending() const override;

  const std::filesystem::path& StorePath() const { return storePath; }

 private:
  void Load();
  void Save();
  void DeliverDue();

  ServiceContext& context;
  ServiceEventLog log;
  std::filesystem::path storePath;
  std::map<std::string, NotificationChannel> channels;
  std::vector<ScheduledNotification> pending;
};

}  // namespace engine
