// The shared context forwards every rewarded button's report to analytics once the analytics
// controller is stored, with the player's last unlocked level, and a context made again replaces
// the earlier one's subscription instead of doubling the reports.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/foundation/SharedData.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/RewardedAdButton.h"
#include "src/ui/UI.h"
#include "src/ui/UIButton.h"
#include "tests/services/upper/AnalyticsFixture.h"

namespace game {
namespace {

class SharedDataRewardedAdsTest : public testing::AnalyticsFixture {
 protected:
  void SetUp() override {
    AnalyticsFixture::SetUp();
    UI::isLoaded = true;
    engine::GameObject* object = engine::GameObject::Create("ButtonRevive");
    object->AddComponent<UIButton>();
    button = object->AddComponent<RewardedAdButton>();
    button->adPlacement = AdPlacement::Revive;
  }
  void TearDown() override {
    UI::isLoaded = false;
    AnalyticsFixture::TearDown();
  }
  // One appearance of the button, reported as the first frame it is usable would report it.
  void Appear() {
    button->GetGameObject()->SetActive(false);
    button->GetGameObject()->SetActive(true);
    button->SetButtonActive(true);
  }
  std::vector<std::string> SkarvelIds() const {
    std::vector<std::string> ids;
    for (const std::string& id : Ids()) {
      if (id.starts_with("SkarvelRV:")) ids.push_back(id);
    }
    return ids;
  }

  RewardedAdButton* button = nullptr;
};

TEST_F(SharedDataRewardedAdsTest, ButtonReportsReachAnalyticsOnceTheControllerIsStored) {
  SharedData shared;
  Appear();
  EXPECT_TRUE(SkarvelIds().empty()) << "nobody listens yet";

  shared.SetGameAnalyticsController(GameAnalyticsController::Instance());
  EXPECT_EQ(shared.gameAnalyticsController, GameAnalyticsController::Instance());
  Appear();
  EXPECT_EQ(SkarvelIds(), (std::vector<std::string>{"SkarvelRV:Placement:Revive:Impression:00000",
                                                    "SkarvelRV:Action:Impression:Revive:00000"}));

  // A second context (a test's, or a restart of the flow) takes the subscription over.
  ClearSent();
  SharedData again;
  again.SetGameAnalyticsController(GameAnalyticsController::Instance());
  Appear();
  EXPECT_EQ(SkarvelIds().size(), 2u) << "one report, not one per context";

  // Without a controller the report is dropped quietly.
  ClearSent();
  again.gameAnalyticsController = nullptr;
  Appear();
  EXPECT_TRUE(SkarvelIds().empty());
}

// The report handler reaches into its context: a context that is gone must leave the buttons,
// or the next report would run on freed memory.
TEST_F(SharedDataRewardedAdsTest, AContextThatIsGoneNoLongerHearsTheButtons) {
  const size_t before = RewardedAdButton::OnRVButtonAction().Count();
  {
    SharedData shared;
    shared.SetGameAnalyticsController(GameAnalyticsController::Instance());
    EXPECT_EQ(RewardedAdButton::OnRVButtonAction().Count(), before + 1);
  }
  EXPECT_EQ(RewardedAdButton::OnRVButtonAction().Count(), before);
  ClearSent();
  Appear();
  EXPECT_TRUE(SkarvelIds().empty());

  // An older context going after a newer one took over leaves the newer one's subscription.
  auto older = std::make_unique<SharedData>();
  older->SetGameAnalyticsController(GameAnalyticsController::Instance());
  SharedData newer;
  newer.SetGameAnalyticsController(GameAnalyticsController::Instance());
  older.reset();
  Appear();
  EXPECT_EQ(SkarvelIds().size(), 2u);
}

}  // namespace
}  // namespace game
