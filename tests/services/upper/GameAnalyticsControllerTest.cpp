// The analytics controller's machinery: its one instance, the publisher mirror with and without
// A/B test 5, the skip-ticket and rolling-offer counters, the install date and races version
// across starts, the developer-menu rule and the remote-configuration notice it passes on. The
// ids of every event family are pinned by the golden test, the ad events by
// GameAnalyticsAdEventsTest.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/services/HalvaneController.h"
#include "src/services/upper/AnalyticsFormat.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "tests/services/upper/AnalyticsFixture.h"

namespace game {
namespace {

using testing::AnalyticsFixture;
using testing::FakeAnalytics;
using testing::Mirror;
using testing::MirrorOf;

// Drives the controller through its public calls and checks what comes out in three places: design
// events in the analytics fake, their copies split into separate texts in the publisher fake, and
// counters or dates in the preference store. The controller is made after the base set-up, so it
// meets fresh fakes and no singles of an earlier test. Tests that loop over cases share one store
// and one set of fakes, so they clear the keys and sent events they compare before each case.
class GameAnalyticsControllerTest : public AnalyticsFixture {
 protected:
  void SetUp() override {
    AnalyticsFixture::SetUp();
    controller = GameAnalyticsController::Instance();
  }

  GameAnalyticsController* controller = nullptr;
};

TEST_F(GameAnalyticsControllerTest, IsOneControllerOnItsOwnObject) {
  EXPECT_EQ(GameAnalyticsController::Instance(), controller);
  engine::GameObject* object = engine::GameObject::Find("GAController");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetComponent<GameAnalyticsController>(), controller);
}

// The seventh and eighth texts carry the test's name and segment, and only if the player both
// takes part and is activated. MirrorOf leaves unused places empty, so the shorter lists also
// prove that those two stay blank.
TEST_F(GameAnalyticsControllerTest, MirrorCarriesTestFiveOnlyForAnActivatedMember) {
  const struct {
    const char* record;
    Mirror mirror;
  } cases[] = {
      {R"({"segmentValues":[0,0,0,0,3],"partValues":[false,false,false,false,true],)"
       R"("segmentIsActivated":[false,false,false,false,true]})",
       MirrorOf({"TimedChest:Action", "Close", "00004", "", "", "", "ABTest_5", "3"})},
      // A member whose test was never activated, and an activated test the player is not in.
      {R"({"segmentValues":[0,0,0,0,3],"partValues":[false,false,false,false,true],)"
       R"("segmentIsActivated":[false,false,false,false,false]})",
       MirrorOf({"TimedChest:Action", "Close", "00004"})},
      {R"({"segmentValues":[0,0,0,0,3],"partValues":[true,true,true,true,false],)"
       R"("segmentIsActivated":[true,true,true,true,true]})",
       MirrorOf({"TimedChest:Action", "Close", "00004"})},
  };
  for (const auto& c : cases) {
    // A fresh start: the adapter reads the record when it is made.
    if (engine::GameObject* adapter = engine::GameObject::Find("FirebaseRemoteConfigAdapter")) {
      // Removed at once and not at the end of the frame, so that the next use makes a new adapter,
      // which reads this case's record.
      engine::DestroyImmediate(adapter);
    }
    StoreRemoteRecord(c.record);
    ClearSent();
    GameAnalyticsController::Instance()->LogTimedChestAction(TimedChestAction::Close, 4);
    EXPECT_EQ(publisher->designEvents, std::vector<Mirror>{c.mirror}) << c.record;
  }
}

// The analytics SDK and the publisher are served independently: the design events go out as usual
// while their copies are thrown away.
TEST_F(GameAnalyticsControllerTest, MirrorIsDroppedWhilePublisherIsNotReady) {
  publisher->ready = false;
  controller->LogIdleGame(10, 2, 3);
  controller->LogInterstitialAd(AdPlacement::Int_BackHome, 3, "");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"IdleGame:10_seconds:cp_2",
                                             "InterstitialAd:Placement:Int_BackHome"}));
  EXPECT_TRUE(publisher->designEvents.empty());

  // Nothing was queued: becoming ready sends only what comes after.
  publisher->ready = true;
  controller->LogIdleGame(11, 2, 3);
  // The copy splits the id at its colons and adds the number 3 as a fourth text, filled to five
  // digits; the id itself does not contain it.
  EXPECT_EQ(publisher->designEvents,
            std::vector<Mirror>{MirrorOf({"IdleGame", "11_seconds", "cp_2", "00003"})});
  const GameAnalyticsController::Counts sent = GameAnalyticsController::SentThisRun();
  // Dropped copies are counted apart, so the three design events here are one copy sent and two
  // dropped.
  EXPECT_EQ(sent.designEvents, 3);
  EXPECT_EQ(sent.mirrors, 1);
  EXPECT_EQ(sent.mirrorsDropped, 2);
}

// Tickets are taken from RV, then Play, Free and Unknown, as far as each counter reaches. Each
// portion sends one event for its source and one for Total with the same amount. Spending 5 with
// one ticket each in RV, Free and Unknown takes those three, then reports the remaining 2 as
// Unknown.
TEST_F(GameAnalyticsControllerTest, SkipTicketSpendTakesFromTheSourcesInOrder) {
  using Counters = std::map<std::string, int>;
  struct Event {
    std::string id;
    float value;
    // Lets the vectors of events be compared as a whole, including their order.
    bool operator==(const Event&) const = default;
  };
  const struct {
    const char* name;
    Counters before;
    int spend;
    std::vector<Event> events;
    Counters after;
  } cases[] = {
      {"from Play when RV is empty",
       {{"RV", 0}, {"Play", 2}},
       1,
       {{"RVTicket:Spent:Play", 1}, {"RVTicket:Spent:Total", 1}},
       {{"RV", 0}, {"Play", 1}, {"Free", 0}, {"Unknown", 0}}},
      {"uncovered: reported as Unknown, no counter touched",
       {},
       1,
       {{"RVTicket:Spent:Unknown", 1}, {"RVTicket:Spent:Total", 1}},
       {{"RV", 0}, {"Play", 0}, {"Free", 0}, {"Unknown", 0}}},
      {"across sources, then the uncovered rest once",
       {{"RV", 1}, {"Free", 1}, {"Unknown", 1}},
       5,
       {{"RVTicket:Spent:RV", 1},
        {"RVTicket:Spent:Total", 1},
        {"RVTicket:Spent:Free", 1},
        {"RVTicket:Spent:Total", 1},
        {"RVTicket:Spent:Unknown", 1},
        {"RVTicket:Spent:Total", 1},
        {"RVTicket:Spent:Unknown", 2},
        {"RVTicket:Spent:Total", 2}},
       {{"RV", 0}, {"Play", 0}, {"Free", 0}, {"Unknown", 0}}},
      {"a negative counter is left alone",
       {{"RV", -3}, {"Play", 4}},
       2,
       {{"RVTicket:Spent:Play", 2}, {"RVTicket:Spent:Total", 2}},
       {{"RV", -3}, {"Play", 2}, {"Free", 0}, {"Unknown", 0}}},
      {"nothing to spend",
       {{"RV", 2}},
       0,
       {},
       {{"RV", 2}, {"Play", 0}, {"Free", 0}, {"Unknown", 0}}},
  };
  for (const auto& c : cases) {
    // Every source is cleared, not only those the case lists, because a counter left by the
    // previous case would be spent here.
    for (const char* source : {"RV", "Play", "Free", "Unknown"}) {
      UserPrefs::DeleteKey(std::string("pprvsrc") + source);
    }
    for (const auto& [source, count] : c.before) UserPrefs::SetInt("pprvsrc" + source, count);
    ClearSent();
    controller->LogRVTicket_Spent(c.spend);
    std::vector<Event> events;
    for (const auto& event : analytics->designEvents) {
      // Stops the test before the next line reads the value, which must not be done on an empty
      // optional.
      ASSERT_TRUE(event.value.has_value()) << c.name << ": " << event.id;
      events.push_back({event.id, *event.value});
    }
    EXPECT_EQ(events, c.events) << c.name;
    Counters after;
    for (const char* source : {"RV", "Play", "Free", "Unknown"}) {
      // A missing key reads as 0, so the expected counters do not tell a key that was never
      // written from one that has run down.
      after[source] = UserPrefs::GetInt(std::string("pprvsrc") + source, 0);
    }
    EXPECT_EQ(after, c.after) << c.name;
    // Ticket events go to the analytics SDK alone, although the publisher is ready.
    EXPECT_TRUE(publisher->designEvents.empty()) << c.name;
  }
}

// Each call adds to its source's counter and sends two events, one for the source and one for the
// total, so two calls make a counter of 3 and four events.
TEST_F(GameAnalyticsControllerTest, EarnedTicketsCountTowardsTheirSourceOnlyWithAController) {
  GameAnalyticsController::LogRVTicket_Earned(2, RVTicketSource::Free);
  GameAnalyticsController::LogRVTicket_Earned(1, RVTicketSource::Free);
  EXPECT_EQ(UserPrefs::GetInt("pprvsrc" + std::string("Free"), 0), 3);
  ASSERT_EQ(analytics->designEvents.size(), 4u);
  EXPECT_EQ(analytics->designEvents[0], (FakeAnalytics::DesignEvent{"RVTicket:Earned:Free", 2.f}));
  EXPECT_EQ(analytics->designEvents[1], (FakeAnalytics::DesignEvent{"RVTicket:Earned:Total", 2.f}));

  // Without the controller the static call has nobody to count for.
  engine::DestroyImmediate(engine::GameObject::Find("GAController"));
  // The call must be harmless with no controller alive: the counter stays at 3 and no event is
  // added.
  GameAnalyticsController::LogRVTicket_Earned(5, RVTicketSource::Free);
  EXPECT_EQ(UserPrefs::GetInt("pprvsrcFree", 0), 3);
  EXPECT_EQ(analytics->designEvents.size(), 4u);
}

// A view stores the old count plus one, held between 0 and 99, so 250 comes down to 99 and -7 goes
// up to 0. The claim runs first in each case and must leave the stored count as it was for the
// view that follows.
TEST_F(GameAnalyticsControllerTest, RollingOfferViewsAreCappedAndAClaimReadsOneMore) {
  const struct {
    int stored;  // -1: no key
    int storedAfterView;
  } cases[] = {{-1, 1}, {4, 5}, {97, 98}, {98, 99}, {99, 99}, {250, 99}, {-7, 0}};
  for (const auto& c : cases) {
    UserPrefs::DeleteKey("rosscnt3");
    if (c.stored != -1) UserPrefs::SetInt("rosscnt3", c.stored);
    ClearSent();
    controller->LogRollingOfferClaim(3, 0, engine::TimeSpan::FromMinutes(1));
    // The claim reports the count that the next view would store: 4 gives ScreenShow_05, a missing
    // key 01, and 98 or more 99. The two digits of the id are why the count is capped.
    const std::string claimViews =
        analytics::Pad(std::clamp(c.stored == -1 ? 1 : c.stored + 1, 0, 99), 2);
    // The offer's position is passed from zero and written from one, so 0 appears as 01.
    EXPECT_EQ(Ids(), std::vector<std::string>{"RollingOffer:RollingOffer_03:ClaimOffer:01:"
                                              "ScreenShow_" +
                                              claimViews})
        << c.stored;
    EXPECT_EQ(UserPrefs::HasKey("rosscnt3"), c.stored != -1) << "a claim stores nothing";
    controller->LogRollingOfferShowScreen(3, engine::TimeSpan::FromMinutes(1));
    // The fallback of -100 is not among the expected counts, so a key that was not written fails
    // the check.
    EXPECT_EQ(UserPrefs::GetInt("rosscnt3", -100), c.storedAfterView) << c.stored;
  }
}

TEST_F(GameAnalyticsControllerTest, InstallDateOnlyForANewPlayerAndNeverInTheFuture) {
  const int64_t start = engine::DateTime::FromCalendar(2026, 5, 1)->Ticks();
  int64_t now = start;
  // The clock reads the variable by reference, so assigning to it later in the test moves the
  // time.
  engine::WallClock::SetSource([&now] { return now; });
  const struct {
    const char* name;
    int level;
    bool haveDate;
    bool keyAfter;
  } starts[] = {
      {"first start at level 5: no date, ever", 5, false, false},
      {"a start at level 1 writes it", 1, true, true},
      {"later starts read it at any level", 30, true, true},
  };
  // The starts build on each other and must keep this order: the first finds no date and writes
  // none, the second writes it as a new player, and the third, at level 30, can only read what the
  // second left.
  for (const auto& s : starts) {
    controller->Initialize(s.level, 0);
    EXPECT_EQ(controller->HaveInstallDate(), s.haveDate) << s.name;
    EXPECT_EQ(UserPrefs::HasKey("skinstdt"), s.keyAfter) << s.name;
  }
  EXPECT_EQ(controller->InstallDate().Ticks(), start);

  // The clock went back: the stored date is an hour ahead and is dropped for this run.
  now = start - engine::TimeSpan::TICKS_PER_HOUR;
  // A stored date later than the clock is not only ignored but deleted, so a later start cannot
  // pick it up again.
  controller->Initialize(30, 0);
  EXPECT_FALSE(controller->HaveInstallDate());
  EXPECT_FALSE(UserPrefs::HasKey("skinstdt"));
}

// The last text has the shape of a date but a thirteenth month. Level 30 matters: at level 1 the
// controller would write a new date, and the missing key could not be seen.
TEST_F(GameAnalyticsControllerTest, AnUnreadableInstallDateIsDroppedNotTakenForToday) {
  for (const char* stored : {"", "yesterday", "2026-13-45T99:00:00"}) {
    UserPrefs::SetString("skinstdt", stored);
    controller->Initialize(30, 0);
    EXPECT_FALSE(controller->HaveInstallDate()) << '"' << stored << '"';
    EXPECT_FALSE(UserPrefs::HasKey("skinstdt")) << '"' << stored << '"';
  }
}

// A stored name is matched against the known versions, and one that is not among them reads as
// none. Reading neither writes a version for a new player nor turns the race events on.
TEST_F(GameAnalyticsControllerTest, RacesVersionIsReadButNeverChosenOrSent) {
  const struct {
    const char* stored;  // nullptr: no key
    RacesVersions read;
  } cases[] = {{nullptr, RacesVersions::none},
               {"v07", RacesVersions::v07},
               {"fb_ABTest_2_v1", RacesVersions::fb_ABTest_2_v1},
               {"v34", RacesVersions::none},
               {"", RacesVersions::none}};
  for (const auto& c : cases) {
    UserPrefs::DeleteKey("rcVer");
    if (c.stored) UserPrefs::SetString("rcVer", c.stored);
    controller->Initialize(1, 0);
    EXPECT_EQ(GameAnalyticsController::RacesVersion(), c.read) << (c.stored ? c.stored : "none");
    EXPECT_FALSE(controller->SendRacesEvents());
    EXPECT_EQ(UserPrefs::HasKey("rcVer"), c.stored != nullptr) << "a new player gets no version";
  }
  controller->LogRacesCount(100);
  controller->LogRacesScore(2);
  for (const std::string& id : Ids()) EXPECT_EQ(id.find("v07"), std::string::npos) << id;
}

// The flag is looked at on each call, so it takes effect without a new controller. Resource and
// coin events are held back while the timed chest event passes.
TEST_F(GameAnalyticsControllerTest, DeveloperMenuUsersSendNoResourcesButEverythingElse) {
  DeveloperFlags::Get().isCheater = true;
  controller->LogResources(ResCurrency::Coin, ResAction::Earn, "WheelOfFortune", 1000, 37);
  controller->LogCoins(ResAction::Spend, "Balls_Buy", 300, 37);
  controller->LogTimedChestAction(TimedChestAction::Collect, 37);
  EXPECT_EQ(Ids(), std::vector<std::string>{"TimedChest:Action:Collect"});

  DeveloperFlags::Get().isCheater = false;
  controller->LogResources(ResCurrency::Coin, ResAction::Earn, "WheelOfFortune", 1000, 37);
  // Two events, the chest's and this one: the resources logged while the flag was set were
  // dropped, not kept for later.
  ASSERT_EQ(analytics->designEvents.size(), 2u);
  EXPECT_EQ(analytics->designEvents[1],
            (FakeAnalytics::DesignEvent{"Resources:Coin:Earn:WheelOfFortune:00037", 1000.f}));
}

TEST_F(GameAnalyticsControllerTest, RemoteConfigNoticeIsPassedOnOnlyWhenReady) {
  int heard = 0;
  GameAnalyticsController::OnRemoteConfigsUpdated().Add([&heard] { ++heard; });
  analytics->OnRemoteConfigReceived.Raise();
  // The notice that came too early is lost; the count of 1 further down shows that it is not made
  // up for when the SDK becomes ready.
  EXPECT_EQ(heard, 0);
  analytics->remoteConfigReady = true;
  analytics->OnRemoteConfigReceived.Raise();
  EXPECT_EQ(heard, 1);
}

TEST_F(GameAnalyticsControllerTest, ConfigurationQueriesParseTheSdksTexts) {
  // While the SDK's configuration is not ready, both queries answer with fixed defaults.
  EXPECT_EQ(controller->GetDifficulty(), Difficulty::Dynamic);
  EXPECT_EQ(controller->GetPVPMode(), PVPMode::Disabled);
  analytics->remoteConfigReady = true;
  analytics->remoteConfig = {{"Difficulty", "Fixed"}, {"PVPMode", "Enabled"}};
  EXPECT_EQ(controller->GetDifficulty(), Difficulty::Fixed);
  EXPECT_EQ(controller->GetPVPMode(), PVPMode::Enabled);
  analytics->remoteConfig = {{"Difficulty", "hard"}, {"PVPMode", "sometimes"}};
  // An unknown text does not always give the same answer as no configuration: the difficulty is
  // Dynamic in both cases, but the PVP mode is Enabled here and Disabled before the SDK was ready.
  EXPECT_EQ(controller->GetDifficulty(), Difficulty::Dynamic);
  EXPECT_EQ(controller->GetPVPMode(), PVPMode::Enabled);

  GameAnalyticsController::SetCustomDimension01(CustomDimension01::none);
  GameAnalyticsController::SetCustomDimension01(CustomDimension01::Variant_03);
  // The value none is still sent, as an empty text and not under its own name.
  EXPECT_EQ(analytics->dimensions, (std::vector<std::string>{"", "Variant_03"}));
}

}  // namespace
}  // namespace game
