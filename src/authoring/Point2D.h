#pragma once

#include "engine/math/MathTypes.h"

namespace game {

// One point of a profile edge. Positions are in units of the frame width plus an offset in
// metres, so one profile serves every width.
class Point2D {
 public:
  engine::Vector2 normal2D{0.0f, 0.0f};
  engine::Vector2 relativePosition{0.0f, 0.0f};
  engine::Vector2 offsetPosition{0.0f, 0.0f};
  engine::Vector2 fixedUV{0.0f, 0.0f};

  Point2D() = default;
  Point2D(float relativeX, float relativeY, float offsetX, float offsetY, float normalX,
          float normalY);
  Point2D(const engine::Vector2& relativePosition, const engine::Vector2& offsetPosition,
          const engine::Vector2& normal2D);
  Point2D(const engine::Vector2& relativePosition, const engine::Vector2& offsetPosition,
          const engine::Vector2& normal2D, const engine::Vector2& fixedUV);

  Point2D Copy() const { return *this; }
  static Point2D Zero() { return Point2D(); }
};

}  // namespace game
