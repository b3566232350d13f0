/*
 * Ties a collider component to the physics system. Enabling registers it, and disabling or
 * destruction unregisters it. While the system pointer is null, setters just store their value;
 * otherwise they also report the change to the system. Queries prefer the system's entry and fall
 * back to the object hierarchy or the bare transform.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
const PhysicsMaterial& DefaultMaterial() {
  static const PhysicsMaterial material;
  return material;
}
}  // namespace

// The system and entry pointers stay null in the copy, since they belong to the original's
// registration; the copy registers when it is enabled.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), sharedMaterial(other.sharedMaterial) {}

Collider::~Collider() {
  if (system) system->Unregister(*this);
}

void Collider::SetIsTrigger(bool value) {
  if (value == isTrigger) return;
  isTrigger = value;
  if (system) system->ColliderChanged(*this);
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material) {
  sharedMaterial = std::move(material);
  // Contacts read the material as they form; the bodies' fallback values need a rebuild.
  if (system) system->ColliderChanged(*this);
}

const PhysicsMaterial& Collider::GetMaterial() const {
  return sharedMaterial ? *sharedMaterial : DefaultMaterial();
}

Rigidbody* Collider::GetAttachedRigidbody() const {
  if (entry && entry->body) return entry->body->body;
  // Not settled yet (or not in the world): the body the next step will attach it to.
  for (Transform* t = GetTransform(); t; t = t->GetParent()) {
    // Disabled bodies are passed over, so the search can go on to a body further up.
    for (Rigidbody* body : t->GetGameObject()->GetComponents<Rigidbody>()) {
      if (body->IsActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

Bounds Collider::GetBounds() const {
  Vector3 center = GetTransform()->TransformPoint(GetLocalCenter());
  if (!system) return Bounds(center, Vector3(0, 0, 0));
  // Transform changes have to reach the physics side before the shape is measured.
  system->SyncTransforms();
  if (!entry || !entry->store.shape) return Bounds(center, Vector3(0, 0, 0));
  btVector3 lo, hi;
  // The pose carries no scale because BuildShape already applied it to the shape; adding it here
  // would count it twice.
  btTransform pose(detail::ToBt(GetTransform()->GetRotation()), detail::ToBt(center));
  entry->store.shape->getAabb(pose, lo, hi);
  return Bounds(detail::FromBt((lo + hi) * 0.5f), detail::FromBt(hi - lo));
}

void Collider::OnEnable() { Engine::Require().GetOrAddSystem<PhysicsSystem>().Register(*this); }

void Collider::OnDisable() {
  if (system) system->Unregister(*this);
}

bool Collider::RefuseField(JsonReadContext& context, const char* field,
                           const std::string& message) {
  // The scope must stay alive until Fail returns, so that the error is reported at this field.
  auto scope = context.Enter(field);
  return context.Fail(message);
}

void Collider::ShapeChanged() {
  if (system) system->ColliderChanged(*this);
}

}  // namespace engine
