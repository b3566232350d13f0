#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Engine;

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

  // Watch() marks this transform and its ancestors (and, on reparenting, its new ones). A marked
  // transform whose local pose, scale or parent changes is listed once, until TakeMoved() hands
  // it over; descendants that moved with it are not listed. The physics system watches what its
  // colliders and bodies sit on, and visits only what moved.
  void Watch();
  bool IsWatched() const { return watched; }
  // Replaces `moved` with the listed transforms of that engine's objects that still exist.
  static void TakeMoved(const Engine& engine, std::vector<Ref<Transform>>& moved);
  // While one lives, moves are not listed: the watcher writing back what it worked out itself.
  class QuietMoves {
   public:
    QuietMoves() { ++quiet; }
    ~QuietMoves() { --quiet; }
    QuietMoves(const QuietMoves&) = delete;
    QuietMoves& operator=(const QuietMoves&) = delete;
  };

  // The interface marks the transforms it lays out and draws. A change to a marked transform's
  // pose, scale, parent, children or sibling order is counted, so the interface passes run only
  // after something they read changed.
  void TrackForInterface(bool value = true) { interfaceTracked = value; }
  static uint64_t InterfaceChangeCount() { return interfaceChanges; }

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
  void MarkTreeDirty();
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
  bool watched = false;
  bool listed = false;
  bool interfaceTracked = false;
  static inline int quiet = 0;
  static inline uint64_t interfaceChanges = 0;
};

}  // namespace engine
