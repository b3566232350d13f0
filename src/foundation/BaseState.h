#pragma once

#include "src/foundation/IState.h"

namespace game {

class SharedData;
class StateMachine;

// Base of every game state: gives it its machine and the one shared context. Derived states
// override Enter, Exit and Update and call the base version first.
class BaseState : public IState {
 public:
  // Every game state is constructed with exactly these two arguments.
  BaseState(StateMachine& stateMachine, SharedData* shared);

  void Enter() override {}
  void Exit() override {}
  void Update() override {}

 protected:
  StateMachine& stateMachine;
  // The application's one context; set whenever the game's set-up provides one.
  SharedData* shared;
};

}  // namespace game
