#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// A finish view that holds its look-at point and drifts far back and up as its rates run down.
// No mode activates it.
class GameFinishCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "GameFinishCameraPoseProvider";

  // The chase provider the parameterless hand-over copies; not set by the game.
  engine::Ref<GameCameraPoseProvider> gamePoseProvider;

  using GameCameraPoseProvider::SyncWithGamePoseProvider;
  // The hand-over from `gamePoseProvider`; nothing without one.
  void SyncWithGamePoseProvider();
  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
