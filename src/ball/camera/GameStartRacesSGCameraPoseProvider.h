#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// A race start seen from straight behind along +z, from twice the chase distance.
class GameStartRacesSGCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "GameStartRacesSGCameraPoseProvider";

  void SyncWithGamePoseProvider(const GameCameraPoseProvider& source) override;
  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
