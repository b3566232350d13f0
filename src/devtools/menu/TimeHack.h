#pragma once

#include "engine/core/DateTime.h"

namespace game {

// A clock a developer can set and move by hand. Nothing in the game reads it.
class TimeHack {
 public:
  TimeHack() = delete;

  static void Init(engine::DateTime moment);
  // Moves the clock by whole milliseconds: seconds x 1000, truncated toward zero.
  static void AdvanceTime(double seconds);
  static engine::DateTime SimulatedNow();
  static bool Active();
  static void SetActive(bool value);
};

}  // namespace game
