// The ad manager's set-up, interstitials with their pacing, the no-connection notice, loading and
// its telemetry, the play clock, the banner; on the scripted fake network and a manual clock.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Prefs.h"
#include "src/economy/SessionManager.h"
#include "src/services/AdPlacement.h"
#include "src/services/upper/AdController.h"
#include "tests/services/upper/AdsFixture.h"

namespace game {
namespace {

using testing::AdsFixture;
using testing::Heard;
using View = AdControllerUI::ViewType;

// The names are compared letter by letter, unusual spellings included, because the network is
// asked for a placement by this text. Tidying a spelling here would ask it for a different
// placement.
TEST(AdPlacement, NamesAreTheNetworkTexts) {
  const struct {
    AdPlacement placement;
    const char* name;
  } cases[] = {
      {AdPlacement::None, "None"},
      {AdPlacement::Get_Keys_RV, "Get_Keys_RV"},
      {AdPlacement::store_shope_RV, "store_shope_RV"},
      {AdPlacement::Welcome_Back_RV, "Welcome_Back_RV"},
      {AdPlacement::Int_Idle, "Int_Idle"},
      {AdPlacement::Int_BackHome, "Int_BackHome"},
      {AdPlacement::MissionSkipFail, "MissionSkipFail"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AdPlacementName(c.placement), c.name) << static_cast<int>(c.placement);
  }
  // Pins the numbers of three placements, so a value inserted before one of them, which would
  // shift it, is noticed.
  EXPECT_EQ(static_cast<int>(AdPlacement::store_shope_RV), 7);
  EXPECT_EQ(static_cast<int>(AdPlacement::Get_Keys_RV), 4);
  EXPECT_EQ(static_cast<int>(AdPlacement::Int_Idle), 39);
}

TEST(AdPlacement, EveryValueHasItsOwnNameAndOutsideValuesHaveNone) {
  std::set<std::string_view> names;
  // The values run from 0 to 48 without a gap, which makes 49. A placement added at the end has to
  // move this limit, the count and the first outside value below together.
  for (int value = 0; value <= 48; ++value) {
    const std::string_view name = AdPlacementName(static_cast<AdPlacement>(value));
    EXPECT_FALSE(name.empty()) << value;
    names.insert(name);
  }
  // The set keeps equal names once, so 49 entries mean that no two placements share a name.
  EXPECT_EQ(names.size(), 49u);
  EXPECT_TRUE(AdPlacementName(static_cast<AdPlacement>(49)).empty());
  EXPECT_TRUE(AdPlacementName(static_cast<AdPlacement>(-1)).empty());
}

// Decides for each result whether a caller waiting for that kind of ad may go on. Unknown and
// Failed end both waits. The finishing results end only the wait of their own kind, and receiving
// a reward ends neither, since the closing result is a separate one.
TEST(AdController, ResultsThatEndTheWaitForAnAd) {
  const struct {
    AdResult result;
    bool interstitialClosed;
    bool rewardedClosed;
  } cases[] = {
      {AdResult::Unknown, true, true},
      {AdResult::Fetched, false, false},
      {AdResult::Failed, true, true},
      {AdResult::WillOpen, false, false},
      {AdResult::Opened, false, false},
      {AdResult::Clicked, false, false},
      {AdResult::InterstitialFinished, true, false},
      {AdResult::RewardedClosed, false, true},
      {AdResult::RewardedReceivedReward, false, false},
      {AdResult::RewardedFinished_NoReward, false, true},
      {AdResult::RewardedFinished_GiveReward, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AdController::InterstitialAdResultClosed(c.result), c.interstitialClosed)
        << AdResultName(c.result);
    EXPECT_EQ(AdController::RewardedAdResultClosed(c.result), c.rewardedClosed)
        << AdResultName(c.result);
  }
}

// ---- set-up

class AdControllerTest : public AdsFixture {
 protected:
  // Set up, with its first loads behind it.
  void Start() {
    // Init only schedules the first loads one real second ahead, so 1.1 s gets past both and later
    // load counts start from one each.
    controller->Init();
    RunFor(1.1);
  }
  // The record exists only after Init. Before that the pointer is null, so tests must not call
  // this earlier.
  AdStorableData& Record() { return *AdController::persistentAdData(); }
  // A shown interstitial whose network opened it.
  void OpenInterstitial(AdPlacement placement = AdPlacement::Int_BallFall) {
    // The ad is made ready and the pacing is ignored, so neither can refuse the show. The fake
    // network only notes the request, so the test raises the opening itself.
    ads->interstitialReady = true;
    controller->ShowInterstitial(placement, true);
    ads->OnInterstitialOpened.Raise();
  }
};

// Checks where the manager lives: on an object found by name in the scene, with the overlay on a
// child object that is the same one the manager hands out.
TEST_F(AdControllerTest, IsOneManagerOnItsOwnObjectWithTheCoverAsAChild) {
  EXPECT_EQ(AdController::Instance(), controller);
  engine::GameObject* object = engine::GameObject::Find("ADController");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetComponent<AdController>(), controller);
  engine::Transform* cover = object->GetTransform()->Find("AdControllerUI");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->GetGameObject()->GetComponent<AdControllerUI>(), controller->Overlay());
  EXPECT_EQ(OpenView(), View::none);
}

TEST_F(AdControllerTest, BeforeSetUpItListensToNothingAndLoadsNothing) {
  // Three seconds is well past the one-second delay of the first loads, so a load scheduled
  // without Init would have shown up by now.
  RunFor(3);
  ads->OnInterstitialReady.Raise();
  ads->OnRewardedReady.Raise();
  ads->OnRewardGranted.Raise({"Spin_Again", "Reward", 1});
  EXPECT_TRUE(heard.empty());
  // None of these counters can go below zero, so a sum of zero means each of them is zero.
  EXPECT_EQ(ads->interstitialLoads + ads->rewardedLoads + ads->initializations, 0);
  EXPECT_EQ(AdController::persistentAdData(), nullptr);
  EXPECT_FALSE(controller->DidConfigure());
}

// Init is called twice, and everything after it has to look as if it had run once. A second
// subscription would show as each callback being heard twice.
TEST_F(AdControllerTest, SetUpRunsOnceAndSubscribesOnce) {
  controller->Init();
  controller->Init();
  EXPECT_TRUE(controller->DidConfigure());
  EXPECT_EQ(ads->initializations, 1);
  EXPECT_TRUE(ads->manualRewarded);
  EXPECT_EQ(analytics->initializations, 1);
  // Created, loaded and marked, not yet written.
  ASSERT_NE(AdController::persistentAdData(), nullptr);
  EXPECT_TRUE(Record().IsMarked());
  EXPECT_FALSE(engine::Prefs::HasKey(AdStorableData::STORAGE_KEY));

  // Both loads wait one second of real time, also at time scale 0.
  engine::Time::SetTimeScale(0);
  // Just short of the one-second wait, then just past it at 1.05 s. With the time scale at 0, a
  // wait in game time would never end.
  RunFor(0.95);
  EXPECT_EQ(ads->interstitialLoads + ads->rewardedLoads, 0);
  RunFor(0.1);
  EXPECT_EQ(ads->interstitialLoads, 1);
  EXPECT_EQ(ads->rewardedLoads, 1);

  // Each callback is heard exactly once.
  ads->OnInterstitialReady.Raise();
  ads->OnRewardedReady.Raise();
  // The two kinds fill in the unused fields differently: an interstitial reports the location "-"
  // and no failure reason, a rewarded video the location "None" and an unknown reason.
  EXPECT_EQ(heard, (std::vector<Heard>{
                       {AdType::Interstitial, AdResult::Fetched, "-", AdFailReason::None, Now()},
                       {AdType::Rewarded, AdResult::Fetched, "None", AdFailReason::Unknown, Now()},
                   }));
  // The network's revenue of each shown ad goes to analytics.
  ads->OnImpression.Raise({"interstitial", "Int_Idle", "local", 0.001});
  EXPECT_EQ(analytics->impressions, std::vector<std::string>{"Int_Idle"});
}

TEST_F(AdControllerTest, ListensToTheNetworkOnlyWhileEnabled) {
  Start();
  const auto raiseEveryCallback = [this] {
    ads->OnInterstitialReady.Raise();
    ads->OnInterstitialLoadFailed.Raise(engine::AdError{2, "no fill"});
    ads->OnInterstitialShowSucceeded.Raise();
    ads->OnInterstitialOpened.Raise();
    ads->OnInterstitialClicked.Raise();
    ads->OnInterstitialShowFailed.Raise(engine::AdError{4, "show failed"});
    ads->OnInterstitialClosed.Raise();
  };
  // Disabling has to drop the subscriptions. If it left them and enabling added new ones, the
  // second round below would be heard twice.
  controller->SetEnabled(false);
  raiseEveryCallback();
  EXPECT_TRUE(heard.empty());
  // Enabled again, each callback is heard exactly once, in the network's words.
  controller->SetEnabled(true);
  raiseEveryCallback();
  // Seven callbacks give seven results in the order raised. A failed load and a failed show both
  // become Failed, and a show that succeeded is reported as WillOpen.
  EXPECT_EQ(Results(),
            (std::vector<AdResult>{AdResult::Fetched, AdResult::Failed, AdResult::WillOpen,
                                   AdResult::Opened, AdResult::Clicked, AdResult::Failed,
                                   AdResult::InterstitialFinished}));
  // Even the two failures carry no reason, although the network gave an error with each.
  for (const Heard& h : heard) {
    EXPECT_EQ(h.type, AdType::Interstitial);
    EXPECT_EQ(h.location, "-");
    EXPECT_EQ(h.reason, AdFailReason::None);
  }
}

// ---- interstitials

TEST_F(AdControllerTest, InterstitialAvailabilityFirstMatchWins) {
  using A = AdAvailability;
  // One row of the decision. The checks run in the order developer ads, connection, pacing, fill,
  // capping, and the first that applies gives the answer, so several rows set later conditions
  // too, to show that they are not reached.
  struct Case {
    const char* name;
    bool debug;
    bool online;
    bool ignorePlayTime;
    float lastShow;  // LastInterstitialShowTotalPlayTime; T is 100
    float notBefore;
    bool ready;
    bool capped;
    A expected;
  };
  // At play time 100, a last show at 90 is 10 s ago and refused, one at 80 is exactly 20 s ago and
  // allowed. A bound of 101 refuses and 100 allows. Pacing and a capped placement give the same
  // answer, PlacementCapped, so a caller cannot tell them apart.
  const Case cases[] = {
      {"developer ads win over everything", true, false, false, 95, 500, false, true, A::Available},
      {"offline before pacing and fill", false, false, false, 95, 500, false, true,
       A::NoConnection},
      {"paced: 10 s left", false, true, false, 90, 0, true, false, A::PlacementCapped},
      {"paced before fill", false, true, false, 90, 0, false, false, A::PlacementCapped},
      {"a reward's bound", false, true, false, 0, 101, true, false, A::PlacementCapped},
      {"the bound reached", false, true, false, 0, 100, true, false, A::Available},
      {"exactly 20 s since the last", false, true, false, 80, 0, true, false, A::Available},
      {"pacing ignored", false, true, true, 90, 500, true, false, A::Available},
      {"no fill before capping", false, true, true, 90, 0, false, true, A::NoFill},
      {"capped placement", false, true, true, 0, 0, true, true, A::PlacementCapped},
      {"ready and free", false, true, false, 0, 0, true, false, A::Available},
  };
  controller->Init();
  Jump(100);
  // The rows are written for a play time of 100, so the test stops if the clock stands anywhere
  // else.
  ASSERT_FLOAT_EQ(SessionManager::TotalPlayTime(), 100);
  for (const Case& c : cases) {
    AdController::debugYESADS = c.debug;
    network = c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                       : engine::NetworkReachability::NotReachable;
    // Writes the pacing fields straight into the record, so each row sets its own past without
    // showing ads.
    Record().LastInterstitialShowTotalPlayTime = c.lastShow;
    Record().InterstitialNotBefore = c.notBefore;
    ads->interstitialReady = c.ready;
    ads->capped.clear();
    if (c.capped) ads->capped.insert("Int_BallFall");
    EXPECT_EQ(controller->canShowInterstitial(AdPlacement::Int_BallFall, c.ignorePlayTime),
              c.expected)
        << c.name;
    // The yes-or-no form, which differs only in its first capital letter, has to agree with the
    // detailed one: true for Available and false for the other answers.
    EXPECT_EQ(controller->CanShowInterstitial(AdPlacement::Int_BallFall, c.ignorePlayTime),
              c.expected == A::Available)
        << c.name;
  }
  // Capping is asked for the requested placement only.
  ads->capped = {"Int_LevelFinish"};
  // The loop's last row leaves an ad ready, the network reachable and developer ads off, so
  // capping alone decides here.
  EXPECT_TRUE(controller->CanShowInterstitial(AdPlacement::Int_BallFall, true));
  EXPECT_FALSE(controller->CanShowInterstitial(AdPlacement::Int_LevelFinish, true));
}

TEST_F(AdControllerTest, PacingNeedsTwentySecondsOfTotalPlayTimeSinceTheLastInterstitial) {
  controller->Init();
  ads->interstitialReady = true;
  Jump(100);
  Record().LastInterstitialShowTotalPlayTime = 90;
  // The last show was at 90 and it is now 100, so 10 of the 20 seconds have passed and 10 remain.
  EXPECT_FLOAT_EQ(controller->playTimeToInterstitial(), 10);
  EXPECT_EQ(controller->canShowInterstitial(AdPlacement::Int_BallFall, false),
            AdAvailability::PlacementCapped);
  Jump(10);
  // At 110 the 20 seconds are exactly over, which already counts as enough.
  EXPECT_FLOAT_EQ(controller->playTimeToInterstitial(), 0);
  EXPECT_EQ(controller->canShowInterstitial(AdPlacement::Int_BallFall, false),
            AdAvailability::Available);

  // A reward at T = 200 forbids interstitials until 220, however long ago the last one was.
  Jump(90);
  ads->OnRewardGranted.Raise({"Spin_Again", "Reward", 1});
  EXPECT_FLOAT_EQ(Record().InterstitialNotBefore, 220);
  // At 219 the last interstitial is 129 s back, so only the reward's bound of 220 refuses. One
  // second later the bound is reached and the ad is allowed.
  Jump(19);
  EXPECT_FALSE(controller->CanShowInterstitial(AdPlacement::Int_BallFall, false));
  Jump(1);
  EXPECT_TRUE(controller->CanShowInterstitial(AdPlacement::Int_BallFall, false));
}

TEST_F(AdControllerTest, RewardsRaiseTheBoundsByTheStoredDelayOnlyUpwards) {
  controller->Init();
  Jump(500);
  // Two clocks run side by side: the session's play time at 500 and the record's own, set to 40.
  // With a delay of 20 the first gives the bound 520 and the second 60, so mixing them up would
  // show at once.
  Record().TotalPlayTime = 40;  // the manager's own clock
  ads->OnRewardGranted.Raise({"Spin_Again", "Reward", 1});
  EXPECT_FLOAT_EQ(Record().InterstitialNotBefore, 520);
  EXPECT_FLOAT_EQ(Record().NewInterstitialNotBefore, 60);
  EXPECT_FLOAT_EQ(Record().InterstitialNotBeforeCumulative, 40);
  // Saved at once, as raised.
  const auto stored = engine::JsonRecord::ReadNew<AdStorableData>(
      engine::Prefs::GetString(AdStorableData::STORAGE_KEY));
  ASSERT_TRUE(stored);
  EXPECT_FLOAT_EQ(stored->InterstitialNotBefore, 520);

  // The delay is the record's: a longer one raises the bound further.
  Record().InterstitialDelayForRewarded = 45;
  // At 501 with a delay of 45 the new bound is 546, above the old 520, so it is raised.
  Jump(1);
  ads->OnRewardGranted.Raise({"Spin_Again", "Reward", 1});
  EXPECT_FLOAT_EQ(Record().InterstitialNotBefore, 546);
  // A bound above T + d is left as it is.
  Record().InterstitialNotBefore = 900;
  ads->OnRewardGranted.Raise({"Spin_Again", "Reward", 1});
  EXPECT_FLOAT_EQ(Record().InterstitialNotBefore, 900);
}

TEST_F(AdControllerTest, AShownInterstitialIsCoveredAndEachResultIsHandledBeforeItIsRaised) {
  Start();
  // Sets a known status beforehand, so that the return to Menu after the ad can be told from a
  // default.
  SessionManager::SetSessionStatus(GameSessionStatus::Menu);
  // What the listeners see of the manager while each result is raised.
  struct Seen {
    AdResult result;
    View cover;
    GameSessionStatus status;
    size_t audioRaises;
  };
  std::vector<Seen> seen;
  // The listener runs inside the raise and takes its snapshot there, so what it sees is what the
  // manager had finished before telling anyone. Checks made after the raise could not show that
  // order.
  controller->InterstitialResultEvent.Add([&](const AdViewInfo& info) {
    seen.push_back({info.result, OpenView(), SessionManager::CurrentSessionStatus(), audio.size()});
  });
  // This show does not ignore the pacing, so the 20 seconds have to be over first.
  Jump(60);
  ads->interstitialReady = true;
  controller->ShowInterstitial(AdPlacement::Int_LevelFinish, false);
  EXPECT_EQ(ads->shown, std::vector<std::string>{"Int_LevelFinish"});
  // The cover is up as soon as the show is requested, before the network reports anything.
  EXPECT_EQ(OpenView(), View::underAd);
  EXPECT_TRUE(heard.empty());

  // Opened is raised before the show's success, so the expected results below start with Opened
  // and WillOpen comes second.
  ads->OnInterstitialOpened.Raise();
  ads->OnInterstitialShowSucceeded.Raise();
  // Opening stamps the pacing and writes it at once.
  EXPECT_FLOAT_EQ(Record().LastInterstitialShowTotalPlayTime, SessionManager::TotalPlayTime());
  EXPECT_FALSE(Record().IsMarked());
  EXPECT_TRUE(engine::Prefs::HasKey(AdStorableData::STORAGE_KEY));
  Jump(30);
  ads->OnInterstitialClosed.Raise();
  // Checked again after the close, 30 s on: the stamp must still match the total play time, so the
  // next wait counts from the end of the ad.
  EXPECT_FLOAT_EQ(Record().LastInterstitialShowTotalPlayTime, SessionManager::TotalPlayTime());

  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].result, AdResult::Opened);
  EXPECT_EQ(seen[0].status, GameSessionStatus::InterstitialAd);
  // One audio raise was already made when Opened reached the listener, so the sound is dealt with
  // before listeners run.
  EXPECT_EQ(seen[0].audioRaises, 1u);
  EXPECT_EQ(seen[1].result, AdResult::WillOpen);
  EXPECT_EQ(seen[1].cover, View::underAd);
  EXPECT_EQ(seen[2].result, AdResult::InterstitialFinished);
  EXPECT_EQ(seen[2].cover, View::none);
  // The cover is gone and the earlier status is back by the time the end is announced, so a
  // listener can carry on from there directly.
  EXPECT_EQ(seen[2].status, GameSessionStatus::Menu);
  EXPECT_EQ(audio, (std::vector<bool>{true, false}));
}

TEST_F(AdControllerTest, TheCoversCloseButtonEndsAnInterstitialTheNetworkNeverClosed) {
  Start();
  OpenInterstitial();
  // The button is still missing at 4.9 s and there at 5.1 s, so a player is not stuck under the
  // cover if the network never reports the close.
  RunFor(4.9);
  EXPECT_FALSE(Overlay().IsCloseButtonShown());
  RunFor(0.2);
  ASSERT_TRUE(Overlay().IsCloseButtonShown());
  Overlay().OnButtonClose();
  // Closing by hand reports Failed and not a finished ad. Failed also ends the wait for an
  // interstitial, so a waiting caller is released, and the audio is switched back.
  EXPECT_EQ(Results(), (std::vector<AdResult>{AdResult::Opened, AdResult::Failed}));
  EXPECT_EQ(OpenView(), View::none);
  EXPECT_EQ(audio, (std::vector<bool>{true, false}));
}

TEST_F(AdControllerTest, RefusalsFailAtOnceAndOnlyAMissingNetworkBringsTheNotice) {
  Start();
  // Refused for pacing, fill and capping: a failure, no show, no notice.
  ads->interstitialReady = false;
  controller->ShowInterstitial(AdPlacement::Int_Idle, true);
  controller->ShowInterstitial(AdPlacement::Int_BallFall, false);
  EXPECT_EQ(Results(), (std::vector<AdResult>{AdResult::Failed, AdResult::Failed}));
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_EQ(OpenView(), View::none);

  // Offline: the notice at most once per 120 s of game time, and not in the first 120 s.
  network = engine::NetworkReachability::NotReachable;
  // Closes whatever the previous request left open before asking again, so the view returned
  // belongs to this request alone. Each request has to fail, whether or not the notice appears.
  const auto request = [this] {
    if (OpenView() != View::none) Overlay().OnButtonClose();
    controller->ShowInterstitial(AdPlacement::Int_BallFall, true);
    EXPECT_EQ(heard.back().result, AdResult::Failed);
    return OpenView();
  };
  EXPECT_EQ(request(), View::none) << "in the first 120 s";
  Jump(120);
  EXPECT_EQ(request(), View::noConnection) << "past 120 s";
  Jump(100);
  EXPECT_EQ(request(), View::none) << "100 s after the last";
  // A jump of 1000 s at time scale 0 adds nothing to game time, so the gap since the last notice
  // is still 100 s. The later 21 s make it 121, past the limit of 120.
  engine::Time::SetTimeScale(0);
  Jump(1000);
  EXPECT_EQ(request(), View::none) << "game time stands still at time scale 0";
  engine::Time::SetTimeScale(1);
  Jump(21);
  EXPECT_EQ(request(), View::noConnection) << "121 s after the last";
  EXPECT_TRUE(ads->shown.empty());
}

TEST_F(AdControllerTest, SimulatedInterstitialsFinishAfterATenthOfARealSecond) {
  Start();
  AdController::debugYESADS = true;
  // Offline and with the pacing not ignored, either of which would refuse a real ad, to show that
  // simulated ads come before both checks.
  network = engine::NetworkReachability::NotReachable;
  engine::Time::SetTimeScale(0);
  controller->ShowInterstitial(AdPlacement::Int_BallFall, false);
  EXPECT_EQ(audio, std::vector<bool>{true});
  const double requested = Now();
  // At 0.08 s nothing is reported, at 0.11 s the result is there, and its own time stamp shows
  // that it came 0.1 s after the request. Game time stands still throughout, so the wait is in
  // real time.
  RunFor(0.08);
  EXPECT_TRUE(heard.empty());
  RunFor(0.03);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NEAR(heard[0].at - requested, 0.1, 1e-6);
  EXPECT_EQ(Results(), std::vector<AdResult>{AdResult::InterstitialFinished});
  EXPECT_EQ(audio, (std::vector<bool>{true, false}));
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_EQ(OpenView(), View::none);
}

TEST_F(AdControllerTest, TheTestHooksOpenTheOverlay) {
  // Called without Init, so opening the overlay must not depend on the set-up.
  controller->ShowUnderAdTest();
  EXPECT_EQ(OpenView(), View::underAd);
  Overlay().OnButtonClose();
  // At once, within the first 120 s, with no action.
  controller->ShowConnectionPopup();
  EXPECT_EQ(OpenView(), View::noConnection);
  // The notice offers its close button within 3.1 s, sooner than the cover over an ad does.
  // Closing it reports no result, since no ad was asked for.
  RunFor(3.1);
  EXPECT_TRUE(Overlay().IsCloseButtonShown());
  Overlay().OnButtonClose();
  EXPECT_TRUE(heard.empty());
}

// ---- loading and its telemetry

TEST_F(AdControllerTest, ALoadRequestReplacesTheOneWaitingAndSkipsAReadyAd) {
  Start();
  ASSERT_EQ(ads->interstitialLoads, 1);
  ASSERT_EQ(ads->rewardedLoads, 1);
  // A failed load is tried again after five seconds. The checks below measure that wait from the
  // latest failure, not from this one.
  ads->OnInterstitialLoadFailed.Raise(engine::AdError{2, "no fill"});
  ads->OnRewardedLoadFailed.Raise(engine::AdError{2, "no fill"});
  RunFor(3);
  // A second failure within the delay starts the wait again instead of adding a load.
  ads->OnInterstitialShowFailed.Raise(engine::AdError{4, "show failed"});
  ads->OnRewardedShowFailed.Raise(engine::AdError{4, "show failed"});
  // 4.9 s after the second failure is 7.9 s after the first. Had the first wait survived, its load
  // would have come at 5 s and the count would already be two.
  RunFor(4.9);
  EXPECT_EQ(ads->interstitialLoads, 1);
  EXPECT_EQ(ads->rewardedLoads, 1);
  RunFor(0.2);
  EXPECT_EQ(ads->interstitialLoads, 2);
  EXPECT_EQ(ads->rewardedLoads, 2);
  // A wait that had been added and not replaced would show up in these ten seconds as a third
  // load.
  RunFor(10);
  EXPECT_EQ(ads->interstitialLoads, 2);
  EXPECT_EQ(ads->rewardedLoads, 2);

  // With an ad already waiting at the network, nothing is asked for.
  ads->interstitialReady = true;
  ads->rewardedReady = true;
  // A closed ad normally asks for the next one. Six seconds cover the five-second wait, so
  // unchanged counts mean that the request was dropped and is not merely late.
  ads->OnInterstitialClosed.Raise();
  ads->OnRewardedClosed.Raise();
  RunFor(6);
  EXPECT_EQ(ads->interstitialLoads, 2);
  EXPECT_EQ(ads->rewardedLoads, 2);
}

TEST_F(AdControllerTest, EachAdKindTimesItsLoadsWithItsOwnTwoHandles) {
  controller->Init();
  // The banner starts loading at once, without the one-second wait, so its recording comes first.
  controller->LoadBanner();
  RunFor(1.1);  // the interstitial's and the rewarded video's loads start
  // A load that fails and is tried again is one more recording; a second start while one runs
  // starts nothing.
  ads->OnRewardedLoadFailed.Raise(engine::AdError{2, "no fill"});
  // Long enough for the rewarded video's second try, five seconds after its failure. It has to be
  // running before the ready callback below can end it.
  RunFor(5.1);
  ads->OnRewardedReady.Raise();
  ads->OnBannerLoaded.Raise();
  ads->OnInterstitialReady.Raise();
  // Stops without a running recording change nothing.
  ads->OnInterstitialReady.Raise();
  ads->OnBannerLoadFailed.Raise(engine::AdError{2, "no fill"});

  std::vector<int> groups;
  std::vector<int> events;
  for (const auto& [handle, recording] : tuning->recordings) {
    // One stop each, although the interstitial's ready callback came twice and the banner reported
    // a failure after its success.
    EXPECT_EQ(recording.stops, 1) << handle;
    EXPECT_EQ(recording.state, engine::LoadingState::InterLevel) << handle;
    EXPECT_EQ(recording.source, engine::LoadingSource::Network) << handle;
    // Each load is timed by a pair of recordings, a group and an event, and only the event carries
    // a JSON annotation with the kind of load.
    if (recording.group) {
      groups.push_back(static_cast<int>(handle));
    } else {
      const auto annotation = nlohmann::json::parse(recording.annotation);
      EXPECT_EQ(annotation["gameType"], 0);
      events.push_back(annotation["loadingType"]);
    }
  }
  EXPECT_EQ(tuning->badStops, 0);
  // Four loads were made: banner, rewarded video, interstitial and the rewarded video's second
  // try. That makes four groups and four events.
  EXPECT_EQ(groups.size(), 4u);
  // In start order: the banner, the rewarded video (set up before the interstitial), the
  // interstitial, the rewarded video's second try.
  EXPECT_EQ(events, (std::vector<int>{16, 15, 14, 15}));
}

// ---- play clock, pause and resume

TEST_F(AdControllerTest, ThePlayClockAddsUnscaledFramesOfAtMostOneSecondWithoutMarking) {
  controller->Init();
  // Init leaves the record marked, so it is saved first. Otherwise a mark set by the clock could
  // not be told from that one.
  Record().Save();
  ASSERT_FALSE(Record().IsMarked());
  engine::Time::SetTimeScale(0);
  Jump(0.5);
  Jump(1.0);
  EXPECT_FLOAT_EQ(Record().TotalPlayTime, 1.5f);
  // The first two frames gave 0.5 + 1.0 = 1.5. A frame longer than one second is left out entirely
  // and not cut to one second, so the total stays at 1.5.
  Jump(1.5);
  EXPECT_FLOAT_EQ(Record().TotalPlayTime, 1.5f);
  Frames(60);
  // Sixty ordinary frames add about one second, even at time scale 0. The tolerance allows for the
  // rounding of many small float additions.
  EXPECT_NEAR(Record().TotalPlayTime, 2.5f, 1e-4);
  // If the clock marked the record, it would count as changed in nearly every frame. The running
  // time therefore reaches storage only with a save made for another reason, such as going to the
  // background.
  EXPECT_FALSE(Record().IsMarked());
}

TEST_F(AdControllerTest, GoingToTheBackgroundTellsTheNetworkAndSavesTheRecord) {
  engine::GameObject::Create("SessionManager")->AddComponent<SessionManager>();
  controller->Init();
  // A few frames bring the clock above zero, so the stored time can show that the running value
  // was written.
  Frames(10);
  engine.SetApplicationPaused(true);
  EXPECT_EQ(ads->pauseNotices, std::vector<bool>{true});
  const auto stored = engine::JsonRecord::ReadNew<AdStorableData>(
      engine::Prefs::GetString(AdStorableData::STORAGE_KEY));
  ASSERT_TRUE(stored);
  EXPECT_GT(stored->TotalPlayTime, 0);
  // Compared exactly: the time must come through the stored text without losing any of its digits.
  EXPECT_EQ(stored->TotalPlayTime, Record().TotalPlayTime);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(ads->pauseNotices, (std::vector<bool>{true, false}));
}

// ---- banner

TEST_F(AdControllerTest, TheBannerLoadsOnceAtTheBottomAndShowsOnlyWhenWished) {
  controller->Init();
  controller->LoadBanner();
  // A second request while the first is still loading must not start another load.
  controller->LoadBanner();
  EXPECT_EQ(ads->bannerLoads, 1);
  EXPECT_EQ(ads->bannerPlacement, "Game_Screen");
  EXPECT_EQ(ads->bannerSize, engine::BannerSize::Adaptive);
  EXPECT_EQ(ads->bannerPosition, engine::BannerPosition::Bottom);
  EXPECT_TRUE(controller->BannerIsLoading());

  // A wish while it loads is only a wish; the network shows the banner it loaded.
  controller->ShowBanner(true);
  EXPECT_TRUE(controller->BannerShouldDisplay());
  EXPECT_EQ(ads->bannerLoads, 1);
  ads->OnBannerLoaded.Raise();
  EXPECT_FALSE(controller->BannerIsLoading());
  EXPECT_TRUE(controller->BannerDidLoad());
  // The manager makes no show call of its own after the load, because the network has already put
  // the banner on screen.
  EXPECT_TRUE(ads->bannerCalls.empty());
  // Once the banner is loaded, each change of the wish goes to the network directly as a hide or a
  // show, with no new load.
  controller->ShowBanner(false);
  controller->ShowBanner(true);
  EXPECT_EQ(ads->bannerCalls, (std::vector<std::string>{"hide", "show"}));

  // Following the banner out of the game is the session's status.
  ads->OnBannerLeftApplication.Raise();
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::BannerAd);
}

TEST_F(AdControllerTest, ABannerNotWishedForIsHiddenOnceLoaded) {
  controller->Init();
  controller->ShowBanner(true);  // not loaded yet: loads
  EXPECT_EQ(ads->bannerLoads, 1);
  // The wish is withdrawn while the banner is still loading. The calls noted so far are cleared
  // next, so the list then holds only what the finished load causes.
  controller->ShowBanner(false);
  ads->bannerCalls.clear();
  ads->OnBannerLoaded.Raise();
  // The network shows a banner as soon as it has loaded, so the manager has to hide it when nobody
  // wants it any more.
  EXPECT_EQ(ads->bannerCalls, std::vector<std::string>{"hide"});

  // Once loaded, a wish shows it at once.
  controller->ShowBanner(true);
  EXPECT_EQ(ads->bannerCalls, (std::vector<std::string>{"hide", "show"}));
  EXPECT_EQ(ads->bannerLoads, 1);
}

TEST_F(AdControllerTest, BannerCappingAndDeveloperAdsKeepItAway) {
  struct Case {
    const char* name;
    bool capped;
    bool debug;
    bool canShow;
    std::vector<std::string> calls;
    int loads;
  };
  // What one wish to show the banner leads to: a load and no call when free, nothing at all when
  // capped, and with developer ads a hide and no load.
  const Case cases[] = {
      {"free", false, false, true, {}, 1},
      {"capped", true, false, false, {}, 0},
      {"developer ads", false, true, false, {"hide"}, 0},
  };
  for (const Case& c : cases) {
    // Each case needs a manager without the loading state or wish of the one before, so the single
    // instances are reset before Instance is called. The cases use that new manager and not the
    // fixture's controller.
    Singles::ResetForTests();
    // The fake network is not replaced by the reset, so its capping, calls and load count have to
    // be cleared by hand.
    ads->capped.clear();
    ads->bannerCalls.clear();
    ads->bannerLoads = 0;
    if (c.capped) ads->capped.insert("Game_Screen");
    AdController::debugYESADS = c.debug;
    AdController* fresh = AdController::Instance();
    fresh->Init();
    EXPECT_EQ(fresh->CanShowBanners(), c.canShow) << c.name;
    fresh->ShowBanner(true);
    EXPECT_EQ(ads->bannerCalls, c.calls) << c.name;
    EXPECT_EQ(ads->bannerLoads, c.loads) << c.name;
    // Where banners are not allowed the wish itself is refused and not kept for later.
    EXPECT_EQ(fresh->BannerShouldDisplay(), c.canShow) << c.name;
  }
}

TEST_F(AdControllerTest, AFailedBannerLoadWaitsToBeAskedAgain) {
  controller->Init();
  controller->LoadBanner();
  ads->OnBannerLoadFailed.Raise(engine::AdError{2, "no fill"});
  EXPECT_FALSE(controller->BannerIsLoading());
  EXPECT_FALSE(controller->BannerDidLoad());
  // Unlike interstitials and rewarded videos, which try again after five seconds, a failed banner
  // stays unloaded through these 30 seconds.
  RunFor(30);
  EXPECT_EQ(ads->bannerLoads, 1);
  // The next wish to show the banner is what starts the second load, which works only because the
  // failure cleared the loading state.
  controller->ShowBanner(true);
  EXPECT_EQ(ads->bannerLoads, 2);
}

}  // namespace
}  // namespace game
