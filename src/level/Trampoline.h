#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Sequence.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/level/LevelPart.h"
#include "src/level/SoundEmitter.h"

namespace game {

// A pad that relaunches what lands on it along its own forward axis: the body keeps its speed in
// the pad's plane and leaves at exactly `force` m/s along the axis, whatever it came in with. The
// player's ball also gets a heavy haptic and the game-wide trampoline-jump event; obstacles are
// relaunched without either. Each launch plays the emitter's trigger sound and pops the pad up
// 0.4 m and back in 0.08 s each way.
class Trampoline : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "Trampoline";
  static constexpr float POP_HEIGHT = 0.4f;
  static constexpr float POP_SECONDS = 0.08f;

  engine::Ref<engine::Collider> triggerCollider;
  // The pad that pops up.
  engine::Ref<engine::GameObject> trampoline;
  engine::Ref<SoundEmitter> soundEmitter;
  engine::Ref<engine::Renderer> rendererBase;
  engine::Ref<engine::Renderer> rendererPad;
  // Launch speed along the axis, m/s.
  float force = 10;
  // The pad's rest height is still to be read.
  bool initAnimationData = true;
  engine::Sequence animationSeq;
  float trampolineInitialY = 0;

  // Nothing for none.
  void OnTrigger(engine::Rigidbody* actor);
  void SetForce(float newForce) { force = newForce; }
  void DoAnimation();
  void StopAnimation();

  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("triggerCollider", &Trampoline::triggerCollider),
                        engine::Field("trampoline", &Trampoline::trampoline),
                        engine::Field("soundEmitter", &Trampoline::soundEmitter),
                        engine::Field("rendererBase", &Trampoline::rendererBase),
                        engine::Field("rendererPad", &Trampoline::rendererPad),
                        engine::Field("force", &Trampoline::force)));
  }
};

// On the trampoline's trigger volume: hands the bodies of the player's ball ("VantuSphere") and of
// obstacles ("Obstacle") that enter it to the trampoline; everything else (ghosts included)
// passes through.
class TrampolineTrigger : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "TrampolineTrigger";

  engine::Ref<Trampoline> target;

  void OnTriggerEnter(engine::Collider* other) override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("target", &TrampolineTrigger::target));
  }
};

}  // namespace game
