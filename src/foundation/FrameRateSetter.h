#pragma once

#include "engine/core/Component.h"

namespace game {

// Asks for the game's frame rate once, then removes itself. Vertical sync needs no switch here:
// the game window never waits for it.
class FrameRateSetter : public engine::Component {
 public:
  static constexpr int FRAME_RATE = 60;

  void Awake() override;
};

}  // namespace game
