#pragma once

#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"

namespace game {

// One frame of a backbone: local +z is the tangent, +y the up, +x the side.
class BackboneNode {
 public:
  float t = 0.0f;
  float distanceTo0 = 0.0f;
  float distanceTo1 = 0.0f;
  engine::Vector3 position{0.0f, 0.0f, 0.0f};
  // Mutable because reading the matrix repairs an unset (all-zero) rotation in place.
  mutable engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float width = 0.0f;
  // Scratch for the transform calls; rebuilt on every read, so copies never carry it.
  mutable engine::Matrix4x4 _localToWorldMatrix{1.0f};

  BackboneNode() = default;
  BackboneNode(float t, float distanceTo0, float distanceTo1, const engine::Vector3& position,
               const engine::Quaternion& rotation, float width);
  BackboneNode(const BackboneNode& node);
  BackboneNode& operator=(const BackboneNode& node);

  engine::Vector3 forward() const;
  engine::Vector3 up() const;
  // An all-zero rotation (an unset record) becomes identity, and stays so for forward and up.
  const engine::Matrix4x4& localToWorldMatrix() const;

  engine::Vector3 TransformPoint(const engine::Vector3& point) const;
  engine::Vector3 TransformDirection(const engine::Vector3& direction) const;
  engine::Vector3 InverseTransformPoint(const engine::Vector3& point) const;
  engine::Vector3 InverseTransformDirection(const engine::Vector3& direction) const;

  // t below 0 copies nodeA, above 1 nodeB; rotations blend normalised-linearly.
  static BackboneNode Lerp(const BackboneNode& nodeA, const BackboneNode& nodeB, float t);

  static auto Fields() {
    return std::tuple{engine::Field("t", &BackboneNode::t),
                      engine::Field("distanceTo0", &BackboneNode::distanceTo0),
                      engine::Field("distanceTo1", &BackboneNode::distanceTo1),
                      engine::Field("position", &BackboneNode::position),
                      engine::Field("rotation", &BackboneNode::rotation),
                      engine::Field("width", &BackboneNode::width)};
  }
};

}  // namespace game
