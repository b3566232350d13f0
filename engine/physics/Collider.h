#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/json/JsonReadContext.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/resources/PhysicsMaterial.h"
#include "engine/resources/ResourceJsonTraits.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;
namespace detail {
struct ColliderEntry;
struct ShapeStore;
}  // namespace detail

// Base of the collider components. A collider joins the physics world while it is enabled on an
// active object; it belongs to the nearest Rigidbody on its object or a parent (several colliders
// under one body make one compound body) and is static otherwise. Triggers report overlaps and
// never push. Contacts are delivered to the components of the collider's object and of its
// body's object.
class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other);
  ~Collider() override;

  bool IsTrigger() const { return isTrigger; }
  void SetIsTrigger(bool value);

  // Shared with every collider that uses the same material; null means the default material.
  const std::shared_ptr<PhysicsMaterial>& GetSharedMaterial() const { return sharedMaterial; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material);
  // The material contacts use (the default one when none is set). The library has one friction
  // coefficient per contact: the combined dynamic friction; static friction is not used.
  const PhysicsMaterial& GetMaterial() const;

  Rigidbody* GetAttachedRigidbody() const;
  // World-space box around the shape; empty (zero size at the collider's position) while the
  // collider is not in the physics world.
  Bounds GetBounds() const;

  void OnEnable() override;
  void OnDisable() override;

  // Template fields every collider has; each kind adds its own shape's after these. The material
  // is a shared asset: null or {"resource": "Physics/Ice"}.
  static constexpr auto Fields() {
    return std::make_tuple(Field("isTrigger", &Collider::isTrigger),
                           Field("material", &Collider::sharedMaterial));
  }

 protected:
  // Subclasses call this when a setting that shapes the collider changed.
  void ShapeChanged();
  // For the kinds' CheckFields: fails the template at that field.
  static bool RefuseField(JsonReadContext& context, const char* field, const std::string& message);

 private:
  friend class PhysicsSystem;

  // The shape in the collider's own frame, centre excluded, with the transform's scale applied.
  // Dynamic bodies cannot carry concave shapes: forceConvex asks for a convex stand-in.
  virtual void BuildShape(detail::ShapeStore& store, const Vector3& scale,
                          bool forceConvex) const = 0;
  virtual Vector3 GetLocalCenter() const { return {0, 0, 0}; }
  // True when the source data changed behind the collider's back (an edited mesh). Asked at
  // every step of the colliders that have such data.
  virtual bool IsShapeOutdated() const { return false; }
  virtual bool HasOutsideSource() const { return false; }
  virtual void ShapeBuilt() {}

  bool isTrigger = false;
  std::shared_ptr<PhysicsMaterial> sharedMaterial;
  PhysicsSystem* system = nullptr;
  detail::ColliderEntry* entry = nullptr;
};

}  // namespace engine
