/*
 * Assembles the parts a campaign run touches and stops just short of entering the state, so a test
 * can set the run's fields and call one flow directly. SetUp fills the shared data first, because
 * the state and its lives and checkpoints work through it. A test then acts through lives() and
 * checkpoints() and reads the effect from the purse, the hub, the interface, the log or the sent
 * events. Process-wide switches are put back in TearDown, after the state is gone.
 */
#pragma once

// The campaign run flows over real parts: a started economy, the interface from its template, the
// hub from its template, the ball-view pool, the analytics controller over the fake services, the
// ad manager over the fake network, and level 7 built in code (turned and moved off the origin)
// with checkpoints every 10 units and its finish at 40, the level window's current entry. The
// campaign state is made but not entered: the test puts its run where the case needs it (rolling
// from the start, with the ball the economy selects).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/net/Reachability.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/Economy.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/UserInventory.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/Layers.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StateMachine.h"
#include "src/level/Level.h"
#include "src/level/LevelComponents.h"
#include "src/level/LevelManager.h"
#include "src/level/Spawnpoint.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdResult.h"
#include "src/services/AdViewInfo.h"
#include "src/services/HalvaneController.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/states/CampaignCheckpoints.h"
#include "src/states/CampaignLives.h"
#include "src/states/StateGame.h"
#include "src/ui/UI.h"
#include "tests/services/upper/AnalyticsFixture.h"
#include "tests/ui/InterfaceTemplateComponents.h"

namespace game::testing {

class CampaignFlowsTest : public AnalyticsFixture {
 protected:
  static constexpr int64_t NOW_TICKS = 639087408000000000LL;
  static constexpr int CHECKPOINTS = 3;
  // Differs from the level's number 7, so code that confuses the two gives a visibly wrong result.
  static constexpr int CONTENT_LEVEL = 12;
  static constexpr VantuSphereModels BALL = VantuSphereModels::Melon;
  // Together with TURN this keeps the level off the origin, so a pose left in local axes fails the
  // position checks.
  static inline const engine::Vector3 PLACE{30, 2, -10};

  void SetUp() override {
    AnalyticsFixture::SetUp();
    // The wall clock stands still, so a result that depends on the date is the same on each run.
    engine::WallClock::SetSource([] { return NOW_TICKS; });
    SeasonDetails::currentSeasonDetailsLoaded = true;
    engine::Reachability::SetProbe(
        [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
    Layers::RegisterNames();
    // Templates and component types are registered before LoadInterface and LoadHub, which create
    // their objects from them.
    BallTemplates::Register();
    RegisterInterfaceTemplateComponents();
    // The waiting tickets' template.
    LevelComponents::Register();

    StartEconomy();
    shared.gameAnalyticsController = GameAnalyticsController::Instance();
    AdController::Instance();
    shared.halvaneController =
        engine::GameObject::Create("Halvane")->AddComponent<HalvaneController>();
    LoadInterface();
    LoadHub();
    pool.Init();
    shared.sphereManager = &pool;
    // Asked for after the pool is initialised, and for the same model that the economy has
    // selected.
    shared.currentSphereView = pool.GetSphereView(BALL);
    BuildLevel();

    state = std::make_unique<StateGame>(machine, &shared);
    state->gameType = GameType::Normal;
    state->gameState = StateGameBase::GameState::runInProgress;
    state->currentLevel = level;
    state->currentLevelID = 7;
    // Zero means that no checkpoint has been reached; the real ones are numbered from 1.
    state->currentSpawnpointNumber = 0;
    state->sphereStarted = true;
    state->currentSphere.SetModel(BALL);
    // Lives are settled before the waiting balls and tickets are laid out, because their number
    // decides which kind shows. The purse starts with three, so balls wait.
    state->Lives().CheckLives();
    state->Checkpoints().ResetSpawnpointSpheres();
    Frames(2);
    // Drops the events sent while starting up, so a test sees only what its own calls send.
    ClearSent();
  }

  void TearDown() override {
    // The state goes first, while the economy, interface and hub it works with still exist.
    state.reset();
    AdController::debugYESADS = false;
    DeveloperFlags::Get().multipass = false;
    UI::isLoaded = false;
    engine::Reachability::SetProbe({});
    AnalyticsFixture::TearDown();
  }

  // Writes an inventory to storage and then lets the economy load it, so the purse goes through
  // its normal start. Three lives leave room below the limit of five, and zero tickets mean that a
  // test has to add those it wants to spend.
  void StartEconomy() {
    UserInventory stored;
    stored.spheres = {static_cast<int>(BALL)};
    stored.selectedSphere = static_cast<int>(BALL);
    stored.lives = 3;
    stored.rvTickets = 0;
    stored.lastUnlockedLevel = 7;
    stored.Save();
    ASSERT_TRUE(engine::Prefs::Flush());
    economy.Init();
    shared.economy = &economy;
  }

  void LoadInterface() {
    // The flag is static and may still be set from an earlier test, which would make the check
    // below pass without a load.
    UI::isLoaded = false;
    const engine::GameObject* original = engine::Resources::LoadTemplate(UI::TEMPLATE_PATH);
    ASSERT_NE(original, nullptr);
    engine::GameObject* copy = engine::Instantiate(original);
    copy->SetName(std::string(UI::OBJECT_NAME));
    registry = copy->GetComponent<UI>();
    ASSERT_NE(registry, nullptr);
    registry->Init();
    // Loading finishes over several frames, so the flag is checked only after they have run.
    Frames(10);
    ASSERT_TRUE(UI::isLoaded);
    shared.UI = registry;
  }

  // Standalone mode is switched off before Init, and a frame passes before the hub is activated
  // and opened to input.
  void LoadHub() {
    const engine::GameObject* blueprint = engine::Resources::LoadTemplate(BallTemplates::GAME);
    ASSERT_NE(blueprint, nullptr);
    engine::GameObject* game = engine::Instantiate(blueprint);
    game->SetName("Game");
    hub = game->GetComponent<Gameplay>();
    hub->SetStandaloneMode(false);
    hub->Init();
    Frames(1);
    hub->Activate();
    hub->SetInteractable(true);
    shared.gameplay = hub;
  }

  void BuildLevel() {
    engine::GameObject* root = engine::GameObject::Create("Level 7");
    level = root->AddComponent<Level>();
    level->id = 7;
    level->pointFinish = OrientedPoint({0, 0, 40}, engine::Quat::IDENTITY);
    root->GetTransform()->SetPositionAndRotation(PLACE, TURN);
    // Checkpoints 1, 2 and 3 stand at z = 10, 20 and 30 in the level, which leaves another 10
    // units from the last one to the finish at 40.
    for (int n = 1; n <= CHECKPOINTS; ++n) {
      engine::GameObject* object = engine::GameObject::Create("Spawnpoint " + std::to_string(n));
      object->GetTransform()->SetParent(root->GetTransform(), false);
      object->GetTransform()->SetLocalPosition({0, 0, 10.0f * n});
      auto* spawnpoint = object->AddComponent<Spawnpoint>();
      spawnpoint->spawnpointNumber = n;
      // Given in the level's axes, not relative to the checkpoint's own object. For n = 1 the pose
      // is z = 10 in the level; adding the object's own offset would wrongly make it 20.
      spawnpoint->spawnPoint = OrientedPoint({0, 0.55f, 10.0f * n}, engine::Quat::IDENTITY);
      engine::GameObject* trigger = engine::GameObject::Create("Trigger " + std::to_string(n));
      trigger->GetTransform()->SetParent(object->GetTransform(), false);
      auto* box = trigger->AddComponent<engine::BoxCollider>();
      box->SetIsTrigger(true);
      spawnpoint->triggerCollider = box;
      // Added in number order, so checkpoint n sits at index n - 1, which Trigger and the tests
      // rely on.
      level->spawnpoints.emplace_back(spawnpoint);
    }
    shared.currentLevel = level;

    // The window holds it as its current entry, whose content is level 12's.
    manager = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    manager->Init(nullptr, nullptr);
    manager->currentLevels.emplace();
    manager->currentLevels->emplace_back(7, CONTENT_LEVEL, true);
    // The entry gets the level built above, the same object that the shared data and the state
    // point to.
    manager->currentLevels->back().SetLevel(level);
    manager->currentLevelIndex = 0;
    manager->currentLevelID = 7;
    shared.levelManager = manager;
  }

  // Takes the checkpoint's number, counted from 1; zero or a number above CHECKPOINTS would index
  // outside the list.
  engine::Collider* Trigger(int n) const {
    return level->spawnpoints[static_cast<size_t>(n - 1)]->triggerCollider.Get();
  }
  // A checkpoint's pose in the world, as the level carries it.
  OrientedPoint CheckpointPose(int n) const {
    return level->GetSpawnpointByNumber(n, engine::Space::World);
  }
  static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                         const std::string& what) {
    // Compares by distance with a small tolerance, since turning a pose leaves rounding errors
    // that an exact comparison would reject.
    EXPECT_LT(engine::Vec3::Distance(actual, expected), 1e-3f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
  }

  // The lives button's crossed slots, as shown.
  int CrossedSlots() const {
    int crossed = 0;
    for (const auto& cross : registry->buttonGameSpheres->slotsX) {
      if (cross && cross->GetGameObject()->IsActiveSelf()) ++crossed;
    }
    return crossed;
  }
  // Shown by its owner; the play interface above it is the state's entry's to show.
  bool Visible(const UIItem* item) const {
    // Looks at the item's own active flag, not at its parents, so an item can count as visible
    // while the interface above it is hidden.
    return item && item->isVisible && item->GetGameObject()->IsActiveSelf();
  }
  bool SentStartingWith(const std::string& prefix) const {
    for (const std::string& sent : Ids()) {
      if (sent.starts_with(prefix)) return true;
    }
    return false;
  }
  // The state's rewarded-result handler hears a granted ad.
  void GrantRewarded() {
    AdViewInfo info;
    info.adType = AdType::Rewarded;
    info.result = AdResult::RewardedFinished_GiveReward;
    state->OnRewardedAdResult(info);
  }
  CampaignLives& lives() const { return state->Lives(); }
  CampaignCheckpoints& checkpoints() const { return state->Checkpoints(); }
  bool Sent(const std::string& id) const {
    for (const std::string& sent : Ids()) {
      if (sent == id) return true;
    }
    return false;
  }
  void GameSeconds(float seconds) {
    const float end = engine::Time::GameTime() + seconds;
    // Steps frame by frame until the game clock gets there. The margin avoids an extra frame from
    // rounding, and the cap of 1000 frames ends the loop if game time stands still.
    for (int i = 0; i < 1000 && engine::Time::GameTime() < end - 1e-4f; ++i) Frames(1);
  }

  // A quarter turn about the vertical axis, so the level's forward direction is not the world's.
  static inline const engine::Quaternion TURN = engine::Quat::Euler({0, 90, 0});

  Economy economy;
  SharedData shared;
  UI* registry = nullptr;
  Gameplay* hub = nullptr;
  SphereManager pool;
  Level* level = nullptr;
  LevelManager* manager = nullptr;
  StateMachine machine;
  // Declared after the economy, shared data and machine it refers to, so it would be destroyed
  // before them even without the reset in TearDown.
  std::unique_ptr<StateGame> state;
  // Captures from the moment the fixture is built, so it also holds messages from SetUp.
  engine::LogCapture log;
};

}  // namespace game::testing
