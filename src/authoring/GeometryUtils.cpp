/*
 * Measures a point's distance to a ray's line and finds where a ray enters a sphere.
 */
#include "src/authoring/GeometryUtils.h"

#include <cmath>

#include "engine/math/Vec3.h"

namespace game {

// Parallelogram area over base length, so the direction needs no unit length but must not be zero.
float GeometryUtils::GetDistanceToRay(const engine::Vector3& point, const engine::Ray& ray) {
  const engine::Vector3 x1 = ray.GetOrigin();
  const engine::Vector3 x2 = x1 + ray.GetDirection();
  return engine::Vec3::Magnitude(engine::Vec3::Cross(point - x1, point - x2)) /
         engine::Vec3::Magnitude(x2 - x1);
}

// Solves t * t + 2bt + c = 0, which requires a unit direction; t and q are written only on a hit.
bool GeometryUtils::IntersectRaySphere(const engine::Ray& ray, const engine::Vector3& sphereOrigin,
                                       float sphereRadius, float& t, engine::Vector3& q) {
  const engine::Vector3 m = ray.GetOrigin() - sphereOrigin;
  const float b = engine::Vec3::Dot(m, ray.GetDirection());
  const float c = engine::Vec3::Dot(m, m) - sphereRadius * sphereRadius;
  // Outside and moving away.
  if (c > 0.0f && b > 0.0f) return false;
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return false;
  t = -b - std::sqrt(discriminant);
  if (t <= 0.0f) t = 0.0f;
  q = ray.GetOrigin() + t * ray.GetDirection();
  return true;
}

}  // namespace game
