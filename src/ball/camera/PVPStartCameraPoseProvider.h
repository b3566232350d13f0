#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// Goal-ball play: the chase view aimed past the player's ball at the goal ball, the look-at point
// smoothed onto the player's ball.
class PVPStartCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "PVPStartCameraPoseProvider";

  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
