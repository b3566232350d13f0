#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// The super-bonus roulette: the look-at point keeps drifting onto the slot on real frame time
// while the game slows to a standstill; the numbers themselves ease on game time and freeze.
class RoulleteCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "RoulleteCameraPoseProvider";

  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
