/*
 * Measures a curve in world space by rebuilding it from the local points and the object's current
 * pose at each call, so nothing is cached.
 */
#include "engine/core/BezierCurveComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

BezierCurve BezierCurveComponent::WorldCurve() const {
  BezierCurve curve;
  const Transform* pose = GetGameObject() ? GetGameObject()->GetTransform() : nullptr;
  for (const Point& point : points) {
    // Without an object there is no pose, and the local values are used as they are.
    if (!pose) {
      curve.AddPoint({point.position, point.handle1, point.handle2});
      continue;
    }
    // Handles are offsets, so they go through TransformVector and do not pick up the object's
    // position.
    curve.AddPoint({pose->TransformPoint(point.position), pose->TransformVector(point.handle1),
                    pose->TransformVector(point.handle2)});
  }
  curve.SetClosed(closed);
  curve.SetResolution(resolution);
  return curve;
}

float BezierCurveComponent::Length() const { return WorldCurve().Length(); }

Vector3 BezierCurveComponent::GetPointAt(float t) const { return WorldCurve().GetPointAt(t); }

Vector3 BezierCurveComponent::GetPointAt(float t, int steps) const {
  return WorldCurve().GetPointAt(t, steps);
}

}  // namespace engine
