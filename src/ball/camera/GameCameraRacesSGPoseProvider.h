#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// A race seen along +z from further back and higher than the chase view.
class GameCameraRacesSGPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "GameCameraRacesSGPoseProvider";

  float distanceScale = 1.6f;

  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
