#pragma once

#include "src/foundation/BaseState.h"

namespace game {

// Stands first in the start-up until the loading state exists: it logs when it is entered and
// its first update, so a headless run shows on which frames the flow started.
class StateStartupTrace : public BaseState {
 public:
  using BaseState::BaseState;

  void Enter() override;
  void Exit() override;
  void Update() override;

 private:
  bool updated = false;
};

}  // namespace game
