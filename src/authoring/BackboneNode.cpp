/*
 * Places points and directions from a backbone frame's local space into the space its position is
 * given in, and back, and blends two frames. The four transform calls go through
 * localToWorldMatrix, which rebuilds the matrix from position and rotation each time, so a changed
 * field counts from the next call. That read writes mutable members even on a const node, so
 * threads sharing one node need a lock.
 */
#include "src/authoring/BackboneNode.h"

#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace game {

BackboneNode::BackboneNode(float t, float distanceTo0, float distanceTo1,
                           const engine::Vector3& position, const engine::Quaternion& rotation,
                           float width)
    : t(t),
      distanceTo0(distanceTo0),
      distanceTo1(distanceTo1),
      position(position),
      rotation(rotation),
      width(width) {}

BackboneNode::BackboneNode(const BackboneNode& node)
    : BackboneNode(node.t, node.distanceTo0, node.distanceTo1, node.position, node.rotation,
                   node.width) {}

// The matrix is left out: the target keeps its old one until its next localToWorldMatrix call
// rebuilds it.
BackboneNode& BackboneNode::operator=(const BackboneNode& node) {
  t = node.t;
  distanceTo0 = node.distanceTo0;
  distanceTo1 = node.distanceTo1;
  position = node.position;
  rotation = node.rotation;
  width = node.width;
  return *this;
}

engine::Vector3 BackboneNode::forward() const { return rotation * engine::Vec3::FORWARD; }

engine::Vector3 BackboneNode::up() const { return rotation * engine::Vec3::UP; }

// The reference points at this node's own scratch member, so the next transform call on the node
// overwrites it; copy the matrix to keep it.
const engine::Matrix4x4& BackboneNode::localToWorldMatrix() const {
  using engine::Mathf;
  // All four parts have to be near zero, because identity itself has x, y and z at 0 and differs
  // only in w.
  if (Mathf::Approximately(rotation.x, 0.0f) && Mathf::Approximately(rotation.y, 0.0f) &&
      Mathf::Approximately(rotation.z, 0.0f) && Mathf::Approximately(rotation.w, 0.0f)) {
    rotation = engine::Quat::IDENTITY;
  }
  _localToWorldMatrix = engine::Matrix::TRS(position, rotation, engine::Vec3::ONE);
  return _localToWorldMatrix;
}

engine::Vector3 BackboneNode::TransformPoint(const engine::Vector3& point) const {
  return engine::Matrix::MultiplyPoint3x4(localToWorldMatrix(), point);
}

// Position plays no part here: with identity rotation and position (1, 0, 0), the direction (0, 0,
// 2) stays as it is, while TransformPoint moves the point (0, 0, 2) to (1, 0, 2).
engine::Vector3 BackboneNode::TransformDirection(const engine::Vector3& direction) const {
  return engine::Matrix::MultiplyVector(localToWorldMatrix(), direction);
}

engine::Vector3 BackboneNode::InverseTransformPoint(const engine::Vector3& point) const {
  return engine::Matrix::MultiplyPoint3x4(engine::Matrix::Inverse(localToWorldMatrix()), point);
}

engine::Vector3 BackboneNode::InverseTransformDirection(const engine::Vector3& direction) const {
  return engine::Matrix::MultiplyVector(engine::Matrix::Inverse(localToWorldMatrix()), direction);
}

BackboneNode BackboneNode::Lerp(const BackboneNode& nodeA, const BackboneNode& nodeB, float t) {
  using engine::Mathf;
  if (t < 0.0f) return nodeA;
  if (t > 1.0f) return nodeB;
  // The nodes' own t and distances are blended by the factor too, not measured again along the
  // curve: nodes at t 0.2 and 0.6 with factor 0.5 give 0.4.
  return BackboneNode(Mathf::Lerp(nodeA.t, nodeB.t, t),
                      Mathf::Lerp(nodeA.distanceTo0, nodeB.distanceTo0, t),
                      Mathf::Lerp(nodeA.distanceTo1, nodeB.distanceTo1, t),
                      engine::Vec3::Lerp(nodeA.position, nodeB.position, t),
                      engine::Quat::Lerp(nodeA.rotation, nodeB.rotation, t),
                      Mathf::Lerp(nodeA.width, nodeB.width, t));
}

}  // namespace game
