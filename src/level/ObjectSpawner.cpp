/*
 * Prepares one hidden template at level init and spawns clones of it through a pool while the
 * level runs. Init builds what the rest relies on: the portal's collider, the pool and the
 * template with its path and duration. OnLevelStart starts the schedule, FixedUpdate asks it on
 * each physics step whether a spawn is due, and SpawnObject takes an object from the pool, which
 * calls back into CreateSpawningObject when it needs a new one.
 */
#include "src/level/ObjectSpawner.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/SpawnerBall.h"
#include "src/level/SpawnerBox.h"

namespace game {
namespace {

const std::string TAG = "[ObjectSpawner] ";

// The plane through an object's position across its forward axis.
engine::Vector4 PlaneOf(const engine::Transform& transform) {
  // The plane is stored as (n, d) with dot(n, p) + d = 0. A spawner at (0, 0, 5) facing +z gives
  // (0, 0, 1, -5), so points in front of it come out positive.
  const engine::Vector3 normal = transform.Forward();
  return {normal, -glm::dot(normal, transform.GetPosition())};
}

// Shared templates are recognised by the scene they live in, the engine's dormant one.
bool IsTemplate(const engine::GameObject& object) {
  return object.GetScene() == &engine::Engine::Require().GetDormantScene();
}

}  // namespace

std::string ObjectSpawner::ObjectTypeName(ObjectType type) {
  switch (type) {
    case ObjectType::ball:
      return "ball";
    case ObjectType::box:
      return "box";
  }
  // A value outside the enum is shown as its number.
  return std::to_string(static_cast<int32_t>(type));
}

void ObjectSpawner::OnLevelInit() { Init(); }

void ObjectSpawner::OnLevelReset() { schedule.Reset(); }

// The list holds at most the one collider Init found on the portal; spawned objects are not
// switched here.
void ObjectSpawner::OnLevelEnablePhysics(bool state) {
  for (const auto& collider : colliders) {
    if (engine::Collider* own = collider.Get()) own->SetEnabled(state);
  }
}

void ObjectSpawner::OnLevelStart() { schedule.Start(engine::Time::GameTimeAsDouble()); }

void ObjectSpawner::FixedUpdate() {
  if (schedule.Step(engine::Time::GameTimeAsDouble(), engine::Time::FixedDeltaTime(), delay,
                    interval, intervalVariation)) {
    SpawnObject();
  }
}

void ObjectSpawner::Init() {
  colliders.clear();
  if (engine::GameObject* portalObject = portal.Get()) {
    if (auto* collider = portalObject->GetComponentInChildren<engine::Collider>(true)) {
      colliders.emplace_back(collider);
    }
  }
  // The maker captures a bare `this`, so it may only be called while the spawner exists. It reads
  // spawningObject when called, which is why the pool can be made before the template.
  spawnedObjectsPool =
      std::make_shared<SpawnerObjectPool>([this] { return CreateSpawningObject(); });

  if (objectType == ObjectType::box) {
    SpawnerFallingObject* box = spawningObject.Get();
    // A reference to the shared template: this spawner sizes and hides a copy of its own.
    if (box && IsTemplate(*box->GetGameObject())) box = engine::Instantiate(box, transform());
    // Stores the copy over the reference, so the settings below and later clones use it and not
    // the shared template.
    SetSpawningObject(box);
    // A falling object of another kind keeps its own size; a null box simply fails the cast.
    if (auto* sized = dynamic_cast<SpawnerBox*>(box)) sized->size = objectSize;
  } else {
    SpawnerBall* ball = ResourceHandler::LoadSpawnerBall();
    SetSpawningObject(ball);
    if (ball) ball->size = objectSize.z;
  }

  // Everything below is written to the template, so it has to be done before the pool makes its
  // first clone.
  SpawnerFallingObject* original = spawningObject.Get();
  if (!original) return;
  // The way from -objectOffset to +objectOffset is twice the offset: 0.6 at speed 3 takes 0.4 s.
  // The condition avoids dividing by zero, and SpawnObject refuses such speeds.
  if (spawningSpeed > 0) original->spawnDuration = objectOffset * 2 / spawningSpeed;
  original->spawnRotation = objectRotation;
  engine::Transform* own = transform();
  original->spawnPosition = own->TransformPoint({0, 0, -objectOffset});
  original->finalPosition = own->TransformPoint({0, 0, objectOffset});
  engine::GameObject* object = original->GetGameObject();
  object->SetActive(false);
  object->SetName("Original Object");
  object->GetTransform()->SetParent(own);
  object->GetTransform()->SetPosition(original->spawnPosition);
}

void ObjectSpawner::SetSpawningObject(SpawnerFallingObject* object) {
  spawningObject = object;
  if (object) object->GetGameObject()->SetActive(false);
}

SpawnerObject* ObjectSpawner::CreateSpawningObject() {
  SpawnerFallingObject* original = spawningObject.Get();
  if (!original) return nullptr;
  SpawnerFallingObject* clone = engine::Instantiate(original, transform());
  engine::GameObject* object = clone->GetGameObject();
  // The template is inactive, so its clone has to be switched on.
  object->SetActive(true);
  // A ball made at game time 12.5 is named "ball 12.50".
  object->SetName(
      engine::Text::Format("{0} {1:F2}", ObjectTypeName(objectType), engine::Time::GameTime()));
  object->GetTransform()->SetParent(transform());
  clone->SetLevel(level.Get());
  clone->Init(spawnedObjectsPool);
  clone->SetClipPlane(GetClipPlane());
  return clone;
}

engine::Vector4 ObjectSpawner::GetClipPlane() const { return PlaneOf(*GetTransform()); }

void ObjectSpawner::SpawnObject() {
  if (!spawningObject) {
    engine::Log::Error(TAG + "cannot spawn object. (spawningObject is null)");
    return;
  }
  // Written as a negation so that a speed that is not a number is refused too.
  if (!(spawningSpeed > 0)) {
    if (speedReported) return;
    speedReported = true;
    std::ostringstream text;
    text << TAG << GetGameObject()->GetName() << ": a spawning speed of " << spawningSpeed
         << " m/s never brings an object out of the portal; nothing is spawned";
    engine::Log::Error(text.str());
    return;
  }
  if (!spawnedObjectsPool) return;
  SpawnerObject* object = spawnedObjectsPool->GetObject();
  // The maker returns null when there is no template, so an empty result is passed over.
  if (!object) return;
  object->Spawn();
  // Reached only once an object has been spawned; refused attempts return earlier.
  SpawnedObjects::Add();
}

}  // namespace game
