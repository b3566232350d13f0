#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

namespace engine {

// Axis-aligned box stored as centre and half size. Edges count as inside.
struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};

  Bounds() = default;
  // size is the full size; extents become half of it.
  Bounds(const Vector3& center, const Vector3& size);

  Vector3 Size() const { return extents * 2.0f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  // Grows the box just enough to hold the point or the other box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  // Adds amount to the size on every axis (half on each side).
  void Expand(float amount);
  void Expand(const Vector3& amount);

  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  // True when the ray meets the box; distance is where it enters, 0 when it starts inside.
  bool IntersectRay(const Ray& ray, float& distance) const;
  // The point of the box nearest to point (point itself when inside).
  Vector3 ClosestPoint(const Vector3& point) const;
  // Squared distance from point to the box; 0 inside.
  float SqrDistance(const Vector3& point) const;

  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
