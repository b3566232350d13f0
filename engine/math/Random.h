#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"

namespace engine {

// The whole state of the global generator; copy it to replay the same draws later.
struct RandomState {
  uint32_t s0 = 0;
  uint32_t s1 = 0;
  uint32_t s2 = 0;
  uint32_t s3 = 0;

  bool operator==(const RandomState&) const = default;
};

// The game's one global random generator: xorshift128, deterministic for a given seed or saved
// state. Until InitState is called the state is the one InitState(0) gives; when to seed, and
// from what, is the application's choice. Main thread only.
class Random {
 public:
  static void InitState(int seed);
  static RandomState GetState();
  // An all-zero state would only ever draw zeros; it is refused with an error line.
  static bool SetState(const RandomState& state);

  // [min, max) for min < max, (max, min] for min > max, min when they are equal.
  static int Range(int min, int max);
  // Between min and max with both ends included, in either order.
  static float Range(float min, float max);
  // [0, 1], both ends included.
  static float Value();

  // Uniform over the disc / ball of radius 1, and over the sphere's surface.
  static Vector2 InsideUnitCircle();
  static Vector3 InsideUnitSphere();
  static Vector3 OnUnitSphere();
  // Uniform unit quaternions. Rotation rejection-samples the 4D ball (a varying number of draws);
  // RotationUniform always takes three draws.
  static Quaternion Rotation();
  static Quaternion RotationUniform();

 private:
  static uint32_t NextUInt();
};

}  // namespace engine
