#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// A tournament race's finish: the look-at point drifts onto the braking pose and the camera
// draws far back, still turning with the ball.
class GameFinishRacesCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "GameFinishRacesCameraPoseProvider";

  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
