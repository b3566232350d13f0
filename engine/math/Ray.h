#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// Half-line from origin along a unit direction (normalised on the way in; a zero direction stays
// zero).
class Ray {
 public:
  Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction);

  const Vector3& GetOrigin() const { return origin; }
  void SetOrigin(const Vector3& value) { origin = value; }
  const Vector3& GetDirection() const { return direction; }
  void SetDirection(const Vector3& value);

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

 private:
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
