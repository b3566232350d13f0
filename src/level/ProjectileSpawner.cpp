/*
 * Shoots pooled projectiles from one portal to the other on a timed schedule. Init prepares a
 * hidden template and a pool whose maker clones it; the level's start then starts the schedule,
 * and FixedUpdate asks it on each physics step whether a shot is due. SpawnProjectile checks that
 * the setup can work before it takes a projectile from the pool, so Init has to run before the
 * first shot.
 */
#include "src/level/ProjectileSpawner.h"

#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/foundation/ResourceHandler.h"

namespace game {
namespace {

const std::string TAG = "[ProjectileSpawner] ";

// Packs a plane as its normal and the negated distance along it, so a point p lies on it when
// dot(normal, p) + w is 0. A forward of (0, 0, 1) at z = 4 gives (0, 0, 1, -4); a missing portal
// gives all zeros.
engine::Vector4 PlaneOf(const engine::GameObject* object) {
  if (!object) return {0, 0, 0, 0};
  const engine::Transform& transform = *object->GetTransform();
  const engine::Vector3 normal = transform.Forward();
  return {normal, -glm::dot(normal, transform.GetPosition())};
}

engine::Collider* FirstCollider(engine::GameObject* object) {
  return object ? object->GetComponentInChildren<engine::Collider>(true) : nullptr;
}

}  // namespace

void ProjectileSpawner::OnLevelInit() { Init(); }

void ProjectileSpawner::OnLevelReset() { schedule.Reset(); }

void ProjectileSpawner::OnLevelEnablePhysics(bool state) {
  for (const auto& collider : colliders) {
    if (engine::Collider* own = collider.Get()) own->SetEnabled(state);
  }
}

void ProjectileSpawner::OnLevelStart() { schedule.Start(engine::Time::GameTimeAsDouble()); }

// Start and Step read the same game clock, so the schedule compares like with like.
void ProjectileSpawner::FixedUpdate() {
  if (schedule.Step(engine::Time::GameTimeAsDouble(), engine::Time::FixedDeltaTime(), delay,
                    interval, intervalVariation)) {
    SpawnProjectile();
  }
}

void ProjectileSpawner::Init() {
  // Init may run again, and stale entries would otherwise stay in the list beside the new ones.
  // Only the first collider found in each portal is switched with the level's physics.
  colliders.clear();
  for (engine::GameObject* portal : {portalStart.Get(), portalEnd.Get()}) {
    if (engine::Collider* collider = FirstCollider(portal)) colliders.emplace_back(collider);
  }
  // The maker holds a plain pointer to this spawner, so it may only run while the spawner exists.
  projectilesPool = std::make_shared<SpawnerProjectilePool>([this] { return CreateProjectile(); });
  SpawnerProjectile* original = ResourceHandler::LoadSpawnerProjectile();
  // Stored before the null check, so a failed load also clears an earlier template and
  // SpawnProjectile then reports it.
  projectileObject = original;
  if (!original) return;
  // Taken in each portal's own space. With unscaled portals at z = 0 and z = 10 facing each other,
  // the flight runs from -0.5 to 10.5, which is 11 m.
  const engine::Vector3 behind{0, 0, -PORTAL_DEPTH};
  if (engine::GameObject* start = portalStart.Get()) {
    original->spawnPosition = start->GetTransform()->TransformPoint(behind);
  }
  if (engine::GameObject* end = portalEnd.Get()) {
    original->finalPosition = end->GetTransform()->TransformPoint(behind);
  }
  original->size = projectileSize;
  original->clipPlaneStart = GetClipPlaneStart();
  original->clipPlaneEnd = GetClipPlaneEnd();
  engine::GameObject* object = original->GetGameObject();
  object->SetActive(false);
  object->SetName("Original Projectile Object");
  object->GetTransform()->SetParent(transform());
}

SpawnerProjectile* ProjectileSpawner::CreateProjectile() {
  SpawnerProjectile* original = projectileObject.Get();
  if (!original) return nullptr;
  SpawnerProjectile* clone = engine::Instantiate(original, transform());
  engine::GameObject* object = clone->GetGameObject();
  object->SetName(engine::Text::Format("Projectile {0:F2}", engine::Time::GameTime()));
  object->GetTransform()->SetParent(transform());
  clone->SetLevel(level.Get());
  clone->Init(projectilesPool);
  return clone;
}

engine::Vector4 ProjectileSpawner::GetClipPlaneStart() const { return PlaneOf(portalStart.Get()); }

engine::Vector4 ProjectileSpawner::GetClipPlaneEnd() const { return PlaneOf(portalEnd.Get()); }

// Reads the template without a check, so the caller must first make sure that it exists. An empty
// text means that shooting can go on.
std::string ProjectileSpawner::Unshootable() const {
  std::ostringstream text;
  const engine::GameObject* start = portalStart.Get();
  const engine::GameObject* end = portalEnd.Get();
  const float apart =
      start && end
          ? glm::length(end->GetTransform()->GetPosition() - start->GetTransform()->GetPosition())
          : 0;
  const SpawnerProjectile& original = *projectileObject.Get();
  const float flight = glm::length(original.finalPosition - original.spawnPosition);
  // Tested before the distances, since a missing portal leaves apart at 0 and would be reported as
  // portals standing too close.
  if (!start || !end) {
    text << "it lacks a portal";
  } else if (!(apart >= MIN_PORTAL_DISTANCE) || !(flight >= MIN_PORTAL_DISTANCE)) {
    text << "its portals are " << apart << " m apart (a flight of " << flight << " m)";
  } else if (!(projectileSpeed > 0)) {
    text << "a projectile speed of " << projectileSpeed << " m/s never brings one across";
  }
  return text.str();
}

void ProjectileSpawner::SpawnProjectile() {
  if (!projectileObject) {
    engine::Log::Error(TAG + "cannot spawn object. (projectileObject is null)");
    return;
  }
  if (const std::string why = Unshootable(); !why.empty()) {
    // The check runs at each due shot, so the flag keeps the same message from filling the log.
    if (unshootableReported) return;
    unshootableReported = true;
    engine::Log::Error(TAG + GetGameObject()->GetName() + ": " + why + "; nothing is shot");
    return;
  }
  if (!projectilesPool) return;
  SpawnerProjectile* projectile = projectilesPool->GetObject();
  if (!projectile) return;
  projectile->Shot(projectileSpeed);
  // Reached only when a projectile was really shot, so refused shots are not counted.
  SpawnedObjects::Add();
}

}  // namespace game
