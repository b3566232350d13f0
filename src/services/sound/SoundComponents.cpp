#include "src/services/sound/SoundComponents.h"

#include <optional>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/level/LevelManager.h"
#include "src/level/LevelRun.h"
#include "src/level/SharedDataHooks.h"
#include "src/services/sound/SoundController.h"
#include "src/services/sound/SphereSoundController.h"

namespace game {
namespace {

using Json = RunReport::Value;

Json Decibels(const char* parameter) {
  const std::optional<float> value = engine::Audio::Mixer().GetFloat(parameter);
  return value ? Json(*value) : Json(nullptr);
}

// What the player hears: the level music, the two volumes on the mixer and the background state;
// nulls before the sound controller exists.
Json AudioReport() {
  Json report{{"musicPlaying", nullptr},
              {"musicClip", nullptr},
              {"soundFXVolumeDb", nullptr},
              {"musicVolumeDb", nullptr},
              {"backgroundMusicState", nullptr}};
  const SoundController* controller = Single<SoundController>::Get();
  if (!controller) return report;
  const engine::AudioSource* music = controller->musicLoopSource.Get();
  report["musicPlaying"] = music && music->IsPlaying();
  if (music && music->clip) report["musicClip"] = music->clip->Name();
  report["soundFXVolumeDb"] = Decibels(SoundController::SOUND_FX_VOLUME);
  report["musicVolumeDb"] = Decibels(SoundController::MUSIC_VOLUME);
  report["backgroundMusicState"] =
      BackgroundMusicStateName(controller->currentBackgroundMusicState);
  return report;
}

}  // namespace

void SoundComponents::Register() {
  RunReport::Add("audio", AudioReport);
  // A played level's emitters sound through the start-up's controller, as a play state relays
  // its levels' emitters to it.
  LevelRun::OnSoundEmitterCreated() = [](SharedData& shared, SoundEmitter* emitter) {
    if (shared.soundController) shared.soundController->OnSoundEmitterCreated(emitter);
  };
  // The shared context's resume quiets the ball's sounds.
  SharedDataHooks& shared = SharedDataHooks::hooks();
  shared.sphereSoundControllerSetPitchScale = [](float scale) {
    SphereSoundController::pitchScale = scale;
  };
  shared.soundControllerOnSphereStopMoving = [](SoundController& sounds) {
    sounds.OnSphereStopMoving();
  };
  LevelManager::hooks().soundControllerOnSoundEmitterCreated =
      [](SoundController& sounds, SoundEmitter* emitter) { sounds.OnSoundEmitterCreated(emitter); };
}

}  // namespace game
