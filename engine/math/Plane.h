#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

namespace engine {

// The points p with dot(normal, p) + distance == 0; normal is unit length. Points on the side
// the normal faces have positive distance.
struct Plane {
  Vector3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  Plane() = default;
  // normal is normalised here.
  Plane(const Vector3& normal, float distance);
  Plane(const Vector3& normal, const Vector3& point);
  // The normal is normalize(cross(b - a, c - a)): with +x right, +y up and +z forward, a, b, c
  // run clockwise seen from the side it faces. Collinear points give a zero normal.
  Plane(const Vector3& a, const Vector3& b, const Vector3& c);

  float GetDistanceToPoint(const Vector3& point) const;
  // True on the side the normal faces.
  bool GetSide(const Vector3& point) const;
  Vector3 ClosestPointOnPlane(const Vector3& point) const;
  // True when the ray meets the plane ahead of its origin; enter is then the distance along it.
  // A ray parallel to the plane gives false and enter 0; a plane behind gives false and the
  // negative distance.
  bool Raycast(const Ray& ray, float& enter) const;
  // Same plane, facing the other way.
  void Flip();

  bool operator==(const Plane&) const = default;
};

}  // namespace engine
