#pragma once

#include <string>
#include <string_view>

#include "engine/math/MathTypes.h"

namespace engine {
class Transform;
}

namespace game {

// A place with a heading: spawn poses, level start and finish points, camera poses. A plain value
// with unit scale; the `none` pose stands for "not set".
struct OrientedPoint {
  engine::Vector3 position{0.0f, 0.0f, 0.0f};
  engine::Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
  // Scratch for the transform calls; rebuilt every time, so copies never carry a stale matrix.
  mutable engine::Matrix4x4 _localToWorldMatrix{0.0f};

  // All fields zero (rotation included), like an unset record field; `zero` is the identity pose.
  OrientedPoint() = default;
  OrientedPoint(const engine::Vector3& position, const engine::Quaternion& rotation);
  // The transform's current world position and rotation.
  explicit OrientedPoint(const engine::Transform& transform);
  OrientedPoint(const OrientedPoint& point);
  OrientedPoint& operator=(const OrientedPoint& point);

  static const OrientedPoint& zero();
  static const OrientedPoint& none();
  bool isNone() const;

  engine::Vector3 forward() const;
  engine::Vector3 up() const;
  // Look rotation along the value, keeping the current up as the hint.
  void SetForward(const engine::Vector3& direction);
  // Turns the pose about its forward axis toward the value.
  void SetUp(const engine::Vector3& direction);

  const engine::Matrix4x4& localToWorldMatrix() const;

  engine::Vector3 TransformPoint(const engine::Vector3& point) const;
  engine::Vector3 TransformDirection(const engine::Vector3& direction) const;
  engine::Vector3 InverseTransformPoint(const engine::Vector3& point) const;
  engine::Vector3 InverseTransformDirection(const engine::Vector3& direction) const;
  OrientedPoint TransformOrientedPoint(const OrientedPoint& orientedPoint) const;
  OrientedPoint InverseTransformOrientedPoint(const OrientedPoint& orientedPoint) const;

  // t below 0 gives pointA, above 1 pointB (strict tests); slerp picks spherical over normalised
  // linear blending of the rotations.
  static OrientedPoint Lerp(const OrientedPoint& pointA, const OrientedPoint& pointB, float t,
                            bool slerp);

  // "[OrientedPoint: position=(x, y, z), eulerAngles=(x, y, z)]", two decimals, C locale.
  std::string ToString() const;

  // Developer aid: puts a sphere named `name` at the pose so it can be seen in the running game.
  // It has no collider, so it never disturbs play.
  void Debug_ShowInWorld(std::string_view name) const;
};

}  // namespace game
