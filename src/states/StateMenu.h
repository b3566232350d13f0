#pragma once

#include "src/foundation/BaseState.h"

namespace game {

// The home menu's state. Until the menu itself exists, it only logs that it was entered, so a
// run shows when the start-up handed over.
class StateMenu : public BaseState {
 public:
  using BaseState::BaseState;

  void Enter() override;
};

}  // namespace game
