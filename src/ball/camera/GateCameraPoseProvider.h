#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// Passing a gate that is not the level's finish: the chase view drawn back 2 m, at rate 1.
class GateCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "GateCameraPoseProvider";

  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
