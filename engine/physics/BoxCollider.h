#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size in the collider's local axes, scaled by the transform.
class BoxCollider final : public Collider {
 public:
  const Vector3& GetCenter() const { return center; }
  void SetCenter(const Vector3& value);
  const Vector3& GetSize() const { return size; }
  void SetSize(const Vector3& value);

  static constexpr auto Fields() {
    return std::tuple_cat(Collider::Fields(), std::make_tuple(Field("center", &BoxCollider::center),
                                                              Field("size", &BoxCollider::size)));
  }
  // A negative size is refused rather than turned inside out.
  bool CheckFields(JsonReadContext& context) const;

 private:
  void BuildShape(detail::ShapeStore& store, const Vector3& scale, bool forceConvex) const override;
  Vector3 GetLocalCenter() const override { return center; }

  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};
};

}  // namespace engine
