/*
 * Connects a component to its game object and, through the object's scene, to the engine that runs
 * its routines and delayed calls. Those requests look up the engine through LiveEngine first, so
 * on a component without an object or outside a live scene they do nothing or report false, and
 * StartRoutine also logs an error. The component itself holds just flags and counters; the pending
 * work is stored in the engine's systems.
 */
#include "engine/core/Component.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Only the enabled flag is carried over. The owner, the type, the life cycle flags, the routine
// and call counts and the list slots start at their defaults, so a copy does not pass for one that
// is already awake or registered.
Component::Component(const Component& other) : Object(other), enabled(other.enabled) {}

Component::~Component() = default;

Transform* Component::GetTransform() const {
  return gameObject ? gameObject->GetTransform() : nullptr;
}

const std::string& Component::GetName() const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::string none;
  return gameObject ? gameObject->GetName() : none;
}

const std::string& Component::GetTag() const {
  static const std::string none;
  return gameObject ? gameObject->GetTag() : none;
}

bool Component::CompareTag(std::string_view value) const {
  return gameObject && gameObject->CompareTag(value);
}

void Component::SetEnabled(bool value) {
  if (enabled == value || destroyed) return;
  // Set before the engine is told, so that it finds the new state. Outside a live scene only the
  // flag changes.
  enabled = value;
  if (gameObject && gameObject->GetScene()->IsLive()) {
    gameObject->GetScene()->GetEngine()->ComponentEnabledChanged(*this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled && !destroyed && gameObject && gameObject->IsActiveInHierarchy();
}

namespace {
Engine* LiveEngine(const Component& c) {
  GameObject* go = c.GetGameObject();
  if (!go || !go->GetScene()->IsLive()) return nullptr;
  return go->GetScene()->GetEngine();
}
}  // namespace

RoutineHandle Component::StartRoutine(Routine routine) {
  Engine* engine = LiveEngine(*this);
  // A non-null engine implies a game object, which is why gameObject can be read without its own
  // check.
  if (!engine || destroyed || !gameObject->IsActiveInHierarchy()) {
    // As a routine on an inactive object would never be stopped by its deactivation.
    Log::Error("[Component] StartRoutine refused: '" + GetName() +
               "' is not an active object of a live scene");
    return {};
  }
  return engine->GetRoutines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (Engine* engine = LiveEngine(*this)) engine->GetRoutines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (Engine* engine = LiveEngine(*this)) engine->GetRoutines().StopAll(this);
}

void Component::Invoke(std::string_view operation, float delay) {
  if (Engine* engine = LiveEngine(*this)) {
    // The due time is absolute: a delay of 2 asked for at time 10 is due at 12. The -1 marks a
    // single call and cannot be mistaken for a repeat rate, which InvokeRepeating requires to be
    // above 0.
    engine->GetDelayedCalls().Add(*this, operation, engine->GetTime().CurrentTime() + delay, -1);
  }
}

void Component::InvokeRepeating(std::string_view operation, float delay, float repeatRate) {
  if (repeatRate <= 0) {
    Log::Error("[Component] InvokeRepeating of " + std::string(operation) +
               " needs a repeat rate above 0");
    return;
  }
  if (Engine* engine = LiveEngine(*this)) {
    engine->GetDelayedCalls().Add(*this, operation, engine->GetTime().CurrentTime() + delay,
                                  repeatRate);
  }
}

void Component::CancelInvoke() {
  if (Engine* engine = LiveEngine(*this)) engine->GetDelayedCalls().Cancel(*this);
}

void Component::CancelInvoke(std::string_view operation) {
  if (Engine* engine = LiveEngine(*this)) engine->GetDelayedCalls().Cancel(*this, operation);
}

bool Component::IsInvoking() const {
  Engine* engine = LiveEngine(*this);
  return engine && engine->GetDelayedCalls().IsPending(*this);
}

bool Component::IsInvoking(std::string_view operation) const {
  Engine* engine = LiveEngine(*this);
  return engine && engine->GetDelayedCalls().IsPending(*this, operation);
}

}  // namespace engine
