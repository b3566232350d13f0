#pragma once

namespace game {

// Rates per second at which the chase family's current numbers close on their destination.
struct GameCameraLerpFactors {
  float distance = 0;
  float angleHorizontal = 0;
  float angleVertical = 0;
  float verticalOffset = 0;

  bool operator==(const GameCameraLerpFactors&) const = default;
};

}  // namespace game
