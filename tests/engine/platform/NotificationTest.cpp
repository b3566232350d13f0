// Local notifications on a fake wall clock: scheduled, replaced, cancelled, due, kept across runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/WallClock.h"
#include "engine/platform/LocalNotificationService.h"
#include "engine/storage/Files.h"
#include "tests/engine/platform/StandaloneServices.h"

namespace engine {
namespace {

// Runs LocalNotificationService on a wall clock held in a fixture member, so that hours pass by
// one addition. Open builds a service over the fixture's folder and gathers the ids that come due,
// and Wait moves the clock and then pumps so the service can notice. A test that calls Open twice
// plays two runs of the game, since both services read the same store.
class NotificationTest : public ::testing::Test {
 protected:
  NotificationTest() {
    WallClock::SetSource([this] { return clock; });
  }
  // The clock source reads a member of this object, so it is taken away before the members are
  // destroyed.
  ~NotificationTest() override { WallClock::Reset(); }

  std::unique_ptr<LocalNotificationService> Open() {
    auto service = std::make_unique<LocalNotificationService>(services.Context());
    // Has to come before scheduling, because Schedule returns false for a channel the service does
    // not know.
    service->RegisterChannel(NotificationChannel{"Quastel2", "Quastel2", "Generic notifications"});
    service->OnNotificationDue.Add([this](const ScheduledNotification& n) { due.push_back(n.id); });
    return service;
  }
  static NotificationRequest Request(int id, double delay, std::string text = "Come back") {
    return NotificationRequest{id,           "Quastel2",   "Skarvel", std::move(text),
                               "icon_small", "icon_large", delay};
  }
  // Moves only the wall clock and pumps once, after the whole jump; the services' own time stands
  // still.
  void Wait(double seconds) {
    clock += static_cast<int64_t>(seconds * TimeSpan::TICKS_PER_SECOND);
    services.Pump();
  }
  std::vector<int> PendingIds(const NotificationService& service) const {
    std::vector<int> ids;
    for (const auto& n : service.Pending()) ids.push_back(n.id);
    return ids;
  }

  // Kept as an integer: at this size a double could no longer tell neighbouring ticks apart.
  int64_t clock = 639000000000000000LL;
  testing::StandaloneServices services;
  std::vector<int> due;
};

TEST_F(NotificationTest, ScheduledNotificationsComeDueInTimeOrder) {
  auto service = Open();
  ASSERT_TRUE(service->Schedule(Request(66602, 258300)));
  ASSERT_TRUE(service->Schedule(Request(66601, 85500)));
  ASSERT_TRUE(service->Schedule(Request(66603, 603900)));
  EXPECT_EQ(PendingIds(*service), (std::vector<int>{66601, 66602, 66603}));

  // One second short of 85500; the next Wait lands exactly on it, which already counts as due.
  Wait(85499);
  EXPECT_TRUE(due.empty());
  Wait(1);
  EXPECT_EQ(due, std::vector<int>{66601});
  // Reaches 689400 s, past both 258300 and 603900, so a single pump has to deliver two
  // notifications in time order.
  Wait(603900);
  EXPECT_EQ(due, (std::vector<int>{66601, 66602, 66603}));
  EXPECT_TRUE(service->Pending().empty());
}

TEST_F(NotificationTest, SchedulingAnIdAgainReplacesItAndCancelRemovesIt) {
  auto service = Open();
  service->Schedule(Request(1, 100, "old"));
  service->Schedule(Request(2, 50));
  service->Schedule(Request(1, 10, "new"));
  ASSERT_EQ(PendingIds(*service), (std::vector<int>{1, 2}));
  EXPECT_EQ(service->Pending()[0].text, "new");

  service->Cancel(1);
  service->Cancel(99);  // nothing pending under it
  EXPECT_EQ(PendingIds(*service), std::vector<int>{2});
  service->Schedule(Request(3, 500));
  service->CancelAll();
  // Well past the delays of 50 and 500 s, so anything left uncancelled would show up.
  Wait(1000);
  EXPECT_TRUE(due.empty());
}

TEST_F(NotificationTest, PendingNotificationsSurviveTheRunAndOverdueOnesAreDropped) {
  {
    // The inner scope destroys the first service, so the second can know the requests only from
    // the store.
    auto service = Open();
    service->Schedule(Request(10, 60));
    service->Schedule(Request(11, 3600, "Let's roll! 🎱"));
  }
  clock += 120 * TimeSpan::TICKS_PER_SECOND;  // the game was closed meanwhile
  auto service = Open();
  EXPECT_EQ(PendingIds(*service), std::vector<int>{11});
  EXPECT_EQ(service->Pending()[0].text, "Let's roll! 🎱");
  Wait(1);
  EXPECT_TRUE(due.empty()) << "due while away: the system showed it, not the game";
  // 3721 s after scheduling, past the 3600 of id 11.
  Wait(3600);
  EXPECT_EQ(due, std::vector<int>{11});
}

TEST_F(NotificationTest, UnregisteredChannelIsRefused) {
  auto service = Open();
  LogCapture log;
  NotificationRequest request = Request(5, 10);
  request.channelId = "missing";
  EXPECT_FALSE(service->Schedule(request));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unregistered channel 'missing'"));
  EXPECT_TRUE(service->Pending().empty());
}

TEST_F(NotificationTest, UnreadableStoreIsMovedAsideNotLost) {
  // JSON cut off in the middle, put in place before the service opens its store.
  services.Folder().Write("services/notifications.json", "{\"pending\": [{\"id\": \"x\"");
  LogCapture log;
  auto service = Open();
  EXPECT_TRUE(service->Pending().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be read"));
  auto aside = Files::ReadAllText(service->StorePath().string() + ".corrupt");
  EXPECT_EQ(aside, "{\"pending\": [{\"id\": \"x\"");
  EXPECT_TRUE(service->Schedule(Request(1, 5)));
  EXPECT_TRUE(Files::Exists(service->StorePath()));
}

}  // namespace
}  // namespace engine
