#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "SourceDir.h"
#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/PublisherService.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "src/foundation/IState.h"
#include "src/foundation/MainController.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/foundation/StartTargets.h"
#include "src/foundation/StateMachine.h"
#include "src/states/GameStates.h"
#include "src/states/StateMenu.h"

namespace game::testing {

// The game started in this process as the program starts it headless, over the shipped content
// with the campaign fixtures (tests/fixtures/LevelPrefabs) beside it and a store of its own in
// the given folder: the program's components, the stand-ins' services (the publisher's SDK one
// the caller makes, when it makes one), and the start scene with the loading and menu states and
// whatever states the caller adds (stand-ins for the places the menu is entered from). The window
// of levels is laid out around the last unlocked level, as a plain run lays it out.
class GameRun {
 public:
  // 2026-03-10 12:00 UTC: no season is open.
  static constexpr int64_t NOW_TICKS = 639087408000000000LL;
  using AddStates =
      std::function<void(StateMachine&, SharedData*, std::vector<std::unique_ptr<IState>>&)>;

  explicit GameRun(std::filesystem::path folder) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
    engine::DataFolder::Set(this->folder);
    engine::WallClock::SetSource([] { return NOW_TICKS; });
    // The fixtures first: the first root holding a file wins.
    engine::Resources::SetRoots({std::filesystem::path(VANTU_SOURCE_DIR) / "tests/fixtures",
                                 std::filesystem::path(VANTU_CONTENT_DIR)});
    engine::Resources::ClearCache();
    vantu::RegisterGame();
    StartTargets::Clear();
    GameStates::Register();
    Singles::ResetForTests();
    engine::Prefs::Open(this->folder / "prefs.db");
  }

  ~GameRun() {
    engine.reset();
    Singles::ResetForTests();
    engine::Resources::ClearCache();
    engine::Resources::ResetRoots();
    engine::Prefs::Close();
    engine::DataFolder::Reset();
    engine::WallClock::Reset();
  }

  // Builds the start scene with the menu given these hooks and the caller's extra states, and
  // runs until the menu is current (or until the condition given holds); false when it never
  // did.
  bool StartToMenu(MenuHooks hooks = {}, AddStates addStates = {},
                   std::function<bool()> until = {}) {
    engine.emplace();
    engine->GetOrAddSystem<engine::InputSystem>();
    engine->GetOrAddSystem<engine::PhysicsSystem>();
    auto& services = engine->GetOrAddSystem<engine::PlatformServices>();
    if (makePublisher) services.SetPublisher(makePublisher());
    if (makeAnalytics) services.SetAnalytics(makeAnalytics());
    controller = GameStates::BuildStartScene(engine->GetLiveScene());
    controller->SetSetup({
        .createShared = [] { return std::make_shared<SharedData>(); },
        .createStates =
            [hooks = std::move(hooks), addStates = std::move(addStates)](StateMachine& machine,
                                                                         SharedData* shared) {
              // The game's states, the menu given the caller's hooks.
              std::vector<std::unique_ptr<IState>> states =
                  GameStates::Setup().createStates(machine, shared);
              std::erase_if(states, [](const std::unique_ptr<IState>& state) {
                return dynamic_cast<const StateMenu*>(state.get()) != nullptr;
              });
              states.push_back(std::make_unique<StateMenu>(machine, shared, hooks));
              if (addStates) addStates(machine, shared, states);
              return states;
            },
    });
    if (until) return RunUntil(until);
    return RunUntil([this] { return InMenu(); });
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
  }
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      engine->RunFrame();
    }
    return condition();
  }

  StateMachine& Machine() const { return *controller->GetStateMachine(); }
  SharedData& Shared() const { return *controller->GetShared(); }
  StateMenu& Menu() const { return *Machine().FindState<StateMenu>(); }
  // The machine exists and a state of that class is current.
  template <class T>
  bool InState() const {
    const StateMachine* machine = controller->GetStateMachine();
    return machine && machine->CurrentState() && machine->CurrentState() == machine->FindState<T>();
  }
  bool InMenu() const { return InState<StateMenu>(); }

  std::filesystem::path folder;
  std::optional<engine::Engine> engine;
  MainController* controller = nullptr;
  std::function<std::unique_ptr<engine::PublisherService>()> makePublisher;
  std::function<std::unique_ptr<engine::AnalyticsService>()> makeAnalytics;
};

}  // namespace game::testing
