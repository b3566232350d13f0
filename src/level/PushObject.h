#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "src/ball/body/PushObjectEvents.h"
#include "src/level/LevelPart.h"

namespace engine {
class Collision;
}

namespace game {

// A prop the ball shoves around: a rigid body with a rest pose that the level's reset restores.
// It is removed from play (hidden, no collisions, kinematic) when it falls fallDistance below its
// rest height or, when explosive, the moment the player's ball touches it: then every body within
// explosionRadius gets the same mass-independent push and OnExplosion is raised once.
//
// The body is made kinematic by every physics switch, whichever way; only a reset or an
// unfreeze makes it dynamic again. The level manager switches the level in play on and then
// resets it, and the others the other way round, so only the push objects in play move.
// Everything but Init is ignored until Init has run; without a body the body steps are skipped.
class PushObject : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "PushObject";
  static constexpr float fallDistance = 50;

  // The one explosion event: the hub re-raises it for the play states.
  static inline engine::Event<engine::Vector3, float>& OnExplosion =
      PushObjectEvents::OnPushObjectExplosion;

  engine::Vector3 initialPosition{0, 0, 0};
  engine::Quaternion initialRotation{1, 0, 0, 0};
  engine::Vector3 freezedVelocity{0, 0, 0};
  engine::Vector3 freezedAngularVelocity{0, 0, 0};
  bool dead = false;
  engine::Ref<engine::Rigidbody> theRigidbody;
  std::vector<engine::Ref<engine::Renderer>> renderers;
  std::vector<engine::Ref<engine::Collider>> colliders;
  float drag = 0.25f;
  float angularDrag = 0.25f;
  bool isExplosive = false;
  float explosionPower = 200;
  float explosionRadius = 10;
  float explosionUpwardsModifier = 0.5f;
  bool initialized = false;

  // Takes the hierarchy's renderers and colliders and the own body, gives the body the drags and
  // records the rest pose.
  void Init();
  void ResetAll();
  void Die();
  void Freeze();
  void Unfreeze();

  void OnLevelInit() override { Init(); }
  void OnLevelReset() override { ResetAll(); }
  void OnLevelEnablePhysics(bool state) override;
  void OnLevelPause(bool state) override;

  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Explosions of push objects since the count was last reset (the run's report).
  static int ExplosionCount() { return explosions; }
  static void ResetExplosionCount() { explosions = 0; }

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(
            engine::Field("drag", &PushObject::drag),
            engine::Field("angularDrag", &PushObject::angularDrag),
            engine::Field("isExplosive", &PushObject::isExplosive),
            engine::Field("explosionPower", &PushObject::explosionPower),
            engine::Field("explosionRadius", &PushObject::explosionRadius),
            engine::Field("explosionUpwardsModifier", &PushObject::explosionUpwardsModifier)));
  }

 private:
  void Explode();

  static inline int explosions = 0;
};

// A ball to push (tagged "PushBall", with a PushBall sound emitter).
class PushBall : public PushObject {
 public:
  static constexpr std::string_view TYPE_NAME = "PushBall";

  engine::Ref<engine::Renderer> theRenderer;

  void OnLevelInit() override { Init(); }

  static constexpr auto Fields() {
    return std::tuple_cat(PushObject::Fields(),
                          std::make_tuple(engine::Field("theRenderer", &PushBall::theRenderer)));
  }
};

// A box to push (tagged "PushBox", with a PushBox sound emitter).
class PushBox : public PushObject {
 public:
  static constexpr std::string_view TYPE_NAME = "PushBox";

  engine::Ref<engine::Renderer> theRenderer;

  void OnLevelInit() override { Init(); }

  static constexpr auto Fields() {
    return std::tuple_cat(PushObject::Fields(),
                          std::make_tuple(engine::Field("theRenderer", &PushBox::theRenderer)));
  }
};

// One box of a stack (tagged "PushBox", with a PushSmallBox sound emitter); the content gives it
// no drag so a stack topples freely.
class PushSmallBox : public PushObject {
 public:
  static constexpr std::string_view TYPE_NAME = "PushSmallBox";

  engine::Ref<engine::Renderer> theRenderer;

  void OnLevelInit() override { Init(); }

  static constexpr auto Fields() {
    return std::tuple_cat(PushObject::Fields(), std::make_tuple(engine::Field(
                                                    "theRenderer", &PushSmallBox::theRenderer)));
  }
};

}  // namespace game
