/*
 * Stores each object's pose relative to its parent and derives world values from it on demand.
 * Setters change the local pose and call MarkDirty, which invalidates the cached matrices of the
 * whole subtree; GetLocalToWorldMatrix rebuilds them when next read. World setters convert through
 * the parent and end in the local ones, so change counting and move listing happen in one place.
 * SetParent and SetSiblingIndex rearrange the tree and tell the scene that its order changed. The
 * move list, the quiet counter and the interface counter are shared by all transforms.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quat.h"

namespace engine {

// Copies the local pose only. Parent, children and the watch, list and interface marks start at
// their defaults, so the copy is unlinked, and dirty starts true so its matrix is built on first
// read.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition(other.localPosition),
      localRotation(other.localRotation),
      localScale(other.localScale) {}

namespace {
std::vector<Ref<Transform>>& MovedList() {
  // One list for all engines; TakeMoved picks out the entries of the engine that asks.
  static std::vector<Ref<Transform>> list;
  return list;
}
}  // namespace

void Transform::MarkDirty() {
  // Listing is tested apart from MarkTreeDirty, which returns early on a dirty transform: one
  // already dirty through its parent must still be listed when it moves itself. The listed flag
  // keeps it from entering twice.
  if (watched && !listed && quiet == 0) {
    listed = true;
    MovedList().emplace_back(this);
  }
  MarkTreeDirty();
}

void Transform::MarkTreeDirty() {
  if (dirty) return;  // descendants of a dirty transform are dirty already
  // Set before descending, and undone only by GetLocalToWorldMatrix, which refreshes the parent
  // first. That keeps a clean transform from sitting below a dirty one, which the early return
  // relies on.
  dirty = true;
  for (Transform* child : children) child->MarkTreeDirty();
}

void Transform::Watch() {
  // Ancestors of a watched transform are watched already.
  for (Transform* t = this; t && !t->watched; t = t->parent) t->watched = true;
}

void Transform::TakeMoved(const Engine& engine, std::vector<Ref<Transform>>& moved) {
  moved.clear();
  std::vector<Ref<Transform>>& list = MovedList();
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Transform* t = list[i].Get();
    // The object is gone, so its entry is dropped: neither handed over nor kept.
    if (!t) continue;
    if (t->GetGameObject()->GetScene()->GetEngine() == &engine) {
      // Lets the next move list it again.
      t->listed = false;
      moved.push_back(std::move(list[i]));
    } else {
      // Entries of other engines slide down over the gaps. With [A of this engine, a dead one, B
      // of another], A is handed over, B moves to slot 0 and the resize leaves one entry.
      if (kept != i) list[kept] = std::move(list[i]);
      ++kept;
    }
  }
  list.resize(kept);
}

void Transform::SetLocalPosition(const Vector3& value) {
  // Counts real changes only, while MarkDirty runs even for an equal value, so a watched transform
  // is listed in both cases.
  if (interfaceTracked && value != localPosition) ++interfaceChanges;
  localPosition = value;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& value) {
  // Normalized before the comparison, so a scaled version of the current rotation need not count
  // as a change, and repeated products do not drift away from unit length.
  Quaternion normalized = glm::normalize(value);
  if (interfaceTracked && normalized != localRotation) ++interfaceChanges;
  localRotation = normalized;
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
  if (interfaceTracked && value != localScale) ++interfaceChanges;
  localScale = value;
  MarkDirty();
}

Vector3 Transform::GetLocalEulerAngles() const { return Quat::EulerAngles(localRotation); }

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  SetLocalRotation(Quat::Euler(degrees));
}

const Matrix4x4& Transform::GetLocalToWorldMatrix() const {
  if (dirty) {
    Matrix4x4 local = Matrix::TRS(localPosition, localRotation, localScale);
    // Recurses upward only as far as matrices are dirty; a clean parent returns its cached one at
    // once.
    localToWorld = parent ? parent->GetLocalToWorldMatrix() * local : local;
    dirty = false;
  }
  return localToWorld;
}

Matrix4x4 Transform::GetWorldToLocalMatrix() const { return glm::inverse(GetLocalToWorldMatrix()); }

// The fourth column is the translation: a child at local x 2 under an unrotated, unscaled root at
// x 10 reads 12.
Vector3 Transform::GetPosition() const { return Vector3(GetLocalToWorldMatrix()[3]); }

void Transform::SetPosition(const Vector3& value) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::GetRotation() const {
  // Multiplied up from the quaternions on each call rather than taken from the matrix, so scale
  // cannot distort it.
  return parent ? parent->GetRotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& value) {
  // World rotation is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * value : value);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::GetEulerAngles() const { return Quat::EulerAngles(GetRotation()); }

void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }

Vector3 Transform::GetLossyScale() const {
  Vector3 scale = localScale;
  // Per-axis product that ignores rotation between levels, hence only approximate when a rotated
  // child sits under a non-uniform scale.
  for (Transform* p = parent; p; p = p->parent) scale *= p->localScale;
  return scale;
}

Vector3 Transform::Forward() const { return GetRotation() * Vector3(0, 0, 1); }
Vector3 Transform::Right() const { return GetRotation() * Vector3(1, 0, 0); }
Vector3 Transform::Up() const { return GetRotation() * Vector3(0, 1, 0); }

void Transform::SetForward(const Vector3& direction) {
  SetRotation(Quat::LookRotation(direction, Vector3(0, 1, 0)));
}

void Transform::SetUp(const Vector3& direction) {
  // The turn is measured from the world axis, not from the current up, so the previous rotation is
  // replaced entirely.
  SetRotation(Quat::FromToRotation(Vector3(0, 1, 0), direction));
}

void Transform::SetRight(const Vector3& direction) {
  SetRotation(Quat::FromToRotation(Vector3(1, 0, 0), direction));
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return Matrix::MultiplyPoint3x4(GetLocalToWorldMatrix(), point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return Matrix::MultiplyPoint3x4(GetWorldToLocalMatrix(), point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
  return GetRotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return glm::inverse(GetRotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  return Matrix::MultiplyVector(GetLocalToWorldMatrix(), vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return Matrix::MultiplyVector(GetWorldToLocalMatrix(), vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  if (relativeTo == Space::World) {
    SetPosition(GetPosition() + translation);
  } else {
    // The offset is rotated but not scaled: moving by 1 along z covers one world unit even on an
    // object scaled by 2.
    SetPosition(GetPosition() + TransformDirection(translation));
  }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  Quaternion delta = Quat::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation * delta);
  } else {
    Quaternion world = GetRotation();
    // The product reduces to delta * world, a turn about the world axes.
    SetRotation(world * (glm::inverse(world) * delta * world));
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation * Quat::AngleAxis(degrees, axis));
  } else {
    SetRotation(Quat::AngleAxis(degrees, axis) * GetRotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  // The offset from the pivot is turned, then the object by the same rotation. With the pivot at x
  // 1 and the object at x 3, 180 degrees about y gives 1 + (-2) = -1.
  SetPosition(point + q * (GetPosition() - point));
  SetRotation(q * GetRotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 forward = worldPosition - GetPosition();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (glm::dot(forward, forward) < 1e-12f) return;
  SetRotation(Quat::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
  LookAt(target.GetPosition(), worldUp);
}

// Hierarchy.

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* go = GetGameObject();
  if (go->destroyed || (newParent && newParent->GetGameObject()->destroyed)) {
    Log::Error("[Transform] cannot reparent a destroyed object");
    return false;
  }
  // Nothing to relink: sibling order, pose and counters stay untouched.
  if (newParent == parent) return true;
  if (newParent) {
    if (newParent->GetGameObject()->GetScene() != go->GetScene()) {
      Log::Error("[Transform] cannot parent '" + go->GetName() + "' to an object of another scene");
      return false;
    }
    // A cycle would leave the walks up the parent chain, such as GetRoot, without an end.
    if (newParent == this || newParent->IsChildOf(this)) {
      Log::Error("[Transform] cannot parent '" + go->GetName() + "' inside its own subtree");
      return false;
    }
  }
  // Read before relinking, since afterwards these getters would go through the new parent.
  Vector3 position = GetPosition();
  Quaternion rotation = GetRotation();
  Vector3 scale = GetLossyScale();
  bool wasActive = go->IsActiveInHierarchy();

  // A linked transform is in exactly one list, its parent's children or the scene's roots, so it
  // leaves one before it joins the other.
  if (parent) {
    parent->RemoveChild(this);
  } else {
    go->GetScene()->RemoveRoot(go);
  }
  parent = newParent;
  if (parent) {
    parent->AddChild(this);
    // Restores the rule that ancestors of a watched transform are watched, on which Watch relies
    // to stop early.
    if (watched) parent->Watch();
  } else {
    go->GetScene()->AddRoot(go);
  }
  go->GetScene()->OrderChanged();
  // Needed even when the local pose is kept, because the world matrix now depends on another
  // parent.
  MarkDirty();
  if (worldPositionStays) {
    SetPositionAndRotation(position, rotation);
    Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3(1, 1, 1);
    // A parent scale of nearly 0 is replaced by 1 to avoid dividing by zero. World scale 2 under a
    // parent of 4 gives local 0.5; under a parent of 0 it stays 2.
    auto safe = [](float s) { return std::abs(s) < 1e-12f ? 1.0f : s; };
    SetLocalScale(Vector3(scale.x / safe(parentScale.x), scale.y / safe(parentScale.y),
                          scale.z / safe(parentScale.z)));
  }
  go->UpdateActiveInHierarchy();
  // The engine gets the active state from before the move along with the already updated object.
  if (go->GetScene()->IsLive()) go->GetScene()->GetEngine()->ActivationChanged(*go, wasActive);
  return true;
}

void Transform::AddChild(Transform* child) {
  if (interfaceTracked || child->interfaceTracked) ++interfaceChanges;
  children.push_back(child);
  child->siblingSlot = static_cast<int>(children.size()) - 1;
}

void Transform::RemoveChild(Transform* child) {
  if (interfaceTracked || child->interfaceTracked) ++interfaceChanges;
  // Later siblings shift down and their cached slots go stale until GetSiblingIndex renumbers
  // them. The child's parent pointer is left to the caller.
  std::erase(children, child);
}

Transform* Transform::GetRoot() const {
  const Transform* t = this;
  while (t->parent) t = t->parent;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children.size())) {
    Log::Error("[Transform] child index " + std::to_string(index) + " out of range on '" +
               GetName() + "'");
    return nullptr;
  }
  return children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent) return GetGameObject()->GetScene()->RootIndex(GetGameObject());
  // The slot is a cache: checked before it is trusted, and all siblings are renumbered when it
  // misses, so a run of lookups after a change costs one pass.
  const std::vector<Transform*>& siblings = parent->children;
  if (siblingSlot >= 0 && siblingSlot < static_cast<int>(siblings.size()) &&
      siblings[static_cast<size_t>(siblingSlot)] == this) {
    return siblingSlot;
  }
  // Stays at the sibling count if this transform is not in the list. After A leaves [A, B, C], B
  // still has slot 1, which now holds C, so the pass sets B to 0 and C to 1.
  int found = static_cast<int>(siblings.size());
  for (size_t i = 0; i < siblings.size(); ++i) {
    siblings[i]->siblingSlot = static_cast<int>(i);
    if (siblings[i] == this) found = static_cast<int>(i);
  }
  return found;
}

void Transform::SetSiblingIndex(int index) {
  auto place = [index](auto& list, auto* item) {
    // Removed first, so the index refers to the final list: moving A to 1 in [A, B, C] gives [B,
    // A, C].
    std::erase(list, item);
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
  };
  if (interfaceTracked) ++interfaceChanges;
  if (parent) {
    place(parent->children, this);
  } else {
    place(GetGameObject()->GetScene()->roots, GetGameObject());
  }
  GetGameObject()->GetScene()->OrderChanged();
}

// Far larger than a real sibling count, so the clamp turns it into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
  // Starts at this transform, so it counts as its own child; a null argument gives false.
  for (const Transform* t = this; t; t = t->parent) {
    if (t == other) return true;
  }
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children) {
      // The first child of that name is taken for good: if the rest of the path fails below it, a
      // later sibling with the same name is not tried.
      if (child->GetGameObject()->GetName() == segment) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // An empty path never leaves this transform and gives null. A trailing slash is harmless: "a/"
  // finds "a".
  return current == this ? nullptr : const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
  // SetParent removes each child from the children list, so the loop runs over a copy.
  std::vector<Transform*> copy = children;
  for (Transform* child : copy) child->SetParent(nullptr, true);
}

}  // namespace engine
