/*
 * Builds, tests and maps points on a corner-and-size rectangle through its edge accessors. The two
 * normalising functions undo each other for points within a rectangle of non-zero size.
 */
#include "engine/math/Rect.h"

#include "engine/math/Mathf.h"

namespace engine {

// Corners (2, 1) and (5, 3) give x 2, y 1, width 3 and height 2.
Rect Rect::MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
  return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

bool Rect::Contains(const Vector2& point) const {
  return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
  return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
         other.YMin() < YMax();
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, const Vector2& normalized) {
  return Vector2(Mathf::Lerp(rect.XMin(), rect.XMax(), normalized.x),
                 Mathf::Lerp(rect.YMin(), rect.YMax(), normalized.y));
}

Vector2 Rect::PointToNormalized(const Rect& rect, const Vector2& point) {
  return Vector2(Mathf::InverseLerp(rect.XMin(), rect.XMax(), point.x),
                 Mathf::InverseLerp(rect.YMin(), rect.YMax(), point.y));
}

}  // namespace engine
