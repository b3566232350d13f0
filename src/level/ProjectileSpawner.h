#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "src/level/LevelPart.h"
#include "src/level/SpawnSchedule.h"
#include "src/level/SpawnerProjectile.h"

namespace game {

// Fires spinning projectiles from its start portal to its end portal while its level runs, on
// the schedule of SpawnSchedule. The portals stand on the spawner's local z axis, the start one
// facing along the flight and the end one facing back at it; projectiles appear 0.5 m behind the
// start portal and vanish 0.5 m behind the end one. Each is a clone of the hidden template
// ("Original Projectile Object", from "Prefabs/_Level/SpawnerProjectile") bound to the spawner's
// level, so its reset returns them all to the pool.
//
// A missing portal, portals (or the two ends of the flight) closer than MIN_PORTAL_DISTANCE, or a
// speed of 0 or less would give projectiles that never arrive and a pool that grows by one every
// interval: such a spawner says so once and shoots nothing.
class ProjectileSpawner : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "ProjectileSpawner";
  // The portal's depth per unit of its local z scale; only the level bake reads it.
  static constexpr float portalThickness = 0.04f;
  // How far behind each portal a projectile starts and ends.
  static constexpr float PORTAL_DEPTH = 0.5f;
  static constexpr float MIN_PORTAL_DISTANCE = 0.01f;

  engine::Ref<engine::GameObject> portalStart;
  engine::Ref<engine::GameObject> portalEnd;
  float delay = 0;
  float interval = 1;
  float intervalVariation = 1;
  float projectileSpeed = 3;
  float projectileSize = 1;
  float objectOffset = 0;

  // State of the run.
  engine::Ref<SpawnerProjectile> projectileObject;
  std::shared_ptr<SpawnerProjectilePool> projectilesPool;
  std::vector<engine::Ref<engine::Collider>> colliders;
  SpawnSchedule schedule;

  void OnLevelInit() override;
  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;
  void OnLevelStart() override;
  void FixedUpdate() override;

  // Builds the template and the pool.
  void Init();
  // The pool's maker: a hidden clone of the template, bound to the level.
  SpawnerProjectile* CreateProjectile();
  // The portals' planes: each one's forward axis through its position.
  engine::Vector4 GetClipPlaneStart() const;
  engine::Vector4 GetClipPlaneEnd() const;
  // One shot now, from the pool.
  void SpawnProjectile();

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("portalStart", &ProjectileSpawner::portalStart),
                        engine::Field("portalEnd", &ProjectileSpawner::portalEnd),
                        engine::Field("delay", &ProjectileSpawner::delay),
                        engine::Field("interval", &ProjectileSpawner::interval),
                        engine::Field("intervalVariation", &ProjectileSpawner::intervalVariation),
                        engine::Field("projectileSpeed", &ProjectileSpawner::projectileSpeed),
                        engine::Field("projectileSize", &ProjectileSpawner::projectileSize),
                        engine::Field("objectOffset", &ProjectileSpawner::objectOffset)));
  }

 private:
  // Why nothing can be shot, or empty.
  std::string Unshootable() const;

  bool unshootableReported = false;
};

}  // namespace game
