#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/services/sound/SphereSoundsHolder.h"

namespace engine {
class Collision;
class GameObject;
}  // namespace engine

namespace game {

class VantuSphereData;
class VantuTarget;

// Makes the player's ball heard: a rolling loop whose volume follows the square of the speed and
// whose pitch follows the speed (another clip on pipes), impacts scaled by their intensity, and
// the level music bent while the ball flies (a long fall drops its pitch and fades it out). Every
// frame it also carries the listener to the ball, turned like the game camera, so level parts are
// heard from where the ball is. It lives on the sound controller's object; the game reaches it
// only through the sound controller.
//
// The frame work runs late, only while running. The music's bend follows unscaled time, so a slow
// motion does not stretch it; the rolling loop follows game time.
class SphereSoundController : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SphereSoundController";
  // Frames in a descent before the music's pitch starts to fall; twice that and it fades out.
  static constexpr int musicPitchDownDelay = 100;
  static constexpr float minCollisionIntensity = 0.01f;
  // The music's normal pitch.
  static inline float pitchScale = 1;
  // Impacts against parts that make no sound of their own are heard louder.
  static constexpr float SILENT_PART_FACTOR = 1.2f;
  static constexpr std::string_view PIPE_TAG = "Pipe";

  engine::Ref<engine::AudioSource> rollingLoopSource;
  engine::Ref<engine::AudioSource> groundCollisionSource;
  // The level music, owned by the sound controller.
  engine::Ref<engine::AudioSource> musicLoopSource;
  engine::Ref<VantuTarget> vantuTarget;
  // Kept for the callers that hand it; the sounds never read it.
  const VantuSphereData* currentSphere = nullptr;
  VantuSphereModels currentSphereModel = VantuSphereModels::none;
  std::shared_ptr<const SphereSoundsHolder> currentSphereSoundsHolder;
  float sphereTopSpeed = 0;

  bool isRunning = false;
  float rollingTargetVolume = 0;
  float rollingTargetPitch = 1;
  int32_t framesSinceJump = 0;
  bool isInAir = false;
  // What a pause keeps for the resume.
  float rollingLoopSourceVolume = 0;
  float musicPitch = 1;

  // The rolling loop (silent until it rolls) and the impact source, plain stereo on the group.
  void ConfigureSphereSoundSources(int ballGroup);

  // Makes the set current and gives its clips to the sources; a running ball starts its sounds
  // again. A missing set changes nothing.
  void LoadSphereSounds(std::shared_ptr<const SphereSoundsHolder> set);

  // Start: the music back at full volume at once and the rolling loop on. Stop: the music's pitch
  // back at once, its volume back over 3 s, the rolling loop off.
  void StartRunning();
  void StopRunning();
  // A pause silences the rolling and puts the music's pitch back; the resume restores both.
  void Mute();
  void Unmute();

  // An impact on the ball against the collision's other object.
  void PlayCollision(const engine::Collision& collision, float intensity);
  void PlayCollision(const engine::GameObject* other, float intensity);

  void LateUpdate() override;

 private:
  void FollowGround(const VantuTarget& target);
  void FollowAir();
};

}  // namespace game
