#pragma once

#include <cstdint>

namespace engine {

// Axes of a rigid body that the simulation holds still, in world space.
enum RigidbodyConstraints : uint32_t {
  FREEZE_NONE = 0,
  FREEZE_POSITION_X = 1u << 1,
  FREEZE_POSITION_Y = 1u << 2,
  FREEZE_POSITION_Z = 1u << 3,
  FREEZE_ROTATION_X = 1u << 4,
  FREEZE_ROTATION_Y = 1u << 5,
  FREEZE_ROTATION_Z = 1u << 6,
  FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z,
  FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z,
  FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION,
};

}  // namespace engine
