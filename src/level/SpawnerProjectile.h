#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "src/foundation/SpawnerPool.h"
#include "src/level/LevelPart.h"
#include "src/level/SoundEmitter.h"

namespace game {

class SpawnerProjectile;
using SpawnerProjectilePool = SpawnerPool<SpawnerProjectile*>;

// A projectile of a projectile spawner ("Prefabs/_Level/SpawnerProjectile"): it flies at a
// steady speed from behind the start portal to behind the end portal, spinning about its flight
// axis, and dies once it has flown the whole way. Its body is dynamic, so the ball can knock it,
// but every physics step gives it its flight velocity again and puts it back on the spawner's
// local z axis when it strayed more than 1 cm. Its materials are cut at the start portal while it
// comes out and at the end portal while it goes in. Pauses leave it alone.
class SpawnerProjectile : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "SpawnerProjectile";
  static constexpr float MIN_SPIN = 3;
  static constexpr float MAX_SPIN = 6;
  // Off the axis by more than this, the body is moved back.
  static constexpr float AXIS_TOLERANCE = 0.01f;
  static constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::Renderer> renderer;
  engine::Ref<engine::Collider> collider;
  engine::Ref<SoundEmitter> soundEmitter;
  float size = 1;
  // World.
  engine::Vector3 spawnPosition{0, 0, 0};
  engine::Vector3 finalPosition{0, 0, 0};
  engine::Vector4 clipPlaneStart{0, 0, 0, 0};
  engine::Vector4 clipPlaneEnd{0, 0, 0, 0};
  // Squared metres from the spawn position.
  float currentDistanceSqr = 0;
  float totalDistanceSqr = 0;
  float clipDistanceStartSqr = 0;
  float clipDistanceEndSqr = 0;
  // Unit, or zero for portals that coincide.
  engine::Vector3 direction{0, 0, 0};
  float speed = 0;
  bool isAlive = false;
  bool clipActive = false;
  // The renderer's own copies.
  std::vector<engine::Material*> materials;
  std::shared_ptr<SpawnerProjectilePool> pool;

  void OnLevelReset() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;

  // Takes the pool, measures the flight and waits at the spawn, clipped at the start portal, with
  // its sound emitter on.
  void Init(std::shared_ptr<SpawnerProjectilePool> ownPool);
  // Flies from the spawn position at speed, spinning by a draw in [MIN_SPIN, MAX_SPIN] rad/s.
  void Shot(float shotSpeed);
  // Shadows off while clipping; every material copy gets "_ClipPlane" = plane and "_Clip".
  void SetClipActive(bool state, const engine::Vector4& plane);
  // Hidden and back in the pool.
  void Die();

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("rigidbody", &SpawnerProjectile::rigidbody),
                        engine::Field("renderer", &SpawnerProjectile::renderer),
                        engine::Field("collider", &SpawnerProjectile::collider),
                        engine::Field("soundEmitter", &SpawnerProjectile::soundEmitter)));
  }

 private:
  // The spawner the projectile flies under.
  engine::Transform* Spawner() const;
};

}  // namespace game
