#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "src/foundation/SpawnerPool.h"
#include "src/level/LevelPart.h"
#include "src/level/SoundEmitter.h"

namespace game {

class SpawnerObject;
using SpawnerObjectPool = SpawnerPool<SpawnerObject*>;

// Base of what an object spawner emits: a clone of the spawner's hidden template, bound to the
// spawner's level, handed out by the spawner's pool and returned to it when it dies (a fall of
// fallDistance below its spawn, or the level's reset). Pausing leaves it alone: time scale 0 stops
// it, and Freeze and Unfreeze do nothing in every kind.
class SpawnerObject : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "SpawnerObject";
  static constexpr float fallDistance = 200;
  static constexpr float DRAG = 0.25f;

  // Local, under the spawner.
  engine::Quaternion spawnRotation{1, 0, 0, 0};
  // World: behind the portal and in front of it.
  engine::Vector3 spawnPosition{0, 0, 0};
  engine::Vector3 finalPosition{0, 0, 0};
  engine::Ref<SoundEmitter> soundEmitter;
  engine::Vector3 freezedVelocity{0, 0, 0};
  engine::Vector3 freezedAngularVelocity{0, 0, 0};
  bool isAlive = false;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::Renderer> renderer;
  // The portal's plane (normal, -normal . point); materials keep the side in front of it.
  engine::Vector4 clipPlane{0, 0, 0, 0};
  bool clipActive = false;
  std::shared_ptr<SpawnerObjectPool> pool;

  void OnLevelReset() override;
  void OnLevelPause(bool state) override;
  void OnDestroy() override;

  // Dies once fallen fallDistance below the spawn.
  void LateUpdate() override;
  // Takes the pool and the object's own body and renderer; the body waits kinematic.
  virtual void Init(std::shared_ptr<SpawnerObjectPool> ownPool);
  // Alive, at the spawn pose at unit scale, at rest, shown.
  virtual void Spawn();
  virtual void SetClipPlane(const engine::Vector4& plane) { clipPlane = plane; }
  virtual void SetClipActive(bool state) { clipActive = state; }
  virtual void Freeze() {}
  virtual void Unfreeze() {}

  // Hidden and back in the pool.
  void Die();

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("soundEmitter", &SpawnerObject::soundEmitter),
                        engine::Field("rigidbody", &SpawnerObject::rigidbody),
                        engine::Field("renderer", &SpawnerObject::renderer)));
  }

 protected:
  // Dying stops what a kind still had running for the object.
  virtual void OnDie() {}
  // How far below its spawn the object is.
  float Drop() const;
};

// A ball or box pushed out of the portal: kinematic and clipped while a tween carries it from
// behind the portal to in front of it over spawnDuration (ease in-sine, game time), then a
// dynamic body leaving at the spawning speed. Between 100 m and 200 m below its spawn it shrinks
// linearly to nothing.
class SpawnerFallingObject : public SpawnerObject {
 public:
  static constexpr std::string_view TYPE_NAME = "SpawnerFallingObject";
  static constexpr float SHRINK_FROM = 100;

  float spawnDuration = 0.3f;
  engine::Vector3 initialScale{1, 1, 1};

  void LateUpdate() override;
  // Switches the sound emitter on (enabled, not swallowing the first impact).
  void Init(std::shared_ptr<SpawnerObjectPool> ownPool) override;
  void Spawn() override;

  // Clamped to 0..1: the body's place between the spawn and the final position.
  void SetTransitionValue(float value);
  // Dynamic, pushed out at the exit speed, no longer clipped.
  void OnSpawnFinish();

  static constexpr auto Fields() {
    return std::tuple_cat(
        SpawnerObject::Fields(),
        std::make_tuple(engine::Field("spawnDuration", &SpawnerFallingObject::spawnDuration)));
  }

 protected:
  void OnDie() override;
  // Renderer shadows off while clipping; the material copies get "_ClipPlane" (the plane while
  // clipping, zero otherwise) and "_Clip".
  void ApplyClip(bool state, const std::vector<engine::Material*>& materials);

 private:
  engine::Tween spawnTween;
  float transitionValue = 0;
};

}  // namespace game
