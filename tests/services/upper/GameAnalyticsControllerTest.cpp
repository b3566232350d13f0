#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/services/HalvaneController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using testing::FakeAnalytics;
using testing::ServicesFixture;
using Mirror = std::array<std::string, engine::PublisherService::DESIGN_EVENT_TEXTS>;

Mirror MirrorOf(std::vector<std::string> given) {
  Mirror texts;
  for (size_t i = 0; i < given.size(); ++i) texts[i] = given[i];
  return texts;
}

std::vector<std::string> Ids(const FakeAnalytics& analytics) {
  std::vector<std::string> ids;
  for (const auto& event : analytics.designEvents) {
    EXPECT_FALSE(event.value.has_value()) << event.id;
    ids.push_back(event.id);
  }
  return ids;
}

class GameAnalyticsControllerTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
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

TEST_F(GameAnalyticsControllerTest, IdleGameIdsAndMirrors) {
  const struct {
    int seconds;
    int checkpoint;
    int level;
    std::string id;
    Mirror mirror;
  } cases[] = {
      {5, 3, 37, "IdleGame:05_seconds:cp_3", MirrorOf({"IdleGame", "05_seconds", "cp_3", "00037"})},
      {30, 12, 123456, "IdleGame:30_seconds:cp_12",
       MirrorOf({"IdleGame", "30_seconds", "cp_12", "123456"})},
      {120, 0, 1, "IdleGame:120_seconds:cp_0",
       MirrorOf({"IdleGame", "120_seconds", "cp_0", "00001"})},
      {-5, -1, -2, "IdleGame:-05_seconds:cp_-1",
       MirrorOf({"IdleGame", "-05_seconds", "cp_-1", "-00002"})},
  };
  for (const auto& c : cases) {
    analytics->designEvents.clear();
    publisher->designEvents.clear();
    controller->LogIdleGame(c.seconds, c.checkpoint, c.level);
    EXPECT_EQ(Ids(*analytics), std::vector<std::string>{c.id});
    EXPECT_EQ(publisher->designEvents, std::vector<Mirror>{c.mirror}) << c.id;
  }
}

TEST_F(GameAnalyticsControllerTest, InterstitialIdsWithoutLevelGeneratorVariant) {
  controller->LogInterstitialAd(AdPlacement::Int_BallFall, 7, "");
  controller->LogInterstitialAd(AdPlacement::Int_Idle, 7, "Int_Idle");
  EXPECT_EQ(Ids(*analytics),
            (std::vector<std::string>{"InterstitialAd:Placement:Int_BallFall",
                                      "InterstitialAd:Placement:Int_Idle:Int_Idle"}));
  EXPECT_EQ(publisher->designEvents,
            (std::vector<Mirror>{MirrorOf({"InterstitialAd", "Int_BallFall", "00007"}),
                                 MirrorOf({"InterstitialAd", "Int_Idle", "00007"})}));
}

TEST_F(GameAnalyticsControllerTest, LevelGeneratorAddsItsVariantFirst) {
  engine::GameObject::Create("Halvane")->AddComponent<HalvaneController>();
  publisher->config["LevelGenerator"] = 2;
  controller->LogInterstitialAd(AdPlacement::Int_LevelFinish, 40, "");
  controller->LogInterstitialAd(AdPlacement::Int_Idle, 40, "idle");
  EXPECT_EQ(Ids(*analytics), (std::vector<std::string>{
                                 "InterstitialAd:Placement_LevelGenV2:Int_LevelFinish",
                                 "InterstitialAd:Placement:Int_LevelFinish",
                                 "InterstitialAd:Placement_LevelGenV2:Int_Idle:idle",
                                 "InterstitialAd:Placement:Int_Idle:idle",
                             }));
  // The variant is an analytics detail; the publisher gets one mirror per call.
  EXPECT_EQ(publisher->designEvents.size(), 2u);
}

TEST_F(GameAnalyticsControllerTest, MirrorIsDroppedWhilePublisherIsNotReady) {
  publisher->ready = false;
  controller->LogIdleGame(10, 2, 3);
  controller->LogInterstitialAd(AdPlacement::Int_BackHome, 3, "");
  EXPECT_EQ(Ids(*analytics), (std::vector<std::string>{"IdleGame:10_seconds:cp_2",
                                                       "InterstitialAd:Placement:Int_BackHome"}));
  EXPECT_TRUE(publisher->designEvents.empty());

  // Nothing was queued: becoming ready sends only what comes after.
  publisher->ready = true;
  controller->LogIdleGame(11, 2, 3);
  EXPECT_EQ(publisher->designEvents,
            std::vector<Mirror>{MirrorOf({"IdleGame", "11_seconds", "cp_2", "00003"})});
}

}  // namespace
}  // namespace game
