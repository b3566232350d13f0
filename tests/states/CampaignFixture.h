#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/effects/EffectComponents.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "src/ball/Gameplay.h"
#include "src/economy/Economy.h"
#include "src/level/Level.h"
#include "src/level/LevelComponents.h"
#include "src/level/LevelManager.h"
#include "src/states/CampaignHooks.h"
#include "src/states/StateGame.h"
#include "tests/states/StartupFixture.h"
#include "tests/support/ServiceEvents.h"
#include "tests/ui/InterfaceTemplateComponents.h"

namespace game::testing {

// The game started with its own hooks over the shipped content and the campaign fixtures
// (tests/fixtures/LevelPrefabs), run to the menu with the window of levels 1 to 4 loaded, and the
// campaign state registered beside the menu. Play() enters it as the menu's start does.
class CampaignFixture : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    engine::EffectComponents::Register();
    engine::Resources::RegisterComponent<engine::Camera>();
    LevelComponents::Register();
    RegisterInterfaceTemplateComponents();
    engine::Resources::SetRoots({std::filesystem::path(VANTU_SOURCE_DIR) / "tests/fixtures",
                                 engine::Resources::BuildRoot(), VANTU_CONTENT_DIR});
    CampaignHooks::Reset();
  }
  void TearDown() override {
    CampaignHooks::Reset();
    StartupFixture::TearDown();
    engine::Resources::ResetRoots();
  }

  // To the menu with the campaign state registered.
  void StartGame() {
    StartEngine();
    controller = StartScene::Build(engine->GetLiveScene());
    controller->SetSetup({
        .createShared = [] { return std::make_shared<SharedData>(); },
        .createStates =
            [](StateMachine& machine, SharedData* shared) {
              std::vector<std::unique_ptr<IState>> states;
              states.push_back(
                  std::make_unique<StateLoading>(machine, shared, LoadingHooks::Game()));
              states.push_back(std::make_unique<StateMenu>(machine, shared));
              states.push_back(std::make_unique<StateGame>(machine, shared));
              return states;
            },
    });
    engine::GameObject::Create("HalvaneController")->AddComponent<HalvaneController>();
    ASSERT_TRUE(RunUntil([this] { return publisher->initializations > 0; }));
    PublisherReady();
    ASSERT_TRUE(RunUntil([this] { return InMenu(); }));
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(Window()->currentLevel(), nullptr) << "the fixtures' level 1 is the current level";
  }

  // Enters the campaign state; false when the machine refused.
  void Play() {
    Machine()->ChangeState<StateGame>();
    ASSERT_EQ(Machine()->CurrentState(), Game());
  }

  // The first touch as the hub reports it, then the frames until the economy's run timer runs.
  void TouchAndRun() {
    Game()->Gameplay_OnSphereStart();
    ASSERT_TRUE(RunUntil(
        [this] { return Game()->gameState == StateGameBase::GameState::runInProgress; }, 10));
  }

  StateGame* Game() const { return Machine()->FindState<StateGame>(); }
  Gameplay* Hub() const { return Shared()->gameplay; }
  Economy* Wallet() const { return Shared()->economy; }
  LevelManager* Window() const { return Shared()->levelManager; }
  UI* Interface() const { return Shared()->UI; }

  std::vector<std::string> DesignEvents() const {
    std::vector<std::string> ids;
    for (const auto& line :
         engine::testing::ServiceEvents(folder.Path(), "analytics", "RecordDesignEvent")) {
      ids.push_back(line["eventId"]);
    }
    return ids;
  }
  std::vector<std::string> Haptics() const {
    std::vector<std::string> patterns;
    for (const auto& line : engine::testing::ServiceEvents(folder.Path(), "haptics", "Play")) {
      patterns.push_back(line["pattern"]);
    }
    return patterns;
  }
};

}  // namespace game::testing
