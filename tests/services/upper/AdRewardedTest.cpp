// Rewarded videos: the availability test, the request, and the reconciliation of the network's
// reward and close into one final result, with its watchdog, its wait for the foreground and
// the cover's ways out; on the scripted fake network and a manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "src/economy/SessionManager.h"
#include "src/services/upper/AdController.h"
#include "tests/services/upper/AdsFixture.h"

namespace game {
namespace {

using testing::AdsFixture;
using testing::Heard;
using View = AdControllerUI::ViewType;
using R = AdResult;
using F = AdFailReason;

// The default placement of Request. Its name, "Spin_Again", is repeated as text in the flows, the
// reward data and Rv, so all of them must change together.
constexpr AdPlacement PLACEMENT = AdPlacement::Spin_Again;

// A flow as the game's flows are written: it waits for its own placement, grants on the first
// GiveReward while it waits, and stops waiting on any result that ends the ad.
struct Flow {
  // Compared with the adLocation of each result; results for another placement are ignored.
  std::string placement;
  bool waiting = false;
  int grants = 0;

  // Opened, received-reward and closed results leave the flow waiting. The grant is counted before
  // waiting is cleared, so a second GiveReward finds waiting false and adds nothing.
  void Hear(const AdViewInfo& info) {
    if (!waiting || info.adLocation != placement) return;
    if (info.result == R::RewardedFinished_GiveReward) ++grants;
    if (info.result == R::Failed || info.result == R::RewardedFinished_NoReward ||
        info.result == R::RewardedFinished_GiveReward) {
      waiting = false;
    }
  }
};

// Two flows listen to the same event: own waits for the requested placement and other for
// "Revive". Both are set waiting by each request, so a grant in other would mean that a result
// carried the wrong placement.
class AdRewardedTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    controller->Init();
    // Lets the start-up after Init pass, and the clear below drops whatever was heard meanwhile,
    // so the tests begin with an empty record.
    RunFor(1.1);
    heard.clear();
    controller->RewardedResultEvent.Add([this](const AdViewInfo& info) {
      own.Hear(info);
      other.Hear(info);
    });
  }

  // The flows start waiting and the request is made.
  void Request(AdPlacement placement = PLACEMENT) {
    own.waiting = true;
    other.waiting = true;
    // Taken before the call, since a refusal is raised inside ShowRewarded and must come out at
    // time 0.
    requestedAt = Now();
    controller->ShowRewarded(placement);
  }
  // The network's callbacks, each at its time after the request.
  enum class Network { Open, Reward, Close, ShowFailed };
  struct Callback {
    Network what;
    double at;
  };
  // Times count from the request, not from the previous callback, so a script must be in ascending
  // order. A later Play goes on along the same clock: Open at 0.5 and then, in another call,
  // Reward at 5 runs to 5 s, not 5.5 s.
  void Play(const std::vector<Callback>& script) {
    for (const Callback& callback : script) {
      RunUntil(requestedAt + callback.at);
      switch (callback.what) {
        case Network::Open:
          ads->OnRewardedOpened.Raise();
          break;
        case Network::Reward:
          ads->OnRewardGranted.Raise({"Spin_Again", "Reward", 1});
          break;
        case Network::Close:
          ads->OnRewardedClosed.Raise();
          break;
        case Network::ShowFailed:
          ads->OnRewardedShowFailed.Raise({4, "show failed"});
          break;
      }
    }
  }
  // The results heard since the request, with their times after it.
  std::vector<Heard> Since() const {
    std::vector<Heard> since;
    for (Heard h : heard) {
      // Rounding to whole milliseconds lets results be compared for equality although frame times
      // add up with small errors: 5.6000003 becomes 5600 and then 5.6.
      h.at = std::round((h.at - requestedAt) * 1000) / 1000;
      since.push_back(h);
    }
    return since;
  }

  Flow own{"Spin_Again"};
  Flow other{"Revive"};
  double requestedAt = 0;
};

// Builds an expected result of the rewarded type, with at in seconds after the request, as Since()
// reports it.
Heard Rv(R result, F reason, double at, const char* location = "Spin_Again") {
  return {AdType::Rewarded, result, location, reason, at};
}

// Reward and close may come in either order, and the final result follows 0.1 s after the second
// of them: 5.5 + 0.1 = 5.6. If only one comes, the watchdog decides 20 s after it, 5 + 20 = 25,
// and the reward is given only if it was received.
TEST_F(AdRewardedTest, TheNetworksBehavioursEndInTheirFinalResults) {
  using N = Network;
  struct Case {
    const char* name;
    bool ready;
    std::vector<Callback> script;
    std::vector<Heard> expected;
    int grants;
    // The cover is still open in the two cases the watchdog ends, and gone in the others.
    View coverAfter;
    // The values the fixture recorded, in order. Cases in which no ad opened still bring a single
    // false.
    std::vector<bool> audio;
  };
  const Case cases[] = {
      {"reward, then close",
       true,
       {{N::Open, 0.5}, {N::Reward, 5}, {N::Close, 5.5}},
       {Rv(R::Opened, F::Unknown, 0.5), Rv(R::RewardedReceivedReward, F::Unknown, 5),
        Rv(R::RewardedClosed, F::Unknown, 5.5), Rv(R::RewardedFinished_GiveReward, F::None, 5.6)},
       1,
       View::none,
       {true, false}},
      {"close, then reward",
       true,
       {{N::Open, 0.5}, {N::Close, 5}, {N::Reward, 5.5}},
       {Rv(R::Opened, F::Unknown, 0.5), Rv(R::RewardedClosed, F::Unknown, 5),
        Rv(R::RewardedReceivedReward, F::Unknown, 5.5),
        Rv(R::RewardedFinished_GiveReward, F::None, 5.6)},
       1,
       View::none,
       {true, false}},
      {"close, no reward",
       true,
       {{N::Open, 0.5}, {N::Close, 5}},
       {Rv(R::Opened, F::Unknown, 0.5), Rv(R::RewardedClosed, F::Unknown, 5),
        Rv(R::RewardedFinished_NoReward, F::None, 25)},
       0,
       View::underAd,
       {true, false}},
      {"reward, no close",
       true,
       {{N::Open, 0.5}, {N::Reward, 5}},
       {Rv(R::Opened, F::Unknown, 0.5), Rv(R::RewardedReceivedReward, F::Unknown, 5),
        Rv(R::RewardedFinished_GiveReward, F::None, 25)},
       1,
       View::underAd,
       {true, false}},
      {"show failed",
       true,
       {{N::ShowFailed, 0.2}},
       {Rv(R::Failed, F::SDKCallbackError, 0.2)},
       0,
       View::none,
       {false}},
      {"not available", false, {}, {Rv(R::Failed, F::NoFill, 0)}, 0, View::none, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one controller, so the records and both flows start afresh, which also
    // discards anything raised by the previous case's clean-up.
    heard.clear();
    audio.clear();
    own = Flow{"Spin_Again"};
    other = Flow{"Revive"};
    ads->rewardedReady = c.ready;
    Request();
    if (c.ready) {
      EXPECT_EQ(ads->shownRewarded.back(), "Spin_Again");
      EXPECT_EQ(OpenView(), View::underAd);
    }
    Play(c.script);
    // Outlasts the 20 s watchdog: a last callback at 5 s is followed up to 35 s, so a result at 25
    // s, or an unwanted extra one, is caught.
    RunFor(30);
    EXPECT_EQ(Since(), c.expected);
    EXPECT_EQ(own.grants, c.grants);
    EXPECT_EQ(other.grants, 0);
    EXPECT_EQ(OpenView(), c.coverAfter);
    EXPECT_EQ(audio, c.audio);
    // Clears a cover left by the watchdog cases; the run after it lets pending timers finish
    // before the next request.
    if (OpenView() != View::none) Overlay().OnButtonClose();
    RunFor(30);
  }
}

// Reward and close both arrive while the application is paused. They are reported at once, but the
// final result is held back, however long the pause lasts.
TEST_F(AdRewardedTest, TheFinalResultWaitsForTheForeground) {
  ads->rewardedReady = true;
  Request();
  Play({{Network::Open, 0.5}});
  engine.SetApplicationPaused(true);
  Play({{Network::Reward, 5}, {Network::Close, 5.2}});
  // By now it is 15.2 s after the request, far beyond the 5.3 s at which the result would be due
  // in the foreground.
  RunFor(10);
  EXPECT_EQ(heard.back().result, R::RewardedClosed);
  engine.SetApplicationPaused(false);
  const double back = Now();
  RunFor(1);
  ASSERT_EQ(heard.back().result, R::RewardedFinished_GiveReward);
  // From the first frame in the foreground, a tenth of a second.
  EXPECT_NEAR(heard.back().at - back, 0.1 + FRAME, 1e-4);
  EXPECT_EQ(own.grants, 1);
}

// The watchdog ends the ad at 25 s, and the close at 30 s still produces another GiveReward at
// 30.1 s. Listeners therefore have to stop waiting at the first final result, as Flow does;
// otherwise one ad would pay twice.
TEST_F(AdRewardedTest, ACloseLongAfterTheRewardGivesASecondFinalResult) {
  ads->rewardedReady = true;
  Request();
  Play({{Network::Open, 0.5}, {Network::Reward, 5}, {Network::Close, 30}});
  RunFor(1);
  const std::vector<Heard> expected{
      Rv(R::Opened, F::Unknown, 0.5), Rv(R::RewardedReceivedReward, F::Unknown, 5),
      Rv(R::RewardedFinished_GiveReward, F::None, 25), Rv(R::RewardedClosed, F::Unknown, 30),
      Rv(R::RewardedFinished_GiveReward, F::None, 30.1)};
  EXPECT_EQ(Since(), expected);
  EXPECT_EQ(own.grants, 1);
  // The late close also takes down the cover, which the watchdog alone leaves open.
  EXPECT_EQ(OpenView(), View::none);
}

// With the reward already in, the cover's close button ends the ad at 6 s instead of leaving it to
// the watchdog, which would be due at 3 + 20 = 23 s.
TEST_F(AdRewardedTest, ClosingTheCoverAfterTheRewardGivesItAtOnceAndOnce) {
  ads->rewardedReady = true;
  Request();
  Play({{Network::Open, 0.5}, {Network::Reward, 3}});
  // The cover's own delay from the request goes on: the button shows at 5 s, not 1 s after
  // the reward.
  RunUntil(requestedAt + 4.9);
  EXPECT_FALSE(Overlay().IsCloseButtonShown());
  RunUntil(requestedAt + 6);
  ASSERT_TRUE(Overlay().IsCloseButtonShown());
  // Drops the values from the opening, so that the check at the end sees only what the close
  // button causes.
  audio.clear();
  Overlay().OnButtonClose();
  // Runs to 46 s, past the watchdog's time, to show that no second final result follows.
  RunFor(40);
  const std::vector<Heard> expected{Rv(R::Opened, F::Unknown, 0.5),
                                    Rv(R::RewardedReceivedReward, F::Unknown, 3),
                                    Rv(R::RewardedFinished_GiveReward, F::None, 6)};
  EXPECT_EQ(Since(), expected);
  EXPECT_EQ(own.grants, 1);
  EXPECT_EQ(OpenView(), View::none);
  EXPECT_EQ(audio, std::vector<bool>{false});
}

// No callback arrives at all, so closing the cover is what ends the request, as Failed with
// NoSDKCallback at 5.1 s.
TEST_F(AdRewardedTest, ClosingTheCoverWithoutAnyRewardIsAFailureOfTheNetwork) {
  ads->rewardedReady = true;
  Request();
  RunUntil(requestedAt + 4.9);
  EXPECT_FALSE(Overlay().IsCloseButtonShown());
  RunUntil(requestedAt + 5.1);
  ads->rewardedReady = false;  // the network used its ad
  Overlay().OnButtonClose();
  EXPECT_EQ(OpenView(), View::none);
  // A failure loads the next one 5 s later.
  RunFor(4.9);
  // The one load so far dates from the start-up. The failure came at 5.1 s, so the next load is
  // due at 10.1 s: not yet at 10.0 s, done at 10.2 s.
  EXPECT_EQ(ads->rewardedLoads, 1);
  RunFor(0.2);
  EXPECT_EQ(ads->rewardedLoads, 2);
  RunFor(30);
  EXPECT_EQ(Since(), std::vector<Heard>{Rv(R::Failed, F::NoSDKCallback, 5.1)});
}

// Most cases break several rules at once, and the reason reported shows which rule is tested
// first. The order is developer ads, connection, the session's play time for Delayed_Rewarded,
// fill, then capping. "offline first", for example, also lacks fill and is capped, yet reports
// NoConnection.
TEST_F(AdRewardedTest, RewardedAvailabilityFirstMatchWinsAndRefusalsCarryTheirReason) {
  using A = AdAvailability;
  struct Case {
    const char* name;
    bool debug;
    bool online;
    AdPlacement placement;
    bool ready;
    bool capped;
    A expected;
    F reason;  // of the refusal
  };
  // The placement with a play time rule of its own: refused at 100 s and offered at 121 s.
  const AdPlacement DELAYED = AdPlacement::Delayed_Rewarded;
  // 100 s into the session.
  const Case early[] = {
      {"developer ads", true, false, DELAYED, false, true, A::Available, F::None},
      {"offline first", false, false, DELAYED, false, true, A::NoConnection, F::NoConnection},
      {"the session's play before fill", false, true, DELAYED, false, false, A::PlacementCapped,
       F::PlacementCapped},
      {"other placements pass the session's rule", false, true, PLACEMENT, true, false,
       A::Available, F::None},
      {"no fill before capping", false, true, PLACEMENT, false, true, A::NoFill, F::NoFill},
      {"capped", false, true, PLACEMENT, true, true, A::PlacementCapped, F::PlacementCapped},
  };
  // 121 s into it.
  const Case late[] = {
      {"Delayed_Rewarded offered", false, true, DELAYED, true, false, A::Available, F::None},
      {"Delayed_Rewarded without fill", false, true, DELAYED, false, false, A::NoFill, F::NoFill},
  };
  // Sets the whole state for one case, compares canShowRewarded, which gives the reason, with
  // CanShowRewarded, which gives a yes or no, and for a refusal also makes the request to see the
  // reason in the result.
  const auto check = [this](const Case& c) {
    SCOPED_TRACE(c.name);
    AdController::debugYESADS = c.debug;
    network = c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                       : engine::NetworkReachability::NotReachable;
    ads->rewardedReady = c.ready;
    ads->capped.clear();
    if (c.capped) ads->capped.insert(std::string(AdPlacementName(c.placement)));
    EXPECT_EQ(controller->canShowRewarded(c.placement), c.expected);
    EXPECT_EQ(controller->CanShowRewarded(c.placement), c.expected == A::Available);
    // An available placement would really start an ad, so the request below is made only for
    // refusals.
    if (c.expected == A::Available) return;
    heard.clear();
    controller->ShowRewarded(c.placement);
    // No frame has run since the request, so the refusal must have been raised inside
    // ShowRewarded, and exactly once.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].result, R::Failed);
    EXPECT_EQ(heard[0].location, AdPlacementName(c.placement));
    EXPECT_EQ(heard[0].reason, c.reason);
    // The offline refusal opens the no-connection notice, which must not stay up for the next
    // case.
    if (OpenView() != View::none) Overlay().OnButtonClose();
  };
  RunUntil(100);
  // The cases depend on the session's play time, so this confirms that it runs in step with the
  // manual clock.
  ASSERT_NEAR(SessionManager::CurrentPlayTime(), 100, 1e-3);
  for (const Case& c : early) check(c);
  RunUntil(121);
  for (const Case& c : late) check(c);

  const struct {
    A availability;
    F reason;
  } mapping[] = {{A::Unknown, F::Unknown},
                 {A::NoConnection, F::NoConnection},
                 {A::NoFill, F::NoFill},
                 {A::SessionStausUnacceptable, F::Unknown},
                 {A::PlacementCapped, F::PlacementCapped},
                 {A::Available, F::Unknown}};
  // Available and SessionStausUnacceptable have no fail reason of their own and both become
  // Unknown.
  for (const auto& m : mapping) {
    EXPECT_EQ(AdController::AdAvailabilityToFailReason(m.availability), m.reason);
  }
}

TEST_F(AdRewardedTest, OfflineRequestsAlwaysBringTheNotice) {
  network = engine::NetworkReachability::NotReachable;
  // Within the first 120 s of game time, where an interstitial's notice is held back.
  for (int i = 0; i < 2; ++i) {
    // The second round comes straight after the first notice was closed, which shows that the
    // notice is not limited to one showing.
    Request();
    EXPECT_EQ(OpenView(), View::noConnection) << i;
    EXPECT_EQ(heard.back(), Rv(R::Failed, F::NoConnection, Now()));
    // Just longer than the notice's close button delay.
    RunFor(3.1);
    ASSERT_TRUE(Overlay().IsCloseButtonShown());
    Overlay().OnButtonClose();
  }
}

// Developer ads must work with everything against them: no connection, no fill and a time scale of
// 0. The tenth of a second therefore has to run on real time.
TEST_F(AdRewardedTest, SimulatedAdsRewardAfterATenthOfASecondWithTheSoundOnAndOff) {
  AdController::debugYESADS = true;
  network = engine::NetworkReachability::NotReachable;
  ads->rewardedReady = false;
  engine::Time::SetTimeScale(0);
  Request();
  EXPECT_EQ(audio, std::vector<bool>{true});
  RunFor(0.2);
  // Unlike a real ad's final result, this one carries the reason Unknown and the location "None",
  // and no opened or closed result comes before it.
  EXPECT_EQ(Since(),
            std::vector<Heard>{Rv(R::RewardedFinished_GiveReward, F::Unknown, 0.1, "None")});
  EXPECT_EQ(audio, (std::vector<bool>{true, false}));
  // The network was never asked to show anything.
  EXPECT_TRUE(ads->shownRewarded.empty());
  EXPECT_EQ(OpenView(), View::none);
}

// Three rewards at 100, 200 and 300 leave 200 and 300, so the oldest is dropped.
// InterstitialNotBeforeCumulative ends at 300, the clock of the latest reward.
TEST_F(AdRewardedTest, RewardsKeepTheLastTwoTimesOfTheManagersOwnClock) {
  AdStorableData& record = *AdController::persistentAdData();
  for (float clockAt : {100.0f, 200.0f, 300.0f}) {
    // The clock is set by hand and no frame runs before the reward, so the stored times are exact.
    record.TotalPlayTime = clockAt;
    ads->OnRewardGranted.Raise({"Spin_Again", "Reward", 1});
  }
  EXPECT_EQ(record.LastRewardedVideosTotalPlaytime, (std::vector<float>{200, 300}));
  EXPECT_FLOAT_EQ(record.InterstitialNotBeforeCumulative, 300);
}

TEST_F(AdRewardedTest, AnOpenedAdIsTheSessionsStatusUntilItCloses) {
  // A known status to return to: opening the ad replaces it and the close has to put this one
  // back.
  SessionManager::SetSessionStatus(GameSessionStatus::Menu);
  ads->rewardedReady = true;
  Request();
  Play({{Network::Open, 0.5}});
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::RewardedAd);
  Play({{Network::Close, 4}});
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Menu);
  // The last shown placement names results without one; a refused request forgets it.
  ads->OnRewardedLoadFailed.Raise({2, "no fill"});
  EXPECT_EQ(heard.back().location, "Spin_Again");
  ads->rewardedReady = false;
  // Refused for lack of fill, so the remembered placement is cleared and the next load failure
  // reports "None", neither "Spin_Again" nor "Revive".
  controller->ShowRewarded(AdPlacement::Revive);
  ads->OnRewardedLoadFailed.Raise({2, "no fill"});
  EXPECT_EQ(heard.back().location, "None");
}

}  // namespace
}  // namespace game
