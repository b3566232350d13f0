// The ad manager's results, raised by the scripted network, reach the analytics SDK as ad events
// while the controller is enabled; the results without an ad event of their own send nothing.

#include <gtest/gtest.h>

#include <vector>

#include "src/services/upper/GameAnalyticsController.h"
#include "tests/services/upper/AdsFixture.h"

namespace game {
namespace {

using engine::AnalyticsAdAction;
using engine::AnalyticsAdType;
using testing::FakeAnalytics;

class GameAnalyticsAdEventsTest : public testing::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    controller->Init();
    analyticsController = GameAnalyticsController::Instance();
  }

  GameAnalyticsController* analyticsController = nullptr;
};

TEST_F(GameAnalyticsAdEventsTest, InterstitialResultsBecomeAdEvents) {
  ads->OnInterstitialReady.Raise();
  ads->OnInterstitialOpened.Raise();
  ads->OnInterstitialClicked.Raise();
  ads->OnInterstitialShowFailed.Raise({});
  Frames(2);
  ASSERT_FALSE(heard.empty());
  const std::vector<FakeAnalytics::AdEvent> expected = {
      {AnalyticsAdAction::Shown, AnalyticsAdType::Interstitial, "unknown", ""},
      {AnalyticsAdAction::Clicked, AnalyticsAdType::Interstitial, "unknown", ""},
      {AnalyticsAdAction::ShowFailed, AnalyticsAdType::Interstitial, "unknown", ""},
  };
  EXPECT_EQ(analytics->adEvents, expected);

  analyticsController->SetEnabled(false);
  ads->OnInterstitialOpened.Raise();
  Frames(2);
  EXPECT_EQ(analytics->adEvents, expected);
}

}  // namespace
}  // namespace game
