#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "src/foundation/IState.h"
#include "src/foundation/StateMachine.h"

namespace game {

class SharedData;

// Sits on the start scene's object: lets a few frames pass so the scene settles, then builds the
// state machine and the shared context, registers the game's states, enters the first one and
// from then on drives the current state once per frame.
class MainController : public engine::Component {
 public:
  // What the controller builds on its init frame. The states are registered in the order given
  // and the first one is entered in that same frame.
  struct Setup {
    std::function<std::shared_ptr<SharedData>()> createShared;
    std::function<std::vector<std::unique_ptr<IState>>(StateMachine&, SharedData*)> createStates;
  };

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("waitFramesBeforeInit", &MainController::waitFramesBeforeInit));
  }

  // Both take effect only before the init frame.
  void SetSetup(Setup value) { setup = std::move(value); }
  void SetCreateShared(std::function<std::shared_ptr<SharedData>()> createShared) {
    setup.createShared = std::move(createShared);
  }

  void Update() override;

  // The controller of the running game; none outside a live engine or before the start scene has
  // one.
  static MainController* Running();

  bool IsInitialized() const { return initialized; }
  // None until the init frame.
  StateMachine* GetStateMachine() const { return stateMachine.get(); }
  SharedData* GetShared() const { return shared.get(); }

  int32_t waitFramesBeforeInit = 6;

 private:
  void Initialize();

  Setup setup;
  // Declared before the machine so it outlives the states, which hold it by pointer.
  std::shared_ptr<SharedData> shared;
  std::unique_ptr<StateMachine> stateMachine;
  bool initialized = false;
  int32_t framesPassed = 0;
};

}  // namespace game
