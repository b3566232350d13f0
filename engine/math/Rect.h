#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// 2D rectangle from its minimum corner (x, y) and size. Contains takes the minimum edges as
// inside and the maximum edges as outside, so rectangles that tile do not share points.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}
  static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax);

  float XMin() const { return x; }
  float XMax() const { return x + width; }
  float YMin() const { return y; }
  float YMax() const { return y + height; }
  Vector2 Center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }
  Vector2 Size() const { return Vector2(width, height); }

  bool Contains(const Vector2& point) const;
  // True when the interiors overlap; touching edges do not count.
  bool Overlaps(const Rect& other) const;

  // (0, 0) is the minimum corner and (1, 1) the maximum; coordinates are clamped to [0, 1].
  static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized);
  static Vector2 PointToNormalized(const Rect& rect, const Vector2& point);

  bool operator==(const Rect&) const = default;
};

}  // namespace engine
