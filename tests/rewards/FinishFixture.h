#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/resources/Resources.h"
#include "src/economy/UserInventory.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/MediatorManager.h"
#include "src/level/Level.h"
#include "src/rewards/MediatorGameFinish.h"
#include "src/services/HalvaneController.h"
#include "src/ui/ScreenFinish.h"
#include "src/ui/UI.h"
#include "tests/events/RewardedFixture.h"
#include "tests/ui/InterfaceTemplateComponents.h"

namespace game::testing {

// A campaign level's finish as the campaign state starts it: the rewarded world of
// RewardedFixture (ad manager on the manual clock, economy, analytics), the game's own interface
// registry from its template on a 1080x1920 screen, the publisher's controller, the mediator
// manager, and the level being played (its id chosen per test). Finish() creates the flow at the
// gate and remembers when its continuation ran, on the unscaled clock.
class FinishFixture : public RewardedFixture {
 protected:
  void SetUp() override {
    RewardedFixture::SetUp();
    engine::Screen::SetSize(1080, 1920);
    RegisterInterfaceTemplateComponents();
    shared.mediatorManager = MediatorManager::Create();
    // The game's registry in place of the bare one.
    engine::DestroyImmediate(shared.UI->GetGameObject());
    const engine::GameObject* blueprint =
        engine::Resources::LoadTemplate(std::string(UI::TEMPLATE_PATH));
    ASSERT_NE(blueprint, nullptr);
    shared.UI = engine::Instantiate(blueprint)->GetComponent<UI>();
    ASSERT_NE(shared.UI, nullptr);
    shared.UI->Init();
    RunFor(1);
    ASSERT_TRUE(UI::isLoaded) << "the registry settles within a second";
    // A new inventory comes with coins; the tests count from none.
    economy.Debug_GetUserInvetory().coins = 0;
    shared.halvaneController =
        engine::GameObject::Create("HalvaneController")->AddComponent<HalvaneController>();
    level = engine::GameObject::Create("Level")->AddComponent<Level>();
    shared.currentLevel = level;
    MediatorGameFinish::LastFinish().reset();
  }
  void TearDown() override {
    DeveloperFlags::Get().multipass = false;
    UI::isLoaded = false;
    engine::Screen::Reset();
    engine::Resources::ClearCache();
    RewardedFixture::TearDown();
  }

  // The player's inventory before the finish.
  void Hold(int keys, int lives, int rvTickets = 0) {
    UserInventory& inventory = economy.Debug_GetUserInvetory();
    inventory.keys = keys;
    inventory.lives = lives;
    inventory.rvTickets = rvTickets;
  }

  MediatorGameFinish* Finish(int levelID, int coins, int keys) {
    level->id = levelID;
    startedAt = Now();
    flow = MediatorGameFinish::Create(shared, coins, keys, [this] {
      ++continuations;
      continuedAt = Now();
    });
    return flow.Get();
  }
  // Frames until the flow has shown its window (at most 5 s).
  bool RunUntilWindow(const ScreenFinish* screen) {
    const double until = Now() + 5;
    while (Now() < until && !(screen && screen->isVisible)) engine.RunFrame();
    return screen && screen->isVisible;
  }
  bool RunUntilContinued(double seconds = 10) {
    const double until = Now() + seconds;
    while (Now() < until && continuations == 0) engine.RunFrame();
    return continuations > 0;
  }

  ScreenFinish* Normal() const { return shared.UI->screenFinishNormal.Get(); }
  ScreenFinish* Bonus() const { return shared.UI->screenFinishBonus.Get(); }

  Level* level = nullptr;
  engine::Ref<MediatorGameFinish> flow;
  int continuations = 0;
  double startedAt = 0;
  std::optional<double> continuedAt;
};

}  // namespace game::testing
