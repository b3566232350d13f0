#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

namespace game {

// Ray helpers for the authoring tools.
class GeometryUtils {
 public:
  // Distance from the point to the infinite line through the ray.
  static float GetDistanceToRay(const engine::Vector3& point, const engine::Ray& ray);
  // First hit of the ray with the sphere: t is the distance along the ray (0 when the origin is
  // inside) and q the hit point. False when the sphere is missed or lies behind the origin.
  static bool IntersectRaySphere(const engine::Ray& ray, const engine::Vector3& sphereOrigin,
                                 float sphereRadius, float& t, engine::Vector3& q);
};

}  // namespace game
