#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// The level start: the chase view, reached at rate 1 from wherever the hand-over left the camera
// (the menu pose).
class GameStartCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "GameStartCameraPoseProvider";

  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
