#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// A portal run's finish: the look-at point drifts onto the braking pose, seen along +z.
class GameFinishPortalsCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "GameFinishPortalsCameraPoseProvider";

  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
