// The program's one list of template components: after it ran, a template may name the
// components every game library places on objects, and still not what the game makes by code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/economy/DeepLinkingHandler.h"
#include "src/foundation/Localization.h"
#include "src/foundation/MainController.h"
#include "src/services/HalvaneController.h"
#include "src/services/HwCrossPromoInstance.h"
#include "src/services/upper/AdControllerUI.h"
#include "src/ui/SphereSprites.h"
#include "tests/support/TempFolder.h"

namespace vantu {
namespace {

// Registers the game's components with the engine, then checks through small template files which
// type names the loader accepts. Each test writes templates into a temporary content folder and
// loads them by path. That works because SetUp points the static resources root at the folder, and
// TearDown puts the old root back for later tests. The engine is a member, so it exists before
// SetUp and until after TearDown.
class GameComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(folder.Path());
    RegisterGameComponents();
  }
  void TearDown() override {
    // The cache is emptied before the root changes back, so a later test asking for the same path
    // is not served a template from this folder.
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(previousRoot);
  }

  // The name serves as file name and as root object name: "UI" gives Prefabs/UI.object.json, which
  // a test loads as "Prefabs/UI". The components text is pasted unescaped between the array
  // brackets, so it must be JSON objects separated by commas.
  void WriteTemplate(const std::string& name, const std::string& components) {
    folder.Write("Prefabs/" + name + ".object.json", R"({"format": 1, "root": {"name": ")" + name +
                                                         R"(", "components": [)" + components +
                                                         "]}}");
  }

  engine::testing::TempFolder folder;
  std::filesystem::path previousRoot;
  engine::Engine engine;
};

TEST_F(GameComponentsTest, TemplatesNameTheComponentsOfEveryGameLibrary) {
  WriteTemplate("Start", R"({"type": "MainController"}, {"type": "HalvaneController"},
                            {"type": "DeepLinkingHandler"}, {"type": "Localization"})");
  WriteTemplate("PlayerBall", R"({"type": "Gameplay"}, {"type": "VantuTarget"},
                           {"type": "GameInputProcessor"}, {"type": "PhysicalSphere"},
                           {"type": "VantuFallDistanceReset"})");
  WriteTemplate("UI", R"({"type": "SphereSprites"})");
  WriteTemplate("Services", R"({"type": "CrossPromotionView"}, {"type": "HwCrossPromoInstance"},
                               {"type": "AdControllerUI"})");

  engine::GameObject* start = engine::Resources::LoadTemplate("Prefabs/Start");
  ASSERT_NE(start, nullptr);
  EXPECT_NE(start->GetComponent<game::MainController>(), nullptr);
  EXPECT_NE(start->GetComponent<game::HalvaneController>(), nullptr);
  EXPECT_NE(start->GetComponent<game::DeepLinkingHandler>(), nullptr);
  EXPECT_NE(start->GetComponent<game::Localization>(), nullptr);
  engine::GameObject* game = engine::Resources::LoadTemplate("Prefabs/PlayerBall");
  // This also covers the four listed types without a check of their own: a type the loader doesn't
  // know makes it return null for the whole template.
  ASSERT_NE(game, nullptr);
  EXPECT_NE(game->GetComponent<game::PhysicalSphere>(), nullptr);
  engine::GameObject* ui = engine::Resources::LoadTemplate("Prefabs/UI");
  ASSERT_NE(ui, nullptr);
  EXPECT_NE(ui->GetComponent<game::SphereSprites>(), nullptr);
  engine::GameObject* services = engine::Resources::LoadTemplate("Prefabs/Services");
  ASSERT_NE(services, nullptr);
  EXPECT_NE(services->GetComponent<game::HwCrossPromoInstance>(), nullptr);
  EXPECT_NE(services->GetComponent<game::AdControllerUI>(), nullptr);
}

TEST_F(GameComponentsTest, WhatTheGameMakesByCodeIsNoTemplateComponent) {
  WriteTemplate("Opponent", R"({"type": "PhysicalOpponent"})");
  // The capture must exist before the load, or the error it logs would be missed.
  engine::LogCapture log;
  EXPECT_EQ(engine::Resources::LoadTemplate("Prefabs/Opponent"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown component type 'PhysicalOpponent'"));
}

}  // namespace
}  // namespace vantu
