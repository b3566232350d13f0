/*
 * Keeps scheduled notifications in a list sorted by fire time, mirrors it to a JSON file so they
 * survive a restart, and raises an event when one comes due. The constructor loads the file and
 * drops what came due in the meantime; after that Schedule, Cancel and CancelAll change the list
 * and save it, while a poller takes due entries from the front. DeliverDue looks only at the
 * front, so every change to the list must keep it sorted.
 */
#include "engine/platform/LocalNotificationService.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/WallClock.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The record given to JsonRecord for both reading and writing, so a change to its fields also
// affects files already on disk.
struct NotificationStore {
  std::vector<ScheduledNotification> pending;
  static auto Fields() { return std::tuple{Field("pending", &NotificationStore::pending)}; }
};

// The log gets the fire time as ISO text in UTC rather than as raw ticks.
Json Describe(const ScheduledNotification& n) {
  return Json{{"id", n.id},
              {"channelId", n.channelId},
              {"title", n.title},
              {"text", n.text},
              {"smallIcon", n.smallIcon},
              {"largeIcon", n.largeIcon},
              {"fireTime", DateTime(n.fireTimeTicks, DateTimeKind::Utc).ToIsoString()}};
}

}  // namespace

LocalNotificationService::LocalNotificationService(ServiceContext& serviceContext)
    : context(serviceContext),
      log(serviceContext.OpenLog("notifications")),
      storePath(serviceContext.DataFolder() / "services" / "notifications.json") {
  Load();
  const int64_t now = WallClock::UtcNowTicks();
  const size_t before = pending.size();
  // An entry due exactly now counts as delivered, matching DeliverDue. These are only logged,
  // because nobody can have subscribed to the event during construction.
  std::erase_if(pending, [&](const ScheduledNotification& n) {
    if (n.fireTimeTicks > now) return false;
    log.Write("DeliveredWhileAway", Describe(n));
    return true;
  });
  if (pending.size() != before) Save();
  context.AddPoller(this, [this] { DeliverDue(); });
}

// The poller captures this, so it must be removed before the object goes.
LocalNotificationService::~LocalNotificationService() { context.Forget(this); }

void LocalNotificationService::Load() {
  // A missing file is the normal first run and leaves the list empty.
  if (!Files::Exists(storePath)) return;
  auto text = Files::ReadAllText(storePath);
  NotificationStore store;
  if (text && JsonRecord::Read(*text, store).ok) {
    pending = std::move(store.pending);
    // The order in the file isn't relied on; the stable sort leaves entries with equal times in
    // file order.
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
      return a.fireTimeTicks < b.fireTimeTicks;
    });
    return;
  }
  // Kept for a look rather than overwritten by the next save.
  std::filesystem::path aside = storePath;
  aside += ".corrupt";
  // With an error code the rename reports failure in the message below instead of throwing out of
  // the constructor.
  std::error_code error;
  std::filesystem::rename(storePath, aside, error);
  Log::Error("[Services] the pending notifications in " + storePath.string() +
             " could not be read; starting with none (the file was moved to " + aside.string() +
             (error ? ", which failed: " + error.message() : std::string()) + ")");
}

void LocalNotificationService::Save() {
  NotificationStore store{pending};
  // A failure is only logged: the list in memory stays in force, but the change is lost on restart
  // unless a later save succeeds.
  if (!Files::CreateFolder(storePath.parent_path()) ||
      !Files::WriteAllText(storePath, JsonRecord::Write(store, true) + "\n")) {
    Log::Error("[Services] the pending notifications could not be saved to " + storePath.string());
  }
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
  log.Write("RegisterChannel", {{"id", channel.id},
                                {"name", channel.name},
                                {"description", channel.description},
                                {"importance", channel.importance},
                                {"canBypassDoNotDisturb", channel.canBypassDoNotDisturb},
                                {"canShowBadge", channel.canShowBadge},
                                {"enableLights", channel.enableLights},
                                {"enableVibration", channel.enableVibration}});
  // Registering an id again replaces its channel. Channels aren't stored on disk, so each run must
  // register them before calling Schedule.
  channels[channel.id] = channel;
}

bool LocalNotificationService::Schedule(const NotificationRequest& request) {
  if (!channels.contains(request.channelId)) {
    Log::Error("[Services] notification " + std::to_string(request.id) +
               " names the unregistered channel '" + request.channelId + "'; not scheduled");
    log.Write("ScheduleRefused", {{"id", request.id}, {"channelId", request.channelId}});
    return false;
  }
  // Negative, NaN and infinite delays all become 0, which makes the notification due at the next
  // poll.
  const double delay =
      std::isfinite(request.delaySeconds) ? std::max(0.0, request.delaySeconds) : 0;
  ScheduledNotification scheduled{
      request.id,
      request.channelId,
      request.title,
      request.text,
      request.smallIcon,
      request.largeIcon,
      WallClock::UtcNowTicks() +
          static_cast<int64_t>(std::llround(delay * TimeSpan::TICKS_PER_SECOND))};
  // An id is pending at most once, so scheduling it again replaces the earlier entry. This comes
  // after the channel check, so a refused request leaves the earlier entry in place.
  std::erase_if(pending, [&](const ScheduledNotification& n) { return n.id == request.id; });
  // Inserts behind entries with the same time: a new 20 goes to the end of 10, 20, 20, so ties
  // fire in the order they were scheduled.
  auto at = std::upper_bound(
      pending.begin(), pending.end(), scheduled,
      [](const auto& a, const auto& b) { return a.fireTimeTicks < b.fireTimeTicks; });
  pending.insert(at, scheduled);
  Json fields = Describe(scheduled);
  fields["delaySeconds"] = delay;
  log.Write("Schedule", fields);
  Save();
  return true;
}

void LocalNotificationService::Cancel(int id) {
  const size_t removed =
      std::erase_if(pending, [id](const ScheduledNotification& n) { return n.id == id; });
  log.Write("Cancel", {{"id", id}, {"wasPending", removed > 0}});
  if (removed) Save();
}

void LocalNotificationService::CancelAll() {
  // Logged before clearing, so the count is the number of notifications cancelled.
  log.Write("CancelAll", {{"pending", pending.size()}});
  if (pending.empty()) return;
  pending.clear();
  Save();
}

std::vector<ScheduledNotification> LocalNotificationService::Pending() const { return pending; }

void LocalNotificationService::DeliverDue() {
  const int64_t now = WallClock::UtcNowTicks();
  // The front is the earliest, so one comparison settles whether anything is due.
  if (pending.empty() || pending.front().fireTimeTicks > now) return;
  // Due entries leave the list and the file before any handler runs: with times 5, 8 and 12 at
  // time 8, the first two move to due. A handler may then call Schedule or Cancel without
  // disturbing the loop, and an entry already taken out isn't delivered again after a restart,
  // provided the save succeeded.
  std::vector<ScheduledNotification> due;
  while (!pending.empty() && pending.front().fireTimeTicks <= now) {
    due.push_back(pending.front());
    pending.erase(pending.begin());
  }
  Save();
  for (const ScheduledNotification& n : due) {
    log.Write("OnNotificationDue", Describe(n));
    OnNotificationDue.Raise(n);
  }
}

}  // namespace engine
