#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// A close three-quarter view of the ball for the garage.
class GarageCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "GarageCameraPoseProvider";

  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
