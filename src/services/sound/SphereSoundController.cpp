/*
 * Turns the ball's motion into sound each late frame. LateUpdate follows the target's air state:
 * FollowGround or FollowAir sets the targets for the rolling loop, the music is bent directly, and
 * at the end the loop is eased toward its targets. isRunning gates all of this, so starting,
 * stopping, muting and unmuting decide who controls the sources. The sources must be configured
 * and a set loaded before the ball can be heard; each use checks for a missing source.
 */
#include "src/services/sound/SphereSoundController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collision.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/level/SoundEmitter.h"
#include "src/services/sound/SoundController.h"

namespace game {

namespace {

// Seconds the music takes to come back to full volume after a run stops.
constexpr float MUSIC_RECOVER_SECONDS = 3;
// Rolling volume reaches its top at this speed squared (20 m/s), its pitch at 10 m/s.
constexpr float ROLL_FULL_VOLUME_SPEED_SQUARED = 400;
constexpr float ROLL_FULL_PITCH_SPEED = 10;
constexpr float ROLL_REST_PITCH = 0.8f;
// How far into a descent the music dips, then fades out.
constexpr float MUSIC_DESCENT_VOLUME = 0.15f;

// Covers a fraction f of the remaining gap, so the value closes in ever more slowly. From 1 toward
// 0.15 with f = 0.02 it gives 0.983. The clamp makes a very long frame land on the target instead
// of overshooting it.
float MoveToward(float x, float target, float f) {
  return x + (target - x) * std::clamp(f, 0.0f, 1.0f);
}

engine::AudioSource* AddSource(engine::GameObject& object, int group, bool loop, float volume) {
  auto* source = object.AddComponent<engine::AudioSource>();
  source->outputGroup = group;
  source->loop = loop;
  source->volume = volume;
  source->spatialBlend = 0;
  source->panStereo = 0;
  return source;
}

}  // namespace

void SphereSoundController::ConfigureSphereSoundSources(int ballGroup) {
  engine::GameObject& object = *GetGameObject();
  rollingLoopSource = AddSource(object, ballGroup, true, 0);
  groundCollisionSource = AddSource(object, ballGroup, false, 1);
}

void SphereSoundController::LoadSphereSounds(std::shared_ptr<const SphereSoundsHolder> set) {
  if (!set) return;
  currentSphereSoundsHolder = std::move(set);
  if (engine::AudioSource* rolling = rollingLoopSource.Get()) {
    // The plain loop is set even if the ball is on a pipe; the next FollowGround swaps in the pipe
    // clip.
    rolling->clip = currentSphereSoundsHolder->RollingLoop;
  }
  if (engine::AudioSource* impact = groundCollisionSource.Get()) {
    impact->clip = currentSphereSoundsHolder->GroundCollision;
  }
  // The sources have new clips, so a running ball has its loop started again. This also puts the
  // music back to full volume.
  if (isRunning) StartRunning();
}

void SphereSoundController::StartRunning() {
  isRunning = true;
  if (engine::AudioSource* music = musicLoopSource.Get()) {
    // A fade left over from StopRunning would go on changing the volume that is set here and then
    // steered by LateUpdate.
    SoundController::StopFades(*music);
    music->volume = 1;
  }
  engine::AudioSource* rolling = rollingLoopSource.Get();
  if (rolling && rolling->clip) rolling->Play();
}

void SphereSoundController::StopRunning() {
  // With this cleared, LateUpdate no longer touches the music volume, which would otherwise
  // compete with the fade below.
  isRunning = false;
  if (engine::AudioSource* music = musicLoopSource.Get()) {
    music->pitch = pitchScale;
    SoundController::StopFades(*music);
    SoundController::FadeVolume(*music, 1, MUSIC_RECOVER_SECONDS);
  }
  if (engine::AudioSource* rolling = rollingLoopSource.Get()) rolling->Stop();
}

void SphereSoundController::Mute() {
  isRunning = false;
  if (engine::AudioSource* rolling = rollingLoopSource.Get()) {
    // The saved volume and pitch are overwritten at each Mute, so Mute and Unmute have to
    // alternate for the resume to restore what was heard before the pause.
    rollingLoopSourceVolume = rolling->volume;
    rolling->volume = 0;
  }
  if (engine::AudioSource* music = musicLoopSource.Get()) {
    musicPitch = music->pitch;
    music->pitch = pitchScale;
  }
}

void SphereSoundController::Unmute() {
  isRunning = true;
  if (engine::AudioSource* rolling = rollingLoopSource.Get())
    rolling->volume = rollingLoopSourceVolume;
  if (engine::AudioSource* music = musicLoopSource.Get()) music->pitch = musicPitch;
}

void SphereSoundController::PlayCollision(const engine::Collision& collision, float intensity) {
  PlayCollision(collision.GetGameObject(), intensity);
}

void SphereSoundController::PlayCollision(const engine::GameObject* other, float intensity) {
  // Written so that a knock of no number is ignored too.
  if (!(intensity >= minCollisionIntensity)) return;
  engine::AudioSource* impact = groundCollisionSource.Get();
  const SphereSoundsHolder* sounds = currentSphereSoundsHolder.get();
  if (!impact || !sounds) return;
  const bool pipe = other && other->CompareTag(PIPE_TAG);
  // A part with its own sound plays its half of the knock itself.
  if (!other || !other->GetComponent<SoundEmitter>()) intensity *= SILENT_PART_FACTOR;
  // The threshold is tested on the raw intensity, before the boost, and the clamp comes after it.
  // Against a silent part 0.5 becomes 0.6, and 0.9 becomes 1.08 and is cut to 1; with a
  // MaxCollisionVolume of 0.5 the volumes are 0.3 and 0.5.
  intensity = std::clamp(intensity, 0.0f, 1.0f);
  // One source serves the impacts, so a new knock cuts off the one still sounding.
  if (impact->IsPlaying()) impact->Stop();
  impact->clip = pipe ? sounds->PipeCollision : sounds->GroundCollision;
  impact->volume = sounds->MaxCollisionVolume * intensity;
  impact->pitch = sounds->CollisionPitch;
  if (impact->clip) impact->Play();
}

void SphereSoundController::LateUpdate() {
  if (!isRunning) return;
  const VantuTarget* target = vantuTarget.Get();
  if (!target) return;
  const float dt = engine::Time::UnscaledDeltaTime();
  const float DT = engine::Time::DeltaTime();

  engine::Transform* own = GetTransform();
  // The object is moved before the sounds are updated, and it takes the camera's rotation rather
  // than the ball's own, so left and right match the screen.
  own->SetPosition(target->position);
  if (const CameraOperator* camera = CameraOperator::Instance()) {
    own->SetRotation(camera->GetTransform()->GetRotation());
  }

  engine::AudioSource* music = musicLoopSource.Get();
  switch (target->stateAir) {
    case VantuTarget::StatesAir::GROUND:
      if (music) {
        music->volume = MoveToward(music->volume, 1, dt);
        // The pitch recovers eleven times faster than the volume: at 60 frames a second it closes
        // about 18% of its gap per frame, the volume under 2%. From a frame of 1/11 s upward the
        // pitch snaps to normal.
        music->pitch = MoveToward(music->pitch, pitchScale, 11 * dt);
      }
      FollowGround(*target);
      break;
    case VantuTarget::StatesAir::AIR_ASCENDING:
      if (music) music->volume = MoveToward(music->volume, 1, dt);
      rollingTargetVolume = 0;
      FollowAir();
      break;
    case VantuTarget::StatesAir::AIR_DESCENDING:
      rollingTargetVolume = 0;
      FollowAir();
      if (music) {
        // The count runs over the whole flight, ascent included, because only FollowGround resets
        // it. Up to 100 the music just dips toward 0.15; from 101 its pitch sinks as well, and
        // from 201 its volume heads for 0. These are frames, not seconds, so the timing varies
        // with the frame rate.
        if (framesSinceJump > musicPitchDownDelay) {
          music->pitch = MoveToward(music->pitch, 0, 1.5f * dt);
        }
        const float heading = framesSinceJump <= 2 * musicPitchDownDelay ? MUSIC_DESCENT_VOLUME : 0;
        music->volume = MoveToward(music->volume, heading, dt);
      }
      break;
  }

  if (engine::AudioSource* rolling = rollingLoopSource.Get()) {
    // In the air FollowAir has already set the volume to 0, so this easing is heard on the ground,
    // where the loop swells in after a landing.
    rolling->volume = MoveToward(rolling->volume, rollingTargetVolume, 10 * DT);
    rolling->pitch = MoveToward(rolling->pitch, rollingTargetPitch, DT);
  }
}

void SphereSoundController::FollowGround(const VantuTarget& target) {
  const SphereSoundsHolder* sounds = currentSphereSoundsHolder.get();
  float factor = 0;
  if (sounds) {
    const bool pipe = target.groundType == VantuTarget::GroundType::PIPE;
    const std::shared_ptr<const engine::AudioClip>& clip =
        pipe ? sounds->RollingPipeLoop : sounds->RollingLoop;
    factor = pipe ? sounds->RollingPipeVolume : sounds->RollingVolume;
    if (engine::AudioSource* rolling = rollingLoopSource.Get()) {
      // A new clip is heard only from the next start.
      if (rolling->clip != clip) {
        rolling->clip = clip;
        rolling->Stop();
      }
      // The swap above stopped the source, so this starts the new clip. It also revives a loop
      // that was not playing for another reason.
      if (rolling->clip && !rolling->IsPlaying()) rolling->Play();
    }
  }
  const float speed = engine::Vec3::Magnitude(target.relativeVelocity);
  // At 10 m/s the volume is 100 / 400 = 0.25 of the set's factor, so 0.125 for a factor of 0.5. At
  // 5 m/s the pitch is 0.8 + 0.2 * 0.5 = 0.9. Without a set the factor is 0 and the loop is
  // silent.
  rollingTargetVolume = factor * std::min(speed * speed / ROLL_FULL_VOLUME_SPEED_SQUARED, 1.0f);
  rollingTargetPitch =
      ROLL_REST_PITCH + (1 - ROLL_REST_PITCH) * std::min(speed / ROLL_FULL_PITCH_SPEED, 1.0f);
  isInAir = false;
  framesSinceJump = 0;
}

void SphereSoundController::FollowAir() {
  // Cuts the loop at once, since easing toward 0 would leave rolling audible after the ball has
  // left the ground.
  if (engine::AudioSource* rolling = rollingLoopSource.Get()) rolling->volume = 0;
  // The frame that leaves the ground does not count.
  if (isInAir) {
    ++framesSinceJump;
  } else {
    isInAir = true;
  }
}

}  // namespace game
