#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Rigidbody.h"
#include "src/foundation/SoundEmitterType.h"
#include "src/level/LevelPart.h"
#include "src/level/SoundEmitterSoundsHolder.h"

namespace game {

// The sounds of a moving level object: a one-shot when it hits something, another for a sudden
// change of spin, a rolling loop that follows its speed while it touches something, a hover loop
// for a moving platform, and a trigger sound for a trampoline. It decides when and how loud; which
// of these it has, with which clips and on which mixer group, the sound controller decides when
// the emitter announces itself (SoundEmitterCreated, relayed by every loaded level). Every
// loaded level relays every announcement, so the Enable operations may run several times for one
// emitter: each adds a source only when the emitter has none of that kind yet.
//
// Impacts are read from the body's change of velocity since the last physics step, not from the
// contact: an impact of change c plays at volume × clamp(c × factor × mass / 3, 0, 1) when c is
// over the threshold (the angular rule compares c², so its default 4 means 2 rad/s). One one-shot
// source serves both kinds: while it still sounds only a louder impact replaces it. After a reset
// the first impact of each kind is swallowed when the emitter was initialised to ignore it.
//
// One looping source serves the rolling and the hover loop; its volume and pitch follow their
// targets every frame while the level's physics is on (silent while the emitter is disabled).
class SoundEmitter : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "SoundEmitter";
  static constexpr bool loggingEnabled = false;

  // Audio settings of the two sources.
  static constexpr float ONE_SHOT_MAX_DISTANCE = 20;
  static constexpr float LOOP_MAX_DISTANCE = 17;
  // Rolling: volume |v|² / 40 × RollingVolume, pitch 0.8 up to 1 at 10 m/s. Hover: volume
  // |v|² × PlatformLoopVolume, pitch 0.8 up to 1 at 5 m/s. The loop closes a tenth of the gap
  // to its target volume per 1/100 s, and of the gap to its pitch per second.
  static constexpr float ROLL_SPEED_SQUARED_SCALE = 40;
  static constexpr float ROLL_PITCH_SPEED = 10;
  static constexpr float HOVER_PITCH_SPEED = 5;
  static constexpr float LOOP_VOLUME_RATE = 10;

  // Raised with every emitter that initialises, whichever level it belongs to.
  static engine::OwnedEvent<SoundEmitter, SoundEmitter*>& SoundEmitterCreated();

  bool emitterEnabled = false;
  // "emitterType" in templates.
  SoundEmitterType type = SoundEmitterType::PushBox;
  std::shared_ptr<const SoundEmitterSoundsHolder> emitterSoundsHolder;
  std::shared_ptr<const engine::AudioClip> soundCollision;
  std::shared_ptr<const engine::AudioClip> soundAngularCollision;
  bool playOnCollision = false;
  bool playOnTriggerCollision = false;
  bool playOnAngularCollision = false;
  bool playRoll = false;
  bool playHover = false;
  bool needsToTrackVelocity = false;
  // The body's, taken at Init.
  float mass = 1;
  // Of the last one-shot started.
  float currentCollisionVolume = 0;
  engine::Ref<engine::AudioSource> sourceCollision;
  engine::Ref<engine::AudioSource> sourceRoll;
  // What the loop follows.
  float soundRollVolume = 0;
  float soundRollPitch = 1;
  int32_t contactsCount = 0;
  // At the end of the previous physics step.
  engine::Vector3 prevVelocity{0, 0, 0};
  engine::Vector3 prevAngularVelocity{0, 0, 0};
  float collisionThreshold = 0.1f;
  float angularCollisionThreshold = 4;
  bool ignoreFirstCollision = true;
  bool firstCollision = true;
  bool firstAngularCollision = true;
  bool physicsEnabled = true;

  // The body on the emitter's object, found on first use.
  engine::Rigidbody* theRigidbody();

  // Takes the body's mass, arms the first-impact swallowing as asked, sets the switch and
  // announces the emitter. Levels init theirs disabled, swallowing; spawned objects enabled, not.
  void Init(bool enable, bool ignoreFirstCollision);

  // The sound controller's configuration on a mixer group. A missing holder enables nothing.
  void EnableCollisionSound(std::shared_ptr<const SoundEmitterSoundsHolder> holder, int group);
  void EnableAngularCollisionSound(std::shared_ptr<const SoundEmitterSoundsHolder> holder,
                                   int group);
  void EnableOnTriggerCollisionSound(std::shared_ptr<const SoundEmitterSoundsHolder> holder,
                                     int group);
  // The loop starts at volume 0; a repeated call restarts it there.
  void EnableRollSound(std::shared_ptr<const SoundEmitterSoundsHolder> holder, int group);
  void EnableHoverSound(std::shared_ptr<const SoundEmitterSoundsHolder> holder, int group);

  // A trampoline launched a body: the trigger sound once, at the collision volume.
  void HandleTrigger();

  void OnLevelInit() override;
  void OnLevelReset() override;
  void OnLevelEnablePhysics(bool state) override;
  void OnLevelStart() override;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void FixedUpdate() override;
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(
            // A template's "type" key names the component, so the kind goes by this one.
            engine::Field("emitterType", &SoundEmitter::type),
            engine::Field("collisionThreshold", &SoundEmitter::collisionThreshold),
            engine::Field("angularCollisionThreshold", &SoundEmitter::angularCollisionThreshold)));
  }

 private:
  bool StoreHolder(std::shared_ptr<const SoundEmitterSoundsHolder>& holder);
  engine::AudioSource* OneShotSource(int group);
  engine::AudioSource* LoopSource(int group);
  void StartLoop(const std::shared_ptr<const engine::AudioClip>& clip, int group);
  // Steps 4 and 5 of both impact rules.
  void PlayImpact(float volume, bool& first, const std::shared_ptr<const engine::AudioClip>& clip);
  void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, float volume);
  void FollowLoop(engine::AudioSource& loop, float deltaTime) const;

  engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace game
