/*
 * Waits a set number of frames, then builds the shared context, the state machine and its states
 * in one Update call. Each later Update only passes the frame on to the state machine.
 */
#include "src/foundation/MainController.h"

#include <string>
#include <typeindex>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {
namespace {

std::string FrameText() { return "frame " + std::to_string(engine::Time::FrameCount()); }

}  // namespace

MainController* MainController::Running() {
  // Checked first, so a call made while no engine exists returns null instead of starting a
  // search.
  if (!engine::Engine::Current()) return nullptr;
  return engine::GameObject::FindObjectOfType<MainController>(true);
}

void MainController::Update() {
  if (initialized) {
    stateMachine->Update();
    return;
  }
  // The old count is compared: with a wait of 6, calls 1 to 6 log "1 of 6" to "6 of 6" and the
  // seventh initializes.
  const int32_t before = framesPassed++;
  if (before == waitFramesBeforeInit) {
    Initialize();
  } else {
    engine::Log::Info("[MainController] " + FrameText() + ": waiting (" +
                      std::to_string(framesPassed) + " of " + std::to_string(waitFramesBeforeInit) +
                      ")");
  }
}

void MainController::Initialize() {
  // Set before the work, so an init that ends early is not tried again next frame.
  initialized = true;
  engine::Log::Info("[MainController] " + FrameText() + ": building the state machine");
  stateMachine = std::make_unique<StateMachine>();
  // Must come before the states, which receive the raw pointer.
  if (setup.createShared) shared = setup.createShared();
  std::vector<std::unique_ptr<IState>> states;
  if (setup.createStates) states = setup.createStates(*stateMachine, shared.get());
  if (states.empty()) {
    engine::Log::Error("[MainController] no game states to register; the game cannot start");
    return;
  }
  const IState& head = *states.front();
  // Taken before the loop, which moves the pointers out and leaves front() null.
  const std::type_index first = typeid(head);
  for (auto& state : states) stateMachine->AddState(std::move(state));
  stateMachine->ChangeState(first, false);
  engine::Log::Info("[MainController] " + FrameText() + ": entered " +
                    StateMachine::ClassName(*stateMachine->CurrentState()));
}

}  // namespace game
