#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/services/AdPlacement.h"
#include "src/services/upper/AdController.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using testing::ServicesFixture;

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
  EXPECT_EQ(static_cast<int>(AdPlacement::store_shope_RV), 7);
  EXPECT_EQ(static_cast<int>(AdPlacement::Get_Keys_RV), 4);
  EXPECT_EQ(static_cast<int>(AdPlacement::Int_Idle), 39);
}

TEST(AdPlacement, EveryValueHasItsOwnNameAndOutsideValuesHaveNone) {
  std::set<std::string_view> names;
  for (int value = 0; value <= 48; ++value) {
    const std::string_view name = AdPlacementName(static_cast<AdPlacement>(value));
    EXPECT_FALSE(name.empty()) << value;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 49u);
  EXPECT_TRUE(AdPlacementName(static_cast<AdPlacement>(49)).empty());
  EXPECT_TRUE(AdPlacementName(static_cast<AdPlacement>(-1)).empty());
}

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
        << static_cast<int>(c.result);
    EXPECT_EQ(AdController::RewardedAdResultClosed(c.result), c.rewardedClosed)
        << static_cast<int>(c.result);
  }
}

class AdControllerTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    controller = AdController::Instance();
    controller->InterstitialResultEvent.Add([this](const AdViewInfo& info) {
      EXPECT_FALSE(info.adLocation.has_value());
      EXPECT_EQ(info.adType, AdType::Interstitial);
      EXPECT_EQ(info.adFailReason, AdFailReason::None);
      results.push_back(info.result);
    });
  }
  void TearDown() override {
    AdController::debugYESADS = false;
    ServicesFixture::TearDown();
  }

  AdController* controller = nullptr;
  std::vector<AdResult> results;
};

TEST_F(AdControllerTest, IsOneManagerOnItsOwnObject) {
  EXPECT_EQ(AdController::Instance(), controller);
  ASSERT_NE(engine::GameObject::Find("ADController"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("ADController")->GetComponent<AdController>(), controller);
}

TEST_F(AdControllerTest, InterstitialIsAvailableWhenReadyAndNotCapped) {
  const struct {
    bool debug;
    bool ready;
    bool capped;
    bool expected;
  } cases[] = {
      {false, true, false, true}, {false, false, false, false}, {false, true, true, false},
      {true, false, false, true}, {true, true, true, true},
  };
  for (const auto& c : cases) {
    AdController::debugYESADS = c.debug;
    ads->interstitialReady = c.ready;
    ads->capped.clear();
    if (c.capped) ads->capped.insert("Int_BallFall");
    for (bool ignorePlayTime : {false, true}) {
      EXPECT_EQ(controller->CanShowInterstitial(AdPlacement::Int_BallFall, ignorePlayTime),
                c.expected)
          << c.debug << c.ready << c.capped << ignorePlayTime;
    }
  }
}

TEST_F(AdControllerTest, CappingIsAskedForTheRequestedPlacementOnly) {
  ads->interstitialReady = true;
  ads->capped.insert("Int_LevelFinish");
  EXPECT_TRUE(controller->CanShowInterstitial(AdPlacement::Int_BallFall, false));
  EXPECT_FALSE(controller->CanShowInterstitial(AdPlacement::Int_LevelFinish, false));
}

TEST_F(AdControllerTest, RefusedShowFailsAtOnceWithoutAskingTheNetwork) {
  ads->interstitialReady = false;
  controller->ShowInterstitial(AdPlacement::Int_Idle, true);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
  EXPECT_TRUE(ads->shown.empty());
}

TEST_F(AdControllerTest, ShowsByPlacementNameAndReportsTheNetworkCallbacks) {
  ads->interstitialReady = true;
  controller->ShowInterstitial(AdPlacement::Int_Idle, true);
  EXPECT_EQ(ads->shown, std::vector<std::string>{"Int_Idle"});
  EXPECT_TRUE(results.empty());

  ads->OnInterstitialShowSucceeded.Raise();
  ads->OnInterstitialOpened.Raise();
  ads->OnInterstitialClicked.Raise();
  ads->OnInterstitialClosed.Raise();
  ads->OnInterstitialShowFailed.Raise(engine::AdError{4, "show failed"});
  ads->OnInterstitialReady.Raise();
  ads->OnInterstitialLoadFailed.Raise(engine::AdError{2, "no fill"});
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::WillOpen, AdResult::Opened, AdResult::Clicked,
                                            AdResult::InterstitialFinished, AdResult::Failed,
                                            AdResult::Fetched, AdResult::Failed}));
}

TEST_F(AdControllerTest, SimulatedAdFinishesAfterATenthOfARealSecond) {
  AdController::debugYESADS = true;
  engine::Time::SetTimeScale(0);
  controller->ShowInterstitial(AdPlacement::Int_BallFall, false);
  EXPECT_TRUE(results.empty());
  Frames(5);
  EXPECT_TRUE(results.empty());
  Frames(3);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::InterstitialFinished});
  EXPECT_TRUE(ads->shown.empty());
}

TEST_F(AdControllerTest, LoadsAheadOnlyWhileNoInterstitialIsReady) {
  Seconds(0.9);
  EXPECT_EQ(ads->interstitialLoads, 0);
  Seconds(0.2);
  EXPECT_EQ(ads->interstitialLoads, 1);

  // A close with an ad already waiting asks for nothing.
  ads->interstitialReady = true;
  ads->OnInterstitialClosed.Raise();
  Seconds(6);
  EXPECT_EQ(ads->interstitialLoads, 1);
}

TEST_F(AdControllerTest, FailuresRetryTheLoadOnceAfterTheDelay) {
  Seconds(1.1);
  ASSERT_EQ(ads->interstitialLoads, 1);
  ads->OnInterstitialLoadFailed.Raise(engine::AdError{2, "no fill"});
  Seconds(3);
  // A second failure within the delay replaces the waiting load instead of adding one.
  ads->OnInterstitialShowFailed.Raise(engine::AdError{4, "show failed"});
  Seconds(4.9);
  EXPECT_EQ(ads->interstitialLoads, 1);
  Seconds(0.2);
  EXPECT_EQ(ads->interstitialLoads, 2);
  Seconds(10);
  EXPECT_EQ(ads->interstitialLoads, 2);
}

TEST_F(AdControllerTest, ListensToTheNetworkOnlyWhileEnabled) {
  const auto raiseEveryCallback = [this] {
    ads->OnInterstitialReady.Raise();
    ads->OnInterstitialLoadFailed.Raise(engine::AdError{2, "no fill"});
    ads->OnInterstitialShowSucceeded.Raise();
    ads->OnInterstitialOpened.Raise();
    ads->OnInterstitialClicked.Raise();
    ads->OnInterstitialShowFailed.Raise(engine::AdError{4, "show failed"});
    ads->OnInterstitialClosed.Raise();
  };
  controller->SetEnabled(false);
  raiseEveryCallback();
  EXPECT_TRUE(results.empty());
  // Enabled again, each callback is heard exactly once.
  controller->SetEnabled(true);
  raiseEveryCallback();
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Fetched, AdResult::Failed, AdResult::WillOpen,
                                            AdResult::Opened, AdResult::Clicked, AdResult::Failed,
                                            AdResult::InterstitialFinished}));
}

}  // namespace
}  // namespace game
