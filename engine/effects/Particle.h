#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {

// One live particle as a particle system hands it out and takes it back. Position and velocity
// are in the system's simulation space (world, or the system's own transform).
struct Particle {
  Vector3 position{0};
  Vector3 velocity{0};
  float remainingLifetime = 0;  // seconds; a particle written back at 0 or below dies
  float startLifetime = 0;
  float startSize = 1;
  Color startColor = Color::WHITE;
  // Given at birth and kept through reads and writes: tells a particle from the others while
  // those before it die, so code can keep its own per-particle state beside the system's.
  uint32_t id = 0;
};

}  // namespace engine
