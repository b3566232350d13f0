#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// The in-level tutorials: further back and a little higher than the chase view, turned where the
// autopilot steers rather than where the ball heads. The guided tutorials tune the scale and the
// added pitch before they switch to it.
class GameTutorialCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "GameTutorialCameraPoseProvider";

  float distanceScale = 2;
  // Degrees.
  float angleVerticalAdd = 10;
  float lerpFactorAngleHorizontal = 10;
  float lerpFactorAngleVertical = 4;
  float lerpFactorDistance = 4;
  float lerpFactorVerticalOffset = 1;

  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
