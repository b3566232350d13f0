#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "src/services/HalvaneController.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using testing::ServicesFixture;

class HalvaneControllerTest : public ServicesFixture {
 protected:
  HalvaneController* CreateController() {
    return engine::GameObject::Create("Halvane")->AddComponent<HalvaneController>();
  }
};

TEST_F(HalvaneControllerTest, WithoutControllerEveryValueIsTheDefault) {
  publisher->config = {{"WeekendEvent", 4}, {"Missions", 2}};
  HalvaneController::DebugSetConfigValue("Missions", 5);
  EXPECT_EQ(HalvaneController::instance(), nullptr);
  EXPECT_EQ(HalvaneController::GetWeekendEvent(), 0);
  EXPECT_EQ(HalvaneController::GetMissions(), 0);
  EXPECT_EQ(HalvaneController::GetConfigValue("Missions", 9), 9);
}

TEST_F(HalvaneControllerTest, InstanceLastsAsLongAsTheComponent) {
  HalvaneController* controller = CreateController();
  EXPECT_EQ(HalvaneController::instance(), controller);
  engine::DestroyImmediate(controller->GetGameObject());
  EXPECT_EQ(HalvaneController::instance(), nullptr);
}

TEST_F(HalvaneControllerTest, EachGetterReadsItsOwnKeyWithDefaultZero) {
  CreateController();
  EXPECT_EQ(HalvaneController::GetWeekendEvent(), 0);
  EXPECT_EQ(HalvaneController::GetLevelGenerator(), 0);
  EXPECT_EQ(HalvaneController::GetMissions(), 0);
  publisher->config = {{"WeekendEvent", 3}, {"LevelGenerator", 2}, {"Missions", 7}};
  EXPECT_EQ(HalvaneController::GetWeekendEvent(), 3);
  EXPECT_EQ(HalvaneController::GetLevelGenerator(), 2);
  EXPECT_EQ(HalvaneController::GetMissions(), 7);
}

TEST_F(HalvaneControllerTest, AsksTheSdkOnEveryRead) {
  CreateController();
  publisher->ready = false;
  publisher->config["LevelGenerator"] = 2;
  EXPECT_EQ(HalvaneController::GetLevelGenerator(), 2);
  publisher->config["LevelGenerator"] = 3;
  EXPECT_EQ(HalvaneController::GetLevelGenerator(), 3);
  EXPECT_EQ(HalvaneController::GetConfigValue("Unknown", -4), -4);
}

TEST_F(HalvaneControllerTest, DeveloperOverrideWinsUntilDeleted) {
  CreateController();
  publisher->config["WeekendEvent"] = 1;
  HalvaneController::DebugSetConfigValue("WeekendEvent", 3);
  EXPECT_EQ(engine::Prefs::GetInt("debugWeekendEvent"), 3);
  EXPECT_EQ(HalvaneController::GetWeekendEvent(), 3);
  publisher->config["WeekendEvent"] = 6;
  EXPECT_EQ(HalvaneController::GetWeekendEvent(), 3);
  // The override of one key leaves the others to the SDK.
  publisher->config["Missions"] = 2;
  EXPECT_EQ(HalvaneController::GetMissions(), 2);

  engine::Prefs::DeleteKey("debugWeekendEvent");
  EXPECT_EQ(HalvaneController::GetWeekendEvent(), 6);
}

TEST_F(HalvaneControllerTest, OverrideOfZeroStillWins) {
  CreateController();
  publisher->config["LevelGenerator"] = 3;
  HalvaneController::DebugSetConfigValue("LevelGenerator", 0);
  EXPECT_EQ(HalvaneController::GetLevelGenerator(), 0);
}

}  // namespace
}  // namespace game
