#pragma once

#include "engine/math/MathTypes.h"

namespace game {

// A profile point placed at one frame.
class Point3D {
 public:
  engine::Vector3 position{0.0f, 0.0f, 0.0f};
  engine::Vector3 normal{0.0f, 0.0f, 0.0f};
  engine::Vector2 uv{0.0f, 0.0f};
  engine::Vector2 fixedUV{0.0f, 0.0f};
  // Chord distance along the placed edge from its first point.
  float lengthwisePosition = 0.0f;
  // Lengthwise position relative to the edge's virtual centre; 0 without one.
  float centerwisePosition = 0.0f;
};

}  // namespace game
