/*
 * Keeps a plane as a unit normal and an offset, and answers the other queries through the signed
 * distance to a point.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"

namespace engine {

// Only the normal is rescaled, so distance must already be measured along the unit normal.
Plane::Plane(const Vector3& normal, float distance)
    : normal(Vec3::Normalize(normal)), distance(distance) {}

Plane::Plane(const Vector3& normal, const Vector3& point) : normal(Vec3::Normalize(normal)) {
  // Makes the point's own signed distance 0: normal +y through y = 5 stores -5, and a point at y =
  // 7 is then 2 away.
  distance = -Vec3::Dot(this->normal, point);
}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vec3::Normalize(Vec3::Cross(b - a, c - a))) {
  distance = -Vec3::Dot(normal, a);
}

float Plane::GetDistanceToPoint(const Vector3& point) const {
  return Vec3::Dot(normal, point) + distance;
}

bool Plane::GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
  return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  float approach = Vec3::Dot(ray.GetDirection(), normal);
  if (Mathf::Approximately(approach, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  // From height 5 straight down, approach is -1 and enter is 5. An origin on the plane gives 0,
  // which counts as a miss.
  enter = -GetDistanceToPoint(ray.GetOrigin()) / approach;
  return enter > 0.0f;
}

void Plane::Flip() {
  normal = -normal;
  distance = -distance;
}

}  // namespace engine
