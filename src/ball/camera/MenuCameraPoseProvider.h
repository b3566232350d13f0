#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// Behind the menu: a close, low view that sways gently on game time, whatever the ball's heading.
class MenuCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "MenuCameraPoseProvider";

  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
