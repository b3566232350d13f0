#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// The level's finish gate: the look-at point drifts toward 10 m behind the pose the ball brakes
// onto while the camera looks along +z from a little further and higher, bobbing on game time.
class GateFinishCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "GateFinishCameraPoseProvider";

  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
