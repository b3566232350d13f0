// Every event family of the analytics controller, called with the arguments at its edges, against
// recording fakes of the analytics, publisher and remote-configuration services. What each call
// sent is written under it (design events with their value, the twelve mirror texts, the app
// events) and compared with a reviewed golden file. The ids are what the dashboards are built
// on: a changed letter is a lost series, so a change here must be a reviewed change of the file.
//
// VANTU_UPDATE_GOLDENS=1, as for the pictures, rewrites the file instead of comparing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "src/services/HalvaneController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "tests/services/upper/AnalyticsFixture.h"

namespace game {
namespace {

using engine::TimeSpan;
using NoSpheres = AnalyticsController::NoSpheresAction;

// The path is joined from two adjacent string literals at compile time, so VANTU_SOURCE_DIR has to
// be a quoted literal. The rewriting run and the comparing run use this same path.
const char* GOLDEN = VANTU_SOURCE_DIR "/tests/services/upper/golden/analytics_events.txt";

// The label is free text, written by hand beside the lambda it describes. It is printed into the
// golden text, so rewording a label changes the output just as a changed id does, and changed
// arguments need their label changed with them.
struct Step {
  std::string call;
  std::function<void(GameAnalyticsController&)> run;
};

class GameAnalyticsGoldenTest : public testing::AnalyticsFixture {
 protected:
  // The base fixture comes first, then the clock, then the controller, so the clock is already the
  // test's own when the controller is taken. The lambda reads the member at each call, not a copy,
  // so a step that adds to it moves the time for the steps that follow.
  void SetUp() override {
    AnalyticsFixture::SetUp();
    engine::WallClock::SetSource([this] { return now; });
    engine::GameObject::Create("Halvane")->AddComponent<HalvaneController>();
    controller = GameAnalyticsController::Instance();
  }

  // The call's line, then what it sent.
  void Run(const Step& step, std::ostringstream& out) {
    // The recordings are emptied before the call, so the lines under a label come from that step
    // alone. A step that sends nothing leaves its label with no lines below it.
    ClearSent();
    step.run(*controller);
    out << "> " << step.call << "\n";
    // The three kinds are printed one after the other. The golden file therefore fixes the order
    // within each kind, but not whether a mirror text went out before or after a design event.
    for (const auto& event : analytics->designEvents) {
      out << "design " << event.id;
      // An event without a value prints its id only, while a value of zero still prints " = 0", so
      // the two cases stay apart in the file.
      if (event.value) out << " = " << *event.value;
      out << "\n";
    }
    for (const auto& texts : publisher->designEvents) {
      out << "mirror ";
      // The bar goes before each text but the first. Empty texts stay visible: "a", "" and "b"
      // print as a||b, so a value that slips into the neighbouring position shows as a difference.
      for (size_t i = 0; i < texts.size(); ++i) out << (i ? "|" : "") << texts[i];
      out << "\n";
    }
    for (const std::string& event : remote->events) out << "app " << event << "\n";
  }

  // The clock starts at nine o'clock on 1 May 2026 and stands still unless a step adds to it, so
  // the output does not depend on the day the test runs.
  int64_t now = engine::DateTime::FromCalendar(2026, 5, 1, 9)->Ticks();
  GameAnalyticsController* controller = nullptr;
};

// One controller goes through the whole script and keeps its state between the steps. The whole
// output is collected first and then either written to the golden file or compared with it line by
// line.
TEST_F(GameAnalyticsGoldenTest, EveryFamilyMatchesTheReviewedIds) {
  // The order is part of the test. The ticket spends follow the earning they draw on, and the
  // repeated portal action follows its first call, so a step moved or inserted in the middle can
  // change what later steps send.
  const std::vector<Step> script = {
      {"publisher values: Missions 2, LevelGenerator 0; install date at level 1",
       [this](GameAnalyticsController& c) {
         // The publisher's values are in place before Initialize runs, so it finds them if it asks
         // for them. The assignment replaces the whole map.
         publisher->config = {{"Missions", 2}, {"LevelGenerator", 0}};
         c.Initialize(1, 0);
       }},
      // Economy.
      {"LogResources(Coin, Earn, WheelOfFortune, 1000, 37)",
       [](auto& c) {
         c.LogResources(ResCurrency::Coin, ResAction::Earn, "WheelOfFortune", 1000, 37);
       }},
      {"LogResources(RVTicket, Spend, Revive, 1, 123456)",
       [](auto& c) {
         c.LogResources(ResCurrency::RVTicket, ResAction::Spend, "Revive", 1, 123456);
       }},
      {"LogCoins(Spend, Balls_Buy, 300, 4)",
       [](auto& c) { c.LogCoins(ResAction::Spend, "Balls_Buy", 300, 4); }},
      {"LogRVTicket_Earned(2, Play)",
       [](auto&) { GameAnalyticsController::LogRVTicket_Earned(2, RVTicketSource::Play); }},
      {"LogRVTicket_Spent(1) from Play", [](auto& c) { c.LogRVTicket_Spent(1); }},
      {"LogRVTicket_Spent(2): one from Play, one uncovered",
       [](auto& c) { c.LogRVTicket_Spent(2); }},
      // Ads.
      {"LogRewardedAd(Revive, Start, 37, \"\")",
       [](auto& c) { c.LogRewardedAd(AdPlacement::Revive, "Start", 37, ""); }},
      {"LogRewardedAd(Revive, Success, 37, \"\")",
       [](auto& c) { c.LogRewardedAd(AdPlacement::Revive, "Success", 37, ""); }},
      {"LogInterstitialAd(Int_Idle, 37, Int_Idle)",
       [](auto& c) { c.LogInterstitialAd(AdPlacement::Int_Idle, 37, "Int_Idle"); }},
      {"LogSkarvelRV(Revive, ClickTicket, 37)",
       [](auto& c) { c.LogSkarvelRV(AdPlacement::Revive, RVButtonAction::ClickTicket, 37); }},
      {"LogAppActivated(online, music on, sound off, 20)",
       [](auto& c) { c.LogAppActivated(true, true, false, 20); }},
      {"LogAppActivated(offline, music off, sound on, 21)",
       [](auto& c) { c.LogAppActivated(false, false, true, 21); }},
      // Play.
      {"LogLevelPlaytime(Normal, 64.5)",
       [](auto& c) { c.LogLevelPlaytime(GameType::Normal, 64.5f); }},
      {"LogLevelPlaytime(Normal_15plus, 12)",
       [](auto& c) { c.LogLevelPlaytime("Normal_15plus", 12); }},
      {"three days later: LogLevelFinish(40, Normal, 64.2, 40)",
       [this](auto& c) {
         // Three days and one hour take the clock from 1 May 09:00 to 4 May 10:00. The extra hour
         // keeps the step clear of the exact day boundary. The shift is not undone, so the
         // remaining steps run at the later time too.
         now += 3 * TimeSpan::TICKS_PER_DAY + TimeSpan::TICKS_PER_HOUR;
         c.LogLevelFinish(40, GameType::Normal, 64.2f, 40);
       }},
      {"LogLevelFinish(41, Normal, 9.5, 41): no days-since-install",
       [](auto& c) { c.LogLevelFinish(41, "Normal", 9.5f, 41); }},
      {"LogLevelFinish(151, Normal, 1000, 151)",
       [](auto& c) { c.LogLevelFinish(151, "Normal", 1000, 151); }},
      {"LogLevelFinish(200, Normal, 179.9, 200)",
       [](auto& c) { c.LogLevelFinish(200, "Normal", 179.9f, 200); }},
      {"LogLevelFinish(550, Challenge, 30, 200)",
       [](auto& c) { c.LogLevelFinish(550, "Challenge", 30, 200); }},
      {"LogLevelFinish(1000, BananaFrenzy, 999.9, 200)",
       [](auto& c) { c.LogLevelFinish(1000, GameType::BananaFrenzy, 999.9f, 200); }},
      {"LogLevelFall(45, Normal, SP 3, 12 deaths, 37 %, fall, 45)",
       [](auto& c) { c.LogLevelFall(45, "Normal", 3, 12, 37, false, 45); }},
      {"LogLevelFall(45, Normal, SP 3, 10 deaths, 100 %, respawn button, 45)",
       [](auto& c) { c.LogLevelFall(45, "Normal", 3, 10, 100, true, 45); }},
      {"LogLevelFall(45, Normal, SP 12, -1 deaths, 0 %, fall, 45)",
       [](auto& c) { c.LogLevelFall(45, "Normal", 12, -1, 0, false, 45); }},
      {"LogSkipForward(45, 3, 7, 45)", [](auto& c) { c.LogSkipForward(45, 3, 7, 45); }},
      {"LogNoSpheres(RefillSuccess, Melon, 45)",
       [](auto& c) { c.LogNoSpheres(NoSpheres::RefillSuccess, VantuSphereModels::Melon, 45); }},
      {"LogIngameFeaturesAction(BonusLevelPortal, Claim, 45)",
       [](auto& c) {
         c.LogIngameFeaturesAction(IGFeature::BonusLevelPortal, IGFeatureAction::Claim, 45);
       }},
      {"LogHardSectionAction(UserTryEnter, 45)",
       [](auto& c) { c.LogHardSectionAction(HardSectionAction::UserTryEnter, 45); }},
      {"LogBonusPortalLevelAction(12, Available)",
       [](auto& c) { c.LogBonusPortalLevelAction(12, BonusPortalLevelAction::Available); }},
      {"LogBonusPortalLevelAction(12, Available) again: nothing",
       [](auto& c) { c.LogBonusPortalLevelAction(12, BonusPortalLevelAction::Available); }},
      {"LogBonusPortalLevelAction(12, Fail) twice",
       [](auto& c) {
         // Both calls follow a single clearing, so whatever the two of them send is listed under
         // this one label. The repeated Available above has a step of its own, which shows that
         // the second call alone sends nothing.
         c.LogBonusPortalLevelAction(12, BonusPortalLevelAction::Fail);
         c.LogBonusPortalLevelAction(12, BonusPortalLevelAction::Fail);
       }},
      {"LogBonusPortalLevelAction(80, Entered)",
       [](auto& c) { c.LogBonusPortalLevelAction(80, BonusPortalLevelAction::Entered); }},
      {"LogBonusPortalLevelAction(81, Available and Fail): nothing",
       [](auto& c) {
         // Level 81 comes directly after the step for level 80, so the pair marks the edge.
         // Available and Fail are both tried because both were used for level 12 above.
         c.LogBonusPortalLevelAction(81, BonusPortalLevelAction::Available);
         c.LogBonusPortalLevelAction(81, BonusPortalLevelAction::Fail);
       }},
      {"LogPauseScreen(PauseButton, TournamentRace, 45)",
       [](auto& c) {
         c.LogPauseScreen(PauseScreenSource::PauseButton, GameType::TournamentRace, 45);
       }},
      {"LogIdleGame(5, 3, 45)", [](auto& c) { c.LogIdleGame(5, 3, 45); }},
      {"LogGameModeScore(BananaFrenzy, 23)",
       [](auto& c) { c.LogGameModeScore(GameMode::BananaFrenzy, 23); }},
      {"LogGameModeScore(BananaFrenzy, -3)",
       [](auto& c) { c.LogGameModeScore(GameMode::BananaFrenzy, -3); }},
      {"LogGameModeScore(Football, 23)",
       [](auto& c) { c.LogGameModeScore(GameMode::Football, 23); }},
      {"LogRacesScore(3), then (1)",
       [](auto& c) {
         // The larger score comes first, so the second call covers a score that falls below one
         // already logged.
         c.LogRacesScore(3);
         c.LogRacesScore(1);
       }},
      {"LogRacesCount(60), (100), (7)",
       [](auto& c) {
         // The counts do not simply rise: 7 follows 100, so a small count is also tried after
         // large ones, with the same controller.
         c.LogRacesCount(60);
         c.LogRacesCount(100);
         c.LogRacesCount(7);
       }},
      {"LogRacesPodiumFinished(180)", [](auto& c) { c.LogRacesPodiumFinished(180); }},
      {"LogRacesPodiumWonCount(1000)", [](auto& c) { c.LogRacesPodiumWonCount(1000); }},
      {"LogRacesPodiumInactivityHours(200), (168), (-5)",
       [](auto& c) {
         // 168 hours are exactly seven days. The step covers a value above the week, the week
         // itself and a negative value, which must still give a stable id.
         c.LogRacesPodiumInactivityHours(200);
         c.LogRacesPodiumInactivityHours(168);
         c.LogRacesPodiumInactivityHours(-5);
       }},
      {"LogRacesInteraction(RaceQuit, 45)",
       [](auto& c) { c.LogRacesInteraction(RacesInteraction::RaceQuit, 45); }},
      {"LogCheckpointContinuousPlay(12): nothing",
       [](auto& c) { c.LogCheckpointContinuousPlay(12); }},
      // Screens and features.
      {"publisher values: Missions 3, LevelGenerator 4",
       [this](auto&) {
         // The whole map is replaced and Initialize is not called again. The new values can
         // therefore show in the steps below only where they are read after this point. The steps
         // above ran with 2 and 0.
         publisher->config = {{"Missions", 3}, {"LevelGenerator", 4}};
       }},
      {"LogHomeScreenAction(Enter, 12)",
       [](auto& c) { c.LogHomeScreenAction(HomeScreenAction::Enter, 12); }},
      {"LogRewardedAd(Spin_Again, Start, 12, \"\")",
       [](auto& c) { c.LogRewardedAd(AdPlacement::Spin_Again, "Start", 12, ""); }},
      {"LogInterstitialAd(Int_LevelFinish, 12, \"\")",
       [](auto& c) { c.LogInterstitialAd(AdPlacement::Int_LevelFinish, 12, ""); }},
      {"LogLevelPlaytime(PortalRun, 30)",
       [](auto& c) { c.LogLevelPlaytime(GameType::PortalRun, 30); }},
      {"LogLevelFinish(5, Normal, 2.5, 12)",
       [](auto& c) { c.LogLevelFinish(5, "Normal", 2.5f, 12); }},
      {"LogGarageAction(Melon, UnlockOffer, 12)",
       [](auto& c) { c.LogGarageAction(VantuSphereModels::Melon, GarageAction::UnlockOffer, 12); }},
      {"LogEnvironmentsAction(7, TryOffer, 12)",
       [](auto& c) { c.LogEnvironmentsAction(7, EnvironmentsAction::TryOffer, 12); }},
      {"LogLUTAction(Unlocked, 3, 12)",
       [](auto& c) { c.LogLUTAction(LUTAction::Unlocked, 3, 12); }},
      {"LogWOFEnter(GoalBall, spin), LogWOFExit(Coins, play)",
       [](auto& c) {
         // The flag is true for the entry and false for the exit, which the label calls spin and
         // play, so the two calls cover both values.
         c.LogWOFEnter(WOFOption::GoalBall, true, 12);
         c.LogWOFExit(WOFOption::Coins, false, 12);
       }},
      {"LogWOFSpin(12), (20), (60), (100)",
       [](auto& c) {
         // The four calls share one label, and their events are listed in the order of the counts,
         // 12 first and 100 last.
         for (int spins : {12, 20, 60, 100}) c.LogWOFSpin(spins, 12);
       }},
      {"LogWOFPlay(Race), LogWOFSkip(RVTicket)",
       [](auto& c) {
         c.LogWOFPlay(WOFOption::Race, 12);
         c.LogWOFSkip(WOFOption::RVTicket, 12);
       }},
      {"offer 3 viewed 4 times: LogRollingOfferShowScreen(3, 75.5 min)",
       [](auto& c) {
         // The view count is put straight into the preferences before the call. The key ends in
         // the number of the offer, 3, so it has to change together with the offer in the next
         // line. 75.5 minutes are 1 h 15 min 30 s, not a whole number of minutes.
         UserPrefs::SetInt("rosscnt3", 4);
         c.LogRollingOfferShowScreen(3, TimeSpan::FromMinutes(75.5));
       }},
      {"LogRollingOfferClaim(3, step index 0, 481 min)",
       [](auto& c) { c.LogRollingOfferClaim(3, 0, TimeSpan::FromMinutes(481)); }},
      {"LogMissionsAction(CompleteDaily, 12, 140), (CompletePro, 12, -4), (TabChange, 12, 3)",
       [](auto& c) {
         // The last argument is tried large, negative and small, each with a different action, so
         // the three ids can be told apart under the one label.
         c.LogMissionsAction(MissionsAction::CompleteDaily, 12, 140);
         c.LogMissionsAction(MissionsAction::CompletePro, 12, -4);
         c.LogMissionsAction(MissionsAction::TabChange, 12, 3);
       }},
      {"LogMissionsTabAction(0, Show, -1, 12), (1, Collect, 2, 12)",
       [](auto& c) {
         // The first tab is shown with -1 where the second one passes 2, so the step covers a call
         // with a negative index as well as one with an ordinary index.
         c.LogMissionsTabAction(0, MissionsTabAction::Show, -1, 12);
         c.LogMissionsTabAction(1, MissionsTabAction::Collect, 2, 12);
       }},
      {"LogTimedChestAction(CollectDouble, 12)",
       [](auto& c) { c.LogTimedChestAction(TimedChestAction::CollectDouble, 12); }},
      {"LogRoadTripAction(Completed, 12, 1300 h)",
       [](auto& c) {
         // 1300 hours are 54 days and 4 hours, a long duration. The Joined step that follows gives
         // the other end, a duration of zero.
         c.LogRoadTripAction(RoadTripAction::Completed, 12, TimeSpan::FromHours(1300));
       }},
      {"LogRoadTripAction(Joined, 12, 0)",
       [](auto& c) { c.LogRoadTripAction(RoadTripAction::Joined, 12, TimeSpan{}); }},
      {"LogSeasonAction(Halloween_2023, Milestone1, 12, 30 h)",
       [](auto& c) {
         // 30 hours are one day and 6 hours, so whole days and whole hours give different numbers
         // here.
         c.LogSeasonAction(SeasonID::Halloween_2023, SeasonAction::Milestone1, 12,
                           TimeSpan::FromHours(30));
       }},
      {"LogSeasonAction(Xmass_2023, RVDoubler_ShopWorlds, 12, 0)",
       [](auto& c) {
         c.LogSeasonAction(SeasonID::Xmass_2023, SeasonAction::RVDoubler_ShopWorlds, 12,
                           TimeSpan{});
       }},
      {"LogSocialAction(Click_Tiktok, Popup, 12)",
       [](auto& c) { c.LogSocialAction(SocialAction::Click_Tiktok, SocialSource::Popup, 12); }},
      {"LogPlayerNameAction(RacesFinish_Change, 12)",
       [](auto& c) { c.LogPlayerNameAction(PlayerNameAction::RacesFinish_Change, 12); }},
      {"LogPickAGameAction(Select, 12, PortalRun), (OpenWindow, 12, none)",
       [](auto& c) {
         // The second call passes the mode none, which covers the action that has no game to name.
         c.LogPickAGameAction(PickAGameAction::Select, 12, GameMode::PortalRun);
         c.LogPickAGameAction(PickAGameAction::OpenWindow, 12, GameMode::none);
       }},
      {"LogGiftAction(LoseGift), LogPachinkoAction(ExitDrop3x), "
       "LogMatchThreeAction(MatchedThree2), "
       "LogChestsScreenAction(NoThanks1)",
       [](auto& c) {
         // Four small families share one step. Within each kind, their lines follow the order of
         // these calls, so swapping two calls can change the file.
         c.LogGiftAction(GiftAction::LoseGift, 12);
         c.LogPachinkoAction(PachinkoAction::ExitDrop3x, 12);
         c.LogMatchThreeAction(MatchThreeAction::MatchedThree2, 12);
         c.LogChestsScreenAction(ChestsScreenAction::NoThanks1, 12);
       }},
      {"LogDebugMenuShow(12) twice",
       [](auto& c) {
         // The call is repeated with the same level inside one step, so the lines under the label
         // show what both calls sent together.
         c.LogDebugMenuShow(12);
         c.LogDebugMenuShow(12);
       }},
      {"LogMiniGameAction(Claim): nothing",
       [](auto& c) { c.LogMiniGameAction(MiniGameAction::Claim); }},
  };

  std::ostringstream out;
  // The script runs to its end before the environment is looked at, so rewriting and comparing
  // work on the same text.
  for (const Step& step : script) Run(step, out);
  const std::string text = out.str();

  // getenv gives null for an unset variable, so the pointer is tested before a string is made from
  // it. Only the exact text 1 rewrites the file; "0", "true" or an empty value leads to the
  // comparison.
  const char* update = std::getenv("VANTU_UPDATE_GOLDENS");
  if (update && std::string(update) == "1") {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the test leaves.
    std::ofstream(GOLDEN) << text;
    // GTEST_SKIP returns from the test. A rewriting run is thus reported as skipped, and cannot be
    // taken for a comparison that passed.
    GTEST_SKIP() << "rewrote " << GOLDEN;
  }
  std::ifstream file(GOLDEN);
  // Without this stop, a missing file would read as an empty golden text, and the failure would
  // speak of surplus lines instead of the real cause.
  ASSERT_TRUE(file) << GOLDEN << " is missing; run with VANTU_UPDATE_GOLDENS=1 and review it";
  std::stringstream golden;
  golden << file.rdbuf();
  std::istringstream got(text);
  std::istringstream want(golden.str());
  std::string gotLine;
  std::string wantLine;
  // The golden text leads the loop and the count starts at 1, so the number in a message is the
  // line to open in the golden file.
  for (int line = 1; std::getline(want, wantLine); ++line) {
    ASSERT_TRUE(std::getline(got, gotLine)) << "missing from line " << line << ": " << wantLine;
    // The test stops at the first difference. After one line too many or too few, the following
    // lines would be out of step and would only add noise.
    ASSERT_EQ(gotLine, wantLine) << "line " << line;
  }
  // The loop ends with the golden text, so surplus output has to be checked here. With three
  // golden lines and four produced ones, the loop passes three times and this line reports the
  // fourth. An empty golden file fails here as well.
  EXPECT_FALSE(std::getline(got, gotLine)) << "beyond the golden file: " << gotLine;
}

}  // namespace
}  // namespace game
