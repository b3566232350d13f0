#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// A fixed close view of the ball for the collection screens, eased onto the ball.
class BallsCollectionCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "BallsCollectionCameraPoseProvider";

  float distance = 4.49f;
  // Degrees.
  float angleVertical = 42.17f;
  float angleHorizontal = 104.41f;
  float verticalOffset = -2.8f;

  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
