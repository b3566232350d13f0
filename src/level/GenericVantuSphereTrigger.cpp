/*
 * Builds invisible trigger volumes from engine primitives and turns their physics callbacks into
 * two events. Both factories go through Create, which adds the component and fills its collider
 * and renderer references. The events are held in one shared TriggerEvents state rather than in
 * each trigger, so a listener hears every trigger and tells them apart by the pointer it receives.
 */
#include "src/level/GenericVantuSphereTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/primitives/Primitives.h"
#include "src/foundation/Layers.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

using TriggerEvent = engine::OwnedEvent<GenericVantuSphereTrigger, GenericVantuSphereTrigger*>;

struct TriggerEvents {
  TriggerEvent onEnter;
  TriggerEvent onExit;
};

bool IsPlayerBall(const engine::Collider* other) {
  // Null is ruled out first; the layer is that of the collider's own object, not of a parent.
  return other && other->GetGameObject()->GetLayer() == Layers::VantuSphere;
}

GenericVantuSphereTrigger* Create(engine::PrimitiveType shape, const std::string& name) {
  engine::GameObject* object = engine::Primitives::CreatePrimitive(shape);
  object->SetName(name);
  auto* trigger = object->AddComponent<GenericVantuSphereTrigger>();
  trigger->theCollider = object->GetComponent<engine::Collider>();
  trigger->theCollider->SetIsTrigger(true);
  trigger->theRenderer = object->GetComponent<engine::Renderer>();
  // Hiding the mesh does not affect detection, which belongs to the collider.
  trigger->theRenderer->SetEnabled(false);
  return trigger;
}

}  // namespace

TriggerEvent& GenericVantuSphereTrigger::OnGenericVantuSphereTriggerEnter() {
  return Single<TriggerEvents>::State().onEnter;
}

TriggerEvent& GenericVantuSphereTrigger::OnGenericVantuSphereTriggerExit() {
  return Single<TriggerEvents>::State().onExit;
}

GenericVantuSphereTrigger* GenericVantuSphereTrigger::CreateBox(const std::string& name) {
  return Create(engine::PrimitiveType::Cube, name);
}

GenericVantuSphereTrigger* GenericVantuSphereTrigger::CreateSphere(const std::string& name) {
  return Create(engine::PrimitiveType::Sphere, name);
}

void GenericVantuSphereTrigger::OnTriggerEnter(engine::Collider* other) {
  if (IsPlayerBall(other)) Single<TriggerEvents>::State().onEnter.Raise(this);
}

void GenericVantuSphereTrigger::OnTriggerExit(engine::Collider* other) {
  if (IsPlayerBall(other)) Single<TriggerEvents>::State().onExit.Raise(this);
}

}  // namespace game
