#pragma once

#include <cstdint>
#include <string>

namespace game {

// Which sounds a level sound emitter gets from the sound controller, and the name of its sound
// set. Levels store the values: never renumber.
enum class SoundEmitterType : int32_t {
  PushBox = 0,
  MovingPlatform = 1,
  PushBall = 2,
  Trampoline = 3,
  SpawnerBox = 4,
  SpawnerBall = 5,
  SpawnerProjectile = 6,
  PushSmallBox = 7
};

// The member's name ("PushBox" ...); the decimal value for a number that names no member.
std::string SoundEmitterTypeName(SoundEmitterType type);

}  // namespace game
