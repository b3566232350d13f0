#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along local x, y or z (direction 0, 1, 2). The height includes both caps, so a
// height of at most twice the radius gives a sphere. The radius grows with the larger scale of
// the two other axes, the height with the scale along the direction.
class CapsuleCollider final : public Collider {
 public:
  const Vector3& GetCenter() const { return center; }
  void SetCenter(const Vector3& value);
  float GetRadius() const { return radius; }
  void SetRadius(float value);
  float GetHeight() const { return height; }
  void SetHeight(float value);
  int GetDirection() const { return direction; }
  // Values other than 0, 1, 2 are refused with an error.
  void SetDirection(int value);

  static constexpr auto Fields() {
    return std::tuple_cat(Collider::Fields(),
                          std::make_tuple(Field("center", &CapsuleCollider::center),
                                          Field("radius", &CapsuleCollider::radius),
                                          Field("height", &CapsuleCollider::height),
                                          Field("direction", &CapsuleCollider::direction)));
  }
  bool CheckFields(JsonReadContext& context) const;

 private:
  void BuildShape(detail::ShapeStore& store, const Vector3& scale, bool forceConvex) const override;
  Vector3 GetLocalCenter() const override { return center; }

  Vector3 center{0, 0, 0};
  float radius = 0.5f;
  float height = 2;
  int direction = 1;
};

}  // namespace engine
