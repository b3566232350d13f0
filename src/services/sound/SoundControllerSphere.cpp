/*
 * Passes the ball's part of the game's sound work on to a sphere sound component that it adds to
 * its own game object. Calls meant for that component are skipped while it does not exist, so
 * CreateSphereSoundController has to run before the music, target, speed or sounds are handed
 * over. Sound sets that arrive through an interface are checked for their concrete type and
 * copied; a set of another kind is logged and changes nothing.
 */
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "src/ball/body/VantuTarget.h"
#include "src/economy/VantuSphereData.h"
#include "src/services/sound/SoundController.h"
#include "src/services/sound/SphereSoundController.h"
#include "src/services/sound/SphereSoundsHolder.h"

namespace game {

namespace {
constexpr const char* TAG = "[SoundController] ";
}

void SoundController::CreateSphereSoundController() {
  currentSphereSoundController = GetGameObject()->AddComponent<SphereSoundController>();
  currentSphereSoundController->ConfigureSphereSoundSources(mixerGroups.ballGroup);
}

void SoundController::HandMusicToSphereSoundController() {
  // The component holds its own reference to the music source, so this has to be called after
  // creation; until then it bends and fades no music.
  if (currentSphereSoundController) {
    currentSphereSoundController->musicLoopSource = musicLoopSource;
  }
}

void SoundController::SetVantuTarget(VantuTarget* target) {
  if (currentSphereSoundController) currentSphereSoundController->vantuTarget = target;
}

void SoundController::SetTopSpeed(float topSpeed) {
  if (currentSphereSoundController) currentSphereSoundController->sphereTopSpeed = topSpeed;
}

void SoundController::PrepareForSphere(VantuSphereData* sphere) {
  if (currentSphereSoundController) currentSphereSoundController->currentSphere = sphere;
  // A null sphere still clears the remembered one above, but the model and the loaded sounds stay
  // as they were.
  if (!sphere) return;
  PrepareForSphere(sphere->GetModel());
}

void SoundController::PrepareForSphere(VantuSphereModels model) {
  if (!currentSphereSoundController) return;
  currentSphereSoundController->currentSphereModel = model;
  // The model plays no part in choosing the set. If the set cannot be loaded, the null result is
  // ignored by the component and the previous sounds stay.
  currentSphereSoundController->LoadSphereSounds(
      SphereSoundsHolder::Load(SphereSoundsHolder::RESOURCE_PATH));
}

void SoundController::PrepareForSphere(int model) {
  PrepareForSphere(static_cast<VantuSphereModels>(model));
}

void SoundController::OnSphereStartMoving() {
  EnterLevel();
  if (currentSphereSoundController) currentSphereSoundController->StartRunning();
}

void SoundController::OnSphereStopMoving() {
  EnterLevel();
  if (currentSphereSoundController) currentSphereSoundController->StopRunning();
}

void SoundController::OnPause() {
  if (currentSphereSoundController) currentSphereSoundController->Mute();
}

void SoundController::OnResume() {
  if (currentSphereSoundController) currentSphereSoundController->Unmute();
}

void SoundController::OnSphereCollision(const engine::Collision& collision, float intensity) {
  if (currentSphereSoundController) {
    currentSphereSoundController->PlayCollision(collision, intensity);
  }
}

void SoundController::ExitLevel() {
  if (engine::AudioSource* music = musicLoopSource.Get()) music->Stop();
  // Even with the music stopped, this resets its pitch and starts its return to full volume, so a
  // fall's bend does not carry over to the next playback.
  if (currentSphereSoundController) currentSphereSoundController->StopRunning();
}

// The overlay hands over sets it keeps; the controller works on its own copies.
void SoundController::LoadSphereSounds(const ISphereSoundSet& set) {
  const auto* sounds = dynamic_cast<const SphereSoundsHolder*>(&set);
  if (!sounds) {
    engine::Log::Warning(std::string(TAG) + "\"" + set.Name() + "\" is not a ball sound set");
    return;
  }
  if (currentSphereSoundController) {
    currentSphereSoundController->LoadSphereSounds(std::make_shared<SphereSoundsHolder>(*sounds));
  }
}

void SoundController::ChangeEnvironment(const IEnvironmentSoundSet& set) {
  const auto* music = dynamic_cast<const EnvironmentSoundsHolder*>(&set);
  if (!music) {
    engine::Log::Warning(std::string(TAG) + "not an environment sound set");
    return;
  }
  // The shared pointer selects a different overload, so this call does not recurse.
  ChangeEnvironment(std::make_shared<EnvironmentSoundsHolder>(*music));
}

void SoundController::JumpMusic() { gameMusicSetPredefinedRandomStartTime(false); }

}  // namespace game
