#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// The tournament race start: the camera drops from high above, a quarter turn to one side, onto
// the chase view at rate 1.
class GameStartRacesCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "GameStartRacesCameraPoseProvider";

  void SyncWithGamePoseProvider(const GameCameraPoseProvider& source) override;
  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
