/*
 * Turns a rigidbody's motion into sound in two stages. FixedUpdate derives target loop volume and
 * pitch from the body and then stores its velocities; Update eases the looping source towards
 * those targets every frame. OnCollisionEnter measures an impact against the velocity FixedUpdate
 * stored last, which is why enabling an impact sound also turns velocity tracking on. The Enable
 * operations store the holder before they set their play flag, and the playing code relies on that
 * when it dereferences the holder without a check.
 */
#include "src/level/SoundEmitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"

namespace game {
namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Placed in the world, fading linearly to nothing at maxDistance; no Doppler shift, no spread and
// no reverb zones exist in the engine's mixer, which is what these sources want.
void Place(engine::AudioSource& source, float maxDistance, bool loop, int group) {
  source.rolloffMode = engine::AudioRolloffMode::Linear;
  source.spatialBlend = 1;
  source.maxDistance = maxDistance;
  source.loop = loop;
  source.outputGroup = group;
}

}  // namespace

// The event is a function-local static, built on the first call and shared by every emitter.
engine::OwnedEvent<SoundEmitter, SoundEmitter*>& SoundEmitter::SoundEmitterCreated() {
  static engine::OwnedEvent<SoundEmitter, SoundEmitter*> event;
  return event;
}

engine::Rigidbody* SoundEmitter::theRigidbody() {
  if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
  return _rigidbody.Get();
}

void SoundEmitter::Init(bool enable, bool ignoreFirst) {
  emitterEnabled = false;
  if (engine::Rigidbody* body = theRigidbody()) mass = body->GetMass();
  ignoreFirstCollision = ignoreFirst;
  firstCollision = ignoreFirst;
  firstAngularCollision = ignoreFirst;
  emitterEnabled = enable;
  // Raised last, so listeners find the mass, the first-impact flags and the switch already set.
  if (SoundEmitterCreated().HasListeners()) SoundEmitterCreated().Raise(this);
}

// Moves out of the caller's own parameter, so after a successful call the caller must read
// emitterSoundsHolder instead. On null it logs, leaves an earlier holder in place and returns
// false.
bool SoundEmitter::StoreHolder(std::shared_ptr<const SoundEmitterSoundsHolder>& holder) {
  if (!holder) {
    engine::Log::Error("[SoundEmitter] " + GetName() + ": no sound set to enable");
    return false;
  }
  emitterSoundsHolder = std::move(holder);
  return true;
}

engine::AudioSource* SoundEmitter::OneShotSource(int group) {
  if (!sourceCollision) sourceCollision = GetGameObject()->AddComponent<engine::AudioSource>();
  // Applied on every call, so enabling again can move an existing source to another mixer group.
  Place(*sourceCollision, ONE_SHOT_MAX_DISTANCE, false, group);
  return sourceCollision.Get();
}

engine::AudioSource* SoundEmitter::LoopSource(int group) {
  if (!sourceRoll) sourceRoll = GetGameObject()->AddComponent<engine::AudioSource>();
  Place(*sourceRoll, LOOP_MAX_DISTANCE, true, group);
  return sourceRoll.Get();
}

void SoundEmitter::EnableCollisionSound(std::shared_ptr<const SoundEmitterSoundsHolder> holder,
                                        int group) {
  if (!StoreHolder(holder)) return;
  OneShotSource(group);
  soundCollision = emitterSoundsHolder->CollisionClip;
  playOnCollision = true;
  needsToTrackVelocity = true;
}

void SoundEmitter::EnableAngularCollisionSound(
    std::shared_ptr<const SoundEmitterSoundsHolder> holder, int group) {
  if (!StoreHolder(holder)) return;
  OneShotSource(group);
  soundAngularCollision = emitterSoundsHolder->AngularCollisionClip;
  playOnAngularCollision = true;
  needsToTrackVelocity = true;
}

// Shares soundCollision and the one-shot source with the collision sound. Velocity tracking is not
// requested, because the trigger plays at a fixed volume.
void SoundEmitter::EnableOnTriggerCollisionSound(
    std::shared_ptr<const SoundEmitterSoundsHolder> holder, int group) {
  if (!StoreHolder(holder)) return;
  OneShotSource(group);
  soundCollision = emitterSoundsHolder->CollisionClip;
  playOnTriggerCollision = true;
}

void SoundEmitter::StartLoop(const std::shared_ptr<const engine::AudioClip>& clip, int group) {
  engine::AudioSource* loop = LoopSource(group);
  loop->Stop();
  loop->clip = clip;
  // Silent before Play, so the loop fades in through Update. Without a clip the source stays
  // stopped.
  loop->volume = 0;
  if (clip) loop->Play();
  needsToTrackVelocity = true;
}

void SoundEmitter::EnableRollSound(std::shared_ptr<const SoundEmitterSoundsHolder> holder,
                                   int group) {
  if (!StoreHolder(holder)) return;
  StartLoop(emitterSoundsHolder->RollingLoopClip, group);
  playRoll = true;
}

void SoundEmitter::EnableHoverSound(std::shared_ptr<const SoundEmitterSoundsHolder> holder,
                                    int group) {
  if (!StoreHolder(holder)) return;
  StartLoop(emitterSoundsHolder->PlatformLoopClip, group);
  playHover = true;
}

// Goes straight to PlayOneShot, so neither the louder-only rule nor the swallowing of the first
// impact applies here.
void SoundEmitter::HandleTrigger() {
  if (!emitterEnabled || !playOnTriggerCollision) return;
  PlayOneShot(soundCollision, emitterSoundsHolder->CollisionVolume);
}

void SoundEmitter::PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
  engine::AudioSource* source = sourceCollision.Get();
  if (!source || !clip) return;
  // The clip is the source's main sound, so that "still playing" can be asked of it.
  source->clip = clip;
  source->volume = volume;
  source->Play();
}

void SoundEmitter::PlayImpact(float volume, bool& first,
                              const std::shared_ptr<const engine::AudioClip>& clip) {
  const engine::AudioSource* source = sourceCollision.Get();
  // Tested before the swallowing, so an impact rejected as too quiet does not use up the caller's
  // first flag. Equal volume counts as too quiet.
  if (source && source->IsPlaying() && volume <= currentCollisionVolume) return;
  if (first) {
    first = false;
    return;
  }
  currentCollisionVolume = volume;
  PlayOneShot(clip, volume);
}

void SoundEmitter::OnCollisionEnter(const engine::Collision& collision) {
  (void)collision;
  engine::Rigidbody* body = theRigidbody();
  if (!body || body->IsKinematic()) return;
  // Counted before the checks for sound, so the rolling loop knows its contacts even if they began
  // while the emitter was disabled.
  ++contactsCount;
  if (!emitterEnabled || !playOnCollision) return;
  const float impact = glm::length(body->GetVelocity() - prevVelocity);
  if (impact <= collisionThreshold) return;
  const SoundEmitterSoundsHolder& sounds = *emitterSoundsHolder;
  // With factor 0.02, mass 3 and an impact of 10 m/s the share is 10 × 0.02 × 3 / 3 = 0.2; at
  // CollisionVolume 0.5 the sound plays at 0.1.
  const float volume =
      sounds.CollisionVolume * Clamp01(impact * sounds.CollisionSpeedToVolumeFactor * mass / 3);
  PlayImpact(volume, firstCollision, soundCollision);
}

void SoundEmitter::OnCollisionExit(const engine::Collision& collision) {
  (void)collision;
  engine::Rigidbody* body = theRigidbody();
  if (!body || body->IsKinematic()) return;
  // An exit can arrive whose enter was skipped while the body was kinematic. The floor keeps the
  // count from going negative, which would defeat the zero test in FixedUpdate.
  contactsCount = std::max(contactsCount - 1, 0);
}

void SoundEmitter::FixedUpdate() {
  if (!physicsEnabled || !needsToTrackVelocity) return;
  engine::Rigidbody* body = theRigidbody();
  if (!body) return;
  const engine::Vector3 velocity = body->GetVelocity();
  const engine::Vector3 angularVelocity = body->GetAngularVelocity();
  const float speedSquared = glm::dot(velocity, velocity);
  const float speed = std::sqrt(speedSquared);
  if (body->IsKinematic()) {
    if (playHover) {
      // At 1 m/s and PlatformLoopVolume 0.5 the target volume is 0.5 and the pitch 0.8 + 0.2 × 1/5
      // = 0.84.
      soundRollVolume = Clamp01(speedSquared * emitterSoundsHolder->PlatformLoopVolume);
      soundRollPitch = 0.8f + 0.2f * std::min(speed / HOVER_PITCH_SPEED, 1.0f);
    }
  } else {
    if (emitterEnabled && playOnAngularCollision) {
      const engine::Vector3 change = angularVelocity - prevAngularVelocity;
      const float changeSquared = glm::dot(change, change);
      if (changeSquared > angularCollisionThreshold) {
        const SoundEmitterSoundsHolder& sounds = *emitterSoundsHolder;
        const float volume = sounds.AngularCollisionVolume *
                             Clamp01(std::sqrt(changeSquared) *
                                     sounds.AngularCollisionSpeedToVolumeFactor * mass / 3);
        PlayImpact(volume, firstAngularCollision, soundAngularCollision);
      }
    }
    if (playRoll) {
      if (contactsCount == 0) {
        // Only the volume target drops in the air; the pitch target keeps its last value, so the
        // loop fades out without gliding in pitch.
        soundRollVolume = 0;
      } else {
        // At 4 m/s and RollingVolume 0.5 the volume is 16 / 40 × 0.5 = 0.2 and the pitch 0.8 + 0.2
        // × 4/10 = 0.88.
        soundRollVolume =
            Clamp01(speedSquared / ROLL_SPEED_SQUARED_SCALE * emitterSoundsHolder->RollingVolume);
        soundRollPitch = 0.8f + 0.2f * std::min(speed / ROLL_PITCH_SPEED, 1.0f);
      }
    }
  }
  // Stored after the spin check, which needs the previous step's values, and for kinematic bodies
  // too, so a body that turns dynamic is compared with its latest motion.
  prevVelocity = velocity;
  prevAngularVelocity = angularVelocity;
}

void SoundEmitter::FollowLoop(engine::AudioSource& loop, float deltaTime) const {
  if (emitterEnabled) {
    // A frame of 0.02 s closes 0.2 of the volume gap. The clamp makes a frame of 0.1 s or longer
    // land on the target instead of overshooting it.
    loop.volume += Clamp01(LOOP_VOLUME_RATE * deltaTime) * (soundRollVolume - loop.volume);
  } else {
    loop.volume = 0;
  }
  loop.pitch += Clamp01(deltaTime) * (soundRollPitch - loop.pitch);
}

void SoundEmitter::Update() {
  if (!physicsEnabled) return;
  engine::AudioSource* loop = sourceRoll.Get();
  if (!loop) return;
  const float deltaTime = engine::Time::DeltaTime();
  if (playRoll) FollowLoop(*loop, deltaTime);
  if (playHover) FollowLoop(*loop, deltaTime);
}

void SoundEmitter::OnLevelInit() { Init(false, true); }

// Re-arms the swallowing as Init set it and mutes the emitter until OnLevelStart; sources, clips
// and play flags stay configured.
void SoundEmitter::OnLevelReset() {
  emitterEnabled = false;
  firstCollision = ignoreFirstCollision;
  firstAngularCollision = ignoreFirstCollision;
}

void SoundEmitter::OnLevelEnablePhysics(bool state) { physicsEnabled = state; }

void SoundEmitter::OnLevelStart() { emitterEnabled = true; }

void SoundEmitter::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(sourceCollision);
  map.Remap(sourceRoll);
  map.Remap(_rigidbody);
}

}  // namespace game
