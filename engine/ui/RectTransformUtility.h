#pragma once

#include <optional>

#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points (pixels from the lower left), rectangle-local points and
// world points. A null camera means an overlay canvas, whose world space is screen pixels.
class RectTransformUtility {
 public:
  // The ray through a screen point: from the camera, or straight into the screen at the point.
  static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
  // Where the ray through the screen point meets the rectangle's plane, in world space; nullopt
  // when the ray runs parallel to it or the plane lies behind the camera.
  static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                   const Vector2& screenPoint,
                                                                   const Camera* camera);
  // The same point in the rectangle's local space (pivot at the origin).
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                   const Vector2& screenPoint,
                                                                   const Camera* camera);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                           const Camera* camera);
};

}  // namespace engine
