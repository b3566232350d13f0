// Seasons by the calendar and road trips by the publisher's running-trip number: joining,
// progress, milestones, doublers, end rewards, and the old season's prizes taken back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/platform/ServiceSettings.h"
#include "engine/storage/Prefs.h"
#include "src/services/HalvaneController.h"
#include "tests/economy/EconomyFixture.h"

namespace game {
namespace {

using engine::TimeSpan;
using M = VantuSphereModels;

// Runs one Economy through seasons and road trips by moving a fake clock, swapping the installed
// season and changing the running trip, then reads the outcome through the economy and its live
// inventory. Start writes a stored record, flushes it and runs Init over it, so the edits passed
// to it are what the economy loads; writes through Inventory() change the live record afterwards.
// The season sits in a static of SeasonDetails and the trip override in Prefs, outside the
// economy, so a test has to set them before the call whose answer depends on them.
constexpr M PRIZE_BALL = M::Halloween;
constexpr int PRIZE_WORLD = 7;
constexpr int PUBLISHED_TRIP = 3;

// A Halloween season open from 10 to 20 June 2026 (the clock stands on the 15th), and a
// publisher that runs road trip 3.
class EconomyEventsTest : public EconomyFixture {
 protected:
  // This only writes the settings file. No controller exists until a test calls AddPublisher,
  // which lets a test also cover the case where nobody publishes a trip.
  void SetUp() override {
    EconomyFixture::SetUp();
    folder.Write(
        engine::ServiceSettings::FILE_NAME,
        R"({"publisher": {"config": {"WeekendEvent": )" + std::to_string(PUBLISHED_TRIP) + "}}}");
  }

  // The fixture's clock starts at noon on 15 June, so the season is open as soon as this returns.
  // It replaces whatever season was installed, and may be called before or after Start.
  void InstallHalloween() {
    InstallSeason(SeasonID::Halloween_2023, Utc(2026, 6, 10), Utc(2026, 6, 20), PRIZE_BALL,
                  PRIZE_WORLD);
  }
  void AddPublisher() {
    engine::GameObject::Create("HalvaneController")->AddComponent<HalvaneController>();
  }
  // The developer override of the running trip; none returns to the publisher's value.
  static void OverrideTrip(std::optional<int> trip) {
    // Deleting this entry is what undoes an override, so the prefix has to match the one
    // DebugSetConfigValue stores under. Otherwise the last override would stay in force for the
    // next case.
    const std::string key = std::string("debug") + HalvaneController::keyWeekendEvent;
    // This tests whether a number was passed, not whether it is non-zero: 0 is stored as an
    // override meaning that no trip runs, while an empty optional removes the override.
    if (trip) {
      HalvaneController::DebugSetConfigValue(HalvaneController::keyWeekendEvent, *trip);
    } else {
      engine::Prefs::DeleteKey(key);
    }
  }
};

TEST_F(EconomyEventsTest, SeasonStatusFollowsTheCalendar) {
  InstallHalloween();
  Start([](UserInventory& stored) { stored.lastUnlockedLevel = 10; });
  struct Case {
    engine::DateTime now;
    SeasonStatus status;
    bool joins;
  };
  // Both ends of the window are inclusive: midnight on the 10th already counts as open, and
  // midnight on the 20th still does, with the season over a minute later. The rows share one
  // economy and must stay in date order, because the join in the second row is what makes the
  // third refuse.
  const Case cases[] = {
      {Utc(2026, 6, 9, 23, 59), SeasonStatus::NotStarted, false},
      {Utc(2026, 6, 10), SeasonStatus::Open, true},
      {Utc(2026, 6, 20), SeasonStatus::Open, false},  // joined already
      {Utc(2026, 6, 20, 0, 1), SeasonStatus::Ended, false},
  };
  for (const Case& c : cases) {
    SetNow(c.now);
    EXPECT_EQ(SeasonDetails::currentSeasonStatus(), c.status) << c.now.ToIsoString();
    EXPECT_EQ(economy.Season_JoinUser(), c.joins) << c.now.ToIsoString();
  }
  // Joined on the first day: attending while open, the consolation due once it ended.
  EXPECT_TRUE(economy.Season_UserJoined());
  EXPECT_FALSE(economy.Season_UserAttending());
  EXPECT_FALSE(economy.Season_HasUncollectedSeasonEndRewards());  // no item collected
  // Items still count after the end. Twelve is short of the first milestone at 40, yet enough to
  // make the consolation due.
  economy.Season_AddCollectItems(12);
  EXPECT_TRUE(economy.Season_HasUncollectedSeasonEndRewards());
  // Moving the clock back shows that attendance and the consolation are worked out from the
  // current time on each call, not latched when the season ends.
  SetNow(Utc(2026, 6, 19));
  EXPECT_TRUE(economy.Season_UserAttending());
  EXPECT_FALSE(economy.Season_HasUncollectedSeasonEndRewards());
  // 12 + 88 = 100, the last milestone. That completes the season, so the user stops attending
  // although the clock still stands inside the window.
  economy.Season_AddCollectItems(88);
  EXPECT_TRUE(economy.Season_UserCompleted());
  EXPECT_FALSE(economy.Season_UserAttending());
  SetNow(Utc(2026, 7, 1));
  EXPECT_FALSE(economy.Season_HasUncollectedSeasonEndRewards());  // completed: nothing to console
}

TEST_F(EconomyEventsTest, WithoutASeasonNobodyJoins) {
  Start([](UserInventory& stored) {
    stored.lastUnlockedLevel = 10;
    // The record names a season but none is installed. The stored id alone must not count as
    // joined, and the time since joining reads as zero.
    stored.season = SeasonID::Halloween_2023;
  });
  EXPECT_EQ(SeasonDetails::currentSeasonStatus(), SeasonStatus::None);
  EXPECT_FALSE(economy.Season_UserJoined());
  EXPECT_FALSE(economy.Season_JoinUser());
  EXPECT_FALSE(economy.Season_UserUnlockedPrize());
  EXPECT_EQ(economy.Season_GetTimeSinceJoined(), TimeSpan{});

  // Start and end on the same day is no season either.
  InstallSeason(SeasonID::Xmass_2023, Utc(2026, 6, 15), Utc(2026, 6, 15), PRIZE_BALL, PRIZE_WORLD);
  EXPECT_EQ(SeasonDetails::currentSeasonStatus(), SeasonStatus::None);
  EXPECT_FALSE(economy.Season_JoinUser());
}

TEST_F(EconomyEventsTest, AForcedOpenStatusWithoutAnAssetJoinsNothing) {
  Start([](UserInventory& stored) {
    stored.lastUnlockedLevel = 10;
    stored.roadTrip = PUBLISHED_TRIP;
  });
  // The forced status says open while there is no season to take an id or prizes from. The join
  // has to refuse before it changes anything, or the stored road trip would be lost for nothing.
  SeasonDetails::useDebugDetails = true;
  SeasonDetails::debugSeasonStatus = SeasonStatus::Open;
  EXPECT_FALSE(economy.Season_JoinUser());
  EXPECT_EQ(economy.GetSeason(), SeasonID::None);
  EXPECT_EQ(economy.GetRoadTrip(), PUBLISHED_TRIP);
}

TEST_F(EconomyEventsTest, JoiningASeasonNeedsLevelFiveAndResetsARoadTrip) {
  InstallHalloween();
  AddPublisher();
  Start([](UserInventory& stored) {
    // One level below the requirement, so the single UnlockNextLevel further down reaches exactly
    // 5. The leftover counts are all non-zero so that a refused join can be seen to keep them and
    // a successful one to clear them.
    stored.lastUnlockedLevel = 4;
    stored.roadTrip = PUBLISHED_TRIP;
    stored.roadTripItemsCount = 17;
    stored.roadTripCompletedMilestones = 1;
    stored.seasonCollectItemsCount = 55;
    stored.seasonCompletedMilestones = 1;
  });
  EXPECT_FALSE(economy.Season_JoinUser());
  EXPECT_EQ(economy.Season_GetCollectItems(), 55);
  EXPECT_EQ(economy.GetRoadTrip(), PUBLISHED_TRIP);

  economy.UnlockNextLevel();
  EXPECT_TRUE(economy.Season_JoinUser());
  EXPECT_FALSE(economy.Season_JoinUser());  // already joined
  EXPECT_EQ(economy.GetSeason(), SeasonID::Halloween_2023);
  EXPECT_EQ(economy.Season_GetSeasonSphere(), PRIZE_BALL);
  EXPECT_EQ(economy.Season_GetSeasonEnvironment(), PRIZE_WORLD);
  EXPECT_EQ(economy.Season_GetCollectItems(), 0);
  EXPECT_EQ(economy.Season_GetCompletedMilestones(), 0);
  // -1 is the value for no road trip; joining the season drops the trip together with its items
  // and milestones.
  EXPECT_EQ(economy.GetRoadTrip(), -1);
  EXPECT_EQ(economy.RoadTrip_GetCollectItems(), 0);
  EXPECT_EQ(economy.RoadTrip_GetCompletedMilestones(), 0);
  EXPECT_TRUE(economy.Season_UserAttending());

  Advance(TimeSpan::FromHours(5));
  EXPECT_EQ(economy.Season_GetTimeSinceJoined(), TimeSpan::FromHours(5));
  // The prize counts as unlocked only when both the ball and the environment are owned, so the
  // ball alone is not enough.
  EXPECT_FALSE(economy.Season_UserUnlockedPrize());
  Inventory().AddSphere(PRIZE_BALL);
  EXPECT_FALSE(economy.Season_UserUnlockedPrize());
  Inventory().AddEnvironment(PRIZE_WORLD);
  EXPECT_TRUE(economy.Season_UserUnlockedPrize());

  // While the season is open no road trip can be joined.
  EXPECT_FALSE(economy.RoadTrip_JoinUser());
}

TEST_F(EconomyEventsTest, ANewSeasonTakesBackTheOldPrizes) {
  InstallHalloween();
  // Shared by all three starts: a user who joined an earlier season, still owns both of its prizes
  // and has both selected.
  const auto stored = [](UserInventory& inventory) {
    inventory.season = SeasonID::July4_2023;
    inventory.seasonSphere = static_cast<int>(M::July4);
    inventory.seasonEnvironment = 5;
    inventory.spheres = {1, 9, static_cast<int>(M::July4)};
    inventory.selectedSphere = static_cast<int>(M::July4);
    // The selection falls back to the first entry left in list order, not to the lowest id: {2, 5,
    // 1} without 5 gives {2, 1}, and 2 is selected.
    inventory.environments = {2, 5, 1};
    inventory.selectedEnvironment = 5;
  };
  Start(stored);
  EXPECT_EQ(Inventory().spheres, (std::vector<int>{1, 9}));
  EXPECT_EQ(economy.GetSelectedSphere(), M::Quastel);
  EXPECT_EQ(Inventory().environments, (std::vector<int>{2, 1}));
  EXPECT_EQ(economy.GetSelectedEnvironment(), 2);
  // Taken back in memory only: the stored record still holds them until the game saves.
  EXPECT_TRUE(UserInventory::CreateInstance()->HasSphere(M::July4));

  // The current season's prizes stay.
  InstallSeason(SeasonID::July4_2023, Utc(2026, 6, 10), Utc(2026, 6, 20), M::July4, 5);
  // Start writes the full record again, so the prizes removed above are back before Init compares
  // the stored season with the installed one.
  Start(stored);
  EXPECT_EQ(Inventory().spheres.size(), 3u);
  EXPECT_EQ(Inventory().environments.size(), 3u);
  EXPECT_EQ(economy.GetSelectedSphere(), M::July4);

  // A prize heading the owned list gives way to the next ball, not to itself.
  InstallHalloween();
  Start([&](UserInventory& inventory) {
    stored(inventory);
    // With the prize in first place, choosing the replacement before the removal would pick the
    // very ball being taken back.
    inventory.spheres = {static_cast<int>(M::July4), 9};
  });
  EXPECT_EQ(Inventory().spheres, std::vector<int>{9});
  EXPECT_EQ(economy.GetSelectedSphere(), M::Baseball);
}

TEST_F(EconomyEventsTest, SeasonMilestones) {
  // The thresholds are 40, 70 and 100, each tried one item below and exactly on it. Negative
  // counts reach nothing, and counts past 100 stay at 3.
  const std::pair<int, int> reached[] = {{-5, 0}, {0, 0},  {39, 0},  {40, 1}, {69, 1},
                                         {70, 2}, {99, 2}, {100, 3}, {130, 3}};
  for (auto [items, milestones] : reached) {
    EXPECT_EQ(Economy::Season_CalculateCompletedMilestones(items), milestones) << items;
  }
  // Milestones are numbered from 1 to 3; a number outside that range needs 0 items instead of
  // reading past the table.
  const std::pair<int, int> needed[] = {{0, 0}, {1, 40}, {2, 70}, {3, 100}, {4, 0}, {-1, 0}};
  for (auto [milestone, items] : needed) {
    EXPECT_EQ(Economy::Season_GetMilestoneItemsCount(milestone), items) << milestone;
  }
  Start();
  // 72 items reach two milestones (40 and 70) and one is marked as completed, so one is left to
  // collect. Completing it brings the two numbers level.
  economy.Season_DebugSetCollectItems(72);
  economy.Season_DebugSetCompletedMilestones(1);
  EXPECT_TRUE(economy.Season_HasUncollectedMilestones());
  economy.Season_AddCompletedMilestones();
  EXPECT_FALSE(economy.Season_HasUncollectedMilestones());
  economy.Season_DebugSetSeason(SeasonID::Easter_2023);
  EXPECT_EQ(economy.GetSeason(), SeasonID::Easter_2023);
  EXPECT_EQ(Inventory().seasonJoinTime, nowTicks);
  // A stored number that matches no known ball reads as none, so a bad record does not yield an
  // invalid model.
  Inventory().seasonSphere = 4000;
  EXPECT_EQ(economy.Season_GetSeasonSphere(), M::none);
}

TEST_F(EconomyEventsTest, DoublersRunFifteenMinutes) {
  Start();
  economy.Season_StartDoubler();
  Advance(TimeSpan::FromMinutes(5));
  economy.RoadTrip_StartDoubler();
  EXPECT_EQ(economy.Season_GetDoublerRemainingTime(), TimeSpan::FromMinutes(10));
  EXPECT_EQ(economy.RoadTrip_GetDoublerRemainingTime(), TimeSpan::FromMinutes(15));
  // The remaining time is not clamped at zero. The season's doubler is 21 minutes old by now, 15 -
  // 21 = -6, and the trip's is 16 minutes old, 15 - 16 = -1, so callers must treat negative values
  // as expired.
  Advance(TimeSpan::FromMinutes(16));
  EXPECT_EQ(economy.Season_GetDoublerRemainingTime(), -TimeSpan::FromMinutes(6));
  EXPECT_EQ(economy.RoadTrip_GetDoublerRemainingTime(), -TimeSpan::FromMinutes(1));
}

TEST_F(EconomyEventsTest, JoiningARoadTrip) {
  AddPublisher();
  struct Case {
    const char* name;
    std::optional<int> trip;  // the override; none: the publisher's trip 3
    int level;
    std::vector<int> completed;
    int joined;
    bool seasonOpen;
    bool expected;
  };
  // Only the last entry of the completed list blocks a join: {1, 3} refuses trip 3, while {3, 1}
  // lets it be joined again. Likewise a stored trip blocks only when it equals the running one, so
  // being in trip 2 does not prevent joining trip 3.
  const Case cases[] = {
      {"from the publisher", {}, 5, {}, -1, false, true},
      {"the override wins", 6, 5, {3}, -1, false, true},
      {"below level 5", {}, 4, {}, -1, false, false},
      {"no trip running", 0, 20, {}, -1, false, false},
      {"negative trip", -2, 20, {}, -1, false, false},
      {"just completed", {}, 20, {1, 3}, -1, false, false},
      {"completed earlier", {}, 20, {3, 1}, -1, false, true},
      {"already joined", {}, 20, {}, 3, false, false},
      {"joined an older trip", {}, 20, {}, 2, false, true},
      {"a season is open", {}, 20, {}, -1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OverrideTrip(c.trip);
    // The installed season is static and outlives a pass of the loop. Without the reset, a row
    // placed after the open season would be refused for the wrong reason.
    SeasonDetails::_currentSeasonDetails.reset();
    if (c.seasonOpen) InstallHalloween();
    Start([&](UserInventory& stored) {
      stored.lastUnlockedLevel = c.level;
      stored.roadTripsCompleted = c.completed;
      stored.roadTrip = c.joined;
      // A marker: a successful join clears it to 0, and a refused one must leave the 7 alone.
      stored.roadTripItemsCount = 7;
    });
    const int64_t joinedBefore = Inventory().roadTripJoinTime;
    // Moves the clock off the instant of the start, so a join time stamped now cannot be mistaken
    // for one set while the economy was starting.
    Advance(TimeSpan::FromSeconds(1));
    const int running = c.trip.value_or(PUBLISHED_TRIP);
    EXPECT_EQ(economy.RoadTrip_JoinUser(), c.expected);
    if (c.expected) {
      EXPECT_EQ(economy.GetRoadTrip(), running);
      EXPECT_EQ(Inventory().roadTripJoinTime, nowTicks);
      EXPECT_EQ(economy.RoadTrip_GetCollectItems(), 0);
      EXPECT_TRUE(economy.RoadTrip_UserAttending());
    } else {
      EXPECT_EQ(economy.GetRoadTrip(), c.joined);
      EXPECT_EQ(Inventory().roadTripJoinTime, joinedBefore);
      EXPECT_EQ(economy.RoadTrip_GetCollectItems(), 7);
    }
  }
}

TEST_F(EconomyEventsTest, WithoutThePublisherNoRoadTripRuns) {
  OverrideTrip(4);  // read only through a controller in the scene
  Start([](UserInventory& stored) {
    stored.lastUnlockedLevel = 20;
    stored.roadTrip = 4;
  });
  EXPECT_FALSE(economy.RoadTrip_UserJoined());
  EXPECT_FALSE(economy.RoadTrip_JoinUser());
  // The stored trip and the override agree on 4 all along. Adding the controller is enough to
  // change the answer without another Start, since the running trip is looked up on each call.
  AddPublisher();
  EXPECT_TRUE(economy.RoadTrip_UserJoined());
}

TEST_F(EconomyEventsTest, RoadTripProgressAndItsEnd) {
  AddPublisher();
  Start([](UserInventory& stored) { stored.lastUnlockedLevel = 20; });
  ASSERT_TRUE(economy.RoadTrip_JoinUser());
  Advance(TimeSpan::FromMinutes(90));
  EXPECT_EQ(economy.RoadTrip_GetTimeSinceJoined(), TimeSpan::FromMinutes(90));
  // One item short of the only milestone, at 30. The next item reaches it, which ends attendance
  // and leaves one milestone to collect.
  economy.RoadTrip_AddCollectItems(29);
  EXPECT_TRUE(economy.RoadTrip_UserAttending());
  EXPECT_FALSE(economy.RoadTrip_HasUncollectedMilestones());
  economy.RoadTrip_AddCollectItems(1);
  EXPECT_FALSE(economy.RoadTrip_UserAttending());
  EXPECT_TRUE(economy.RoadTrip_HasUncollectedMilestones());
  economy.RoadTrip_AddCompletedMilestones();
  EXPECT_FALSE(economy.RoadTrip_HasUncollectedMilestones());
  economy.AddCompletedRoadTrip(PUBLISHED_TRIP);
  EXPECT_EQ(economy.GetCompletedRoadTrips(), std::vector<int>{PUBLISHED_TRIP});
  EXPECT_EQ(economy.GetLastCompletedRoadTrip(), PUBLISHED_TRIP);

  // A later trip: the old one no longer counts as joined.
  OverrideTrip(PUBLISHED_TRIP + 1);
  EXPECT_FALSE(economy.RoadTrip_UserJoined());
  EXPECT_FALSE(economy.RoadTrip_UserAttending());

  // The consolation is due once no trip runs, for 11 to 29 items.
  OverrideTrip(0);
  const std::pair<int, bool> ends[] = {
      {0, false}, {10, false}, {11, true}, {29, true}, {30, false}};
  for (auto [items, due] : ends) {
    // Written straight into the record so that each count is tried on its own; the stored trip
    // stays the one joined above. At 30 the trip is complete, so no consolation is owed.
    Inventory().roadTripItemsCount = items;
    EXPECT_EQ(economy.RoadTrip_HasUncollectedEndRewards(), due) << items;
  }
  Inventory().roadTripItemsCount = 20;
  OverrideTrip({});
  EXPECT_FALSE(economy.RoadTrip_HasUncollectedEndRewards());  // still running
  OverrideTrip(0);
  // With 20 items and no trip running the consolation would be due; the reset is what clears that
  // claim.
  economy.RoadTrip_ResetProgress();
  EXPECT_EQ(economy.GetRoadTrip(), -1);
  // The join was stamped ninety minutes earlier on this clock, so the equality shows that the
  // reset stamps the time anew.
  EXPECT_EQ(Inventory().roadTripJoinTime, nowTicks);
  EXPECT_FALSE(economy.RoadTrip_HasUncollectedEndRewards());

  const std::pair<int, int> milestones[] = {{0, 0}, {29, 0}, {30, 1}, {300, 1}};
  for (auto [items, reached] : milestones) {
    EXPECT_EQ(Economy::RoadTrip_CalculateCompletedMilestones(items), reached) << items;
  }
  EXPECT_EQ(Economy::RoadTrip_GetMilestoneItemsCount(1), 30);
  EXPECT_EQ(Economy::RoadTrip_GetMilestoneItemsCount(2), 0);
}

TEST_F(EconomyEventsTest, NoRoadTripCompletedYet) {
  Start();
  EXPECT_TRUE(economy.GetCompletedRoadTrips().empty());
  // An empty list has no last entry to read; -1 is returned, the same value that stands for no
  // trip joined.
  EXPECT_EQ(economy.GetLastCompletedRoadTrip(), -1);
  EXPECT_EQ(economy.GetRoadTrip(), -1);
}

}  // namespace
}  // namespace game
