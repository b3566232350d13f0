/*
 * Converts between the stored centre and half size and the min and max corners that the tests work
 * on. Growing to hold a point or box merges corners and hands them to SetMinMax, which restores
 * the stored form. The overlap tests go axis by axis and stop at the first one that rules out a
 * hit.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Vec3.h"

namespace engine {

Bounds::Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  // Extents must be set first because the centre is built from them: min 2 and max 6 give extents
  // 2, then centre 4.
  extents = (max - min) * 0.5f;
  center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) {
  SetMinMax(Vec3::Min(Min(), point), Vec3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(Vec3::Min(Min(), other.Min()), Vec3::Max(Max(), other.Max()));
}

void Bounds::Expand(float amount) { extents += Vector3(amount * 0.5f); }

void Bounds::Expand(const Vector3& amount) { extents += amount * 0.5f; }

bool Bounds::Contains(const Vector3& point) const {
  Vector3 low = Min(), high = Max();
  for (int i = 0; i < 3; ++i) {
    if (point[i] < low[i] || point[i] > high[i]) return false;
  }
  return true;
}

bool Bounds::Intersects(const Bounds& other) const {
  Vector3 low = Min(), high = Max(), otherLow = other.Min(), otherHigh = other.Max();
  for (int i = 0; i < 3; ++i) {
    if (low[i] > otherHigh[i] || high[i] < otherLow[i]) return false;
  }
  return true;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slabs: the ray is inside the box between the latest entry and the earliest exit.
  Vector3 low = Min(), high = Max();
  const Vector3& origin = ray.GetOrigin();
  const Vector3& direction = ray.GetDirection();
  // Starting at 0 ignores whatever lies behind the origin, so a box wholly behind ends with exit
  // below enter.
  float enter = 0.0f;
  float exit = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    // Dividing by a zero component could yield NaN, so a parallel ray only needs its origin
    // between the two faces.
    if (direction[i] == 0.0f) {
      if (origin[i] < low[i] || origin[i] > high[i]) return false;
      continue;
    }
    float inverse = 1.0f / direction[i];
    float t0 = (low[i] - origin[i]) * inverse;
    float t1 = (high[i] - origin[i]) * inverse;
    // With a negative direction the ray reaches the high face first.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  distance = enter;
  return true;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }

float Bounds::SqrDistance(const Vector3& point) const {
  return Vec3::SqrMagnitude(point - ClosestPoint(point));
}

}  // namespace engine
