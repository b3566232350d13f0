// What a run shows of the ad manager from outside: the start targets "ad:DefaultInterstitial"
// and "ad:DefaultRewardedVideo" and the run-report key "ads".
#include <gtest/gtest.h>

#include <string>

#include "engine/base/LogCapture.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartTargets.h"
#include "src/services/upper/ServicesUpperComponents.h"
#include "tests/services/upper/AdsFixture.h"

namespace game {
namespace {

using testing::AdsFixture;
using Json = RunReport::Value;

// Runs the ad manager on a manual clock against a fake network and checks what a start target or a
// run report shows of it. The target and report registries are static, so both are emptied around
// each test and filled again by the Register call in SetUp. A test passes a target text through
// Start, which parses it, makes it the chosen one and hands it over with the shared data, and then
// lets frames run. The outcome is read from the fake network's lists of shown ads, the results the
// fixture heard, the log or the collected report.
class AdStartTargetTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // Emptied before Register, because clearing afterwards could drop what it has just registered.
    StartTargets::Clear();
    RunReport::Clear();
    ServicesUpperComponents::Register();
    controller->Init();
  }
  void TearDown() override {
    StartTargets::Clear();
    RunReport::Clear();
    AdsFixture::TearDown();
  }
  // A failed ASSERT leaves only this helper, so after a refused text the calling test still runs
  // on with no target chosen.
  void Start(const std::string& text) {
    std::string error;
    auto request = StartTargets::Parse(text, error);
    ASSERT_TRUE(request) << error;
    StartTargets::Choose(*request);
    StartTargets::TakeOver(shared);
  }

  SharedData shared;
};

TEST_F(AdStartTargetTest, OnlyTheTwoTestPlacementsAreTargets) {
  for (const char* accepted : {"ad:DefaultInterstitial", "ad:DefaultRewardedVideo"}) {
    std::string error;
    EXPECT_TRUE(StartTargets::Parse(accepted, error)) << accepted << ": " << error;
  }
  // A bare kind, two placements outside the pair and a wrong letter case. Even the bare "ad" must
  // be answered with the two accepted names.
  for (const char* refused : {"ad", "ad:Spin_Again", "ad:Int_Idle", "ad:defaultinterstitial"}) {
    std::string error;
    EXPECT_FALSE(StartTargets::Parse(refused, error)) << refused;
    EXPECT_NE(error.find("DefaultInterstitial and DefaultRewardedVideo"), std::string::npos)
        << error;
  }
  EXPECT_NE(StartTargets::KnownTargetsText().find("ad:DefaultInterstitial|DefaultRewardedVideo"),
            std::string::npos);
}

TEST_F(AdStartTargetTest, TheRewardedVideoIsAskedForOnceItCanShowAndItsRewardIsLogged) {
  engine::LogCapture log;
  Start("ad:DefaultRewardedVideo");
  // Three seconds without an ad stay inside the ten-second limit, so the request is still waiting
  // when the ad becomes ready.
  RunFor(3);
  EXPECT_TRUE(ads->shownRewarded.empty());
  ads->rewardedReady = true;
  RunFor(1);
  EXPECT_EQ(ads->shownRewarded, std::vector<std::string>{"DefaultRewardedVideo"});
  ads->OnRewardedOpened.Raise();
  ads->OnRewardGranted.Raise({"DefaultRewardedVideo", "Reward", 1});
  ads->OnRewardedClosed.Raise();
  RunFor(1);
  // The fake still reports a ready ad here, so a target that asked again would make this two.
  EXPECT_EQ(ads->shownRewarded.size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "[AdStartTarget] Rewarded RewardedFinished_GiveReward at "
                           "DefaultRewardedVideo: the reward is granted"));
}

TEST_F(AdStartTargetTest, AnAdThatCannotShowWithinTenSecondsIsRefused) {
  Start("ad:DefaultRewardedVideo");
  RunFor(9.9);
  EXPECT_TRUE(heard.empty());
  // 9.9 + 0.2 = 10.1 seconds, just past the limit.
  RunFor(0.2);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].result, AdResult::Failed);
  EXPECT_EQ(heard[0].reason, AdFailReason::NoFill);
  EXPECT_EQ(heard[0].location, "DefaultRewardedVideo");
  // Twice the limit again, to show that the failure is raised once and not on each later frame.
  RunFor(20);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AdStartTargetTest, TheInterstitialIgnoresThePacing) {
  ads->interstitialReady = true;
  // Pacing must still be holding interstitials back here, or the ad shown below would prove
  // nothing.
  ASSERT_GT(controller->playTimeToInterstitial(), 0);
  Start("ad:DefaultInterstitial");
  RunFor(0.1);
  EXPECT_EQ(ads->shown, std::vector<std::string>{"DefaultInterstitial"});
}

TEST_F(AdStartTargetTest, TheReportListsEveryRaisedResultAndTheOverlaysRole) {
  ads->rewardedReady = true;
  ads->OnInterstitialReady.Raise();
  controller->ShowRewarded(AdPlacement::Revive);
  ads->OnRewardedOpened.Raise();
  const Json report = RunReport::Collect()["ads"];
  const Json expected{{"results",
                       {{{"type", "Interstitial"},
                         {"result", "Fetched"},
                         {"location", nullptr},
                         {"failReason", "None"}},
                        {{"type", "Rewarded"},
                         {"result", "Opened"},
                         {"location", "Revive"},
                         {"failReason", "Unknown"}}}},
                      {"overlay", "underAd"}};
  EXPECT_EQ(report, expected) << report.dump(2);

  // Without the manager: nothing raised, no overlay.
  Singles::ResetForTests();
  // Only the singles are reset, so the report section is still registered and must cope with a
  // missing manager.
  EXPECT_EQ(RunReport::Collect()["ads"], (Json{{"results", Json::array()}, {"overlay", nullptr}}));
}

}  // namespace
}  // namespace game
