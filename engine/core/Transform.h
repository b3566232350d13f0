#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
// Euler angles are in degrees, applied about z, then x, then y, and read back in [0, 360).
class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);

  // Local pose.
  const Vector3& GetLocalPosition() const { return localPosition; }
  void SetLocalPosition(const Vector3& value);
  const Quaternion& GetLocalRotation() const { return localRotation; }
  void SetLocalRotation(const Quaternion& value);
  const Vector3& GetLocalScale() const { return localScale; }
  void SetLocalScale(const Vector3& value);
  Vector3 GetLocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  // World pose.
  Vector3 GetPosition() const;
  void SetPosition(const Vector3& value);
  Quaternion GetRotation() const;
  void SetRotation(const Quaternion& value);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  Vector3 GetEulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  Vector3 GetLossyScale() const;

  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  void SetForward(const Vector3& direction);
  void SetUp(const Vector3& direction);
  void SetRight(const Vector3& direction);

  // A value of one global counter taken at this transform's latest change of local pose, scale or
  // parent. A world pose is unchanged since stamp S while neither it nor any ancestor is above S;
  // the physics system uses this to find the objects the game moved.
  uint64_t GetChangeStamp() const { return changeStamp; }
  static uint64_t LatestChangeStamp() { return latestChangeStamp; }

  const Matrix4x4& GetLocalToWorldMatrix() const;
  Matrix4x4 GetWorldToLocalMatrix() const;

  // Points take position, rotation and scale; directions only rotation; vectors rotation and scale.
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0));

  // Hierarchy. Reparenting keeps the world pose unless worldPositionStays is false. A parent from
  // another scene, or one inside this transform's own subtree, is refused with an error.
  Transform* GetParent() const { return parent; }
  bool SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* GetRoot() const;
  int GetChildCount() const { return static_cast<int>(children.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;
  // A child by name or by a path of names separated by '/', inactive children included.
  Transform* Find(std::string_view path) const;
  void DetachChildren();

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  friend GameObject* Instantiate(const GameObject*, Transform*, bool);

  void MarkDirty();
  // Appends a child to the list, no more: the caller links the child's parent.
  void AddChild(Transform* child);
  void RemoveChild(Transform* child);

  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation{1, 0, 0, 0};
  Vector3 localScale{1, 1, 1};
  Transform* parent = nullptr;
  std::vector<Transform*> children;
  // Index among its siblings (or the scene's roots), as last seen: a cache, checked before use.
  mutable int siblingSlot = -1;
  mutable Matrix4x4 localToWorld{1};
  mutable bool dirty = true;
  uint64_t changeStamp = 0;
  static inline uint64_t latestChangeStamp = 0;
};

}  // namespace engine
