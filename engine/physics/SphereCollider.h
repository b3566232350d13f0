/*
 * Describes a sphere by a local centre and a radius, and offers both as JSON fields next to the
 * base collider's own.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius grows with the largest scale axis of the transform.
class SphereCollider final : public Collider {
 public:
  const Vector3& GetCenter() const { return center; }
  void SetCenter(const Vector3& value);
  float GetRadius() const { return radius; }
  void SetRadius(float value);

  static constexpr auto Fields() {
    return std::tuple_cat(Collider::Fields(),
                          std::make_tuple(Field("center", &SphereCollider::center),
                                          Field("radius", &SphereCollider::radius)));
  }
  // Covers values read straight into the fields, which bypass SetRadius and its clamp; NaN is
  // refused too.
  bool CheckFields(JsonReadContext& context) const;

 private:
  void BuildShape(detail::ShapeStore& store, const Vector3& scale, bool forceConvex) const override;
  Vector3 GetLocalCenter() const override { return center; }

  Vector3 center{0, 0, 0};
  float radius = 0.5f;
};

}  // namespace engine
