#pragma once

#include <functional>

namespace game {

class SoundController;

// What the shared context's operations defined at the level's rank ask of the sound controller,
// which ranks above the level: the sound library fills these when it registers. An unset hook is
// skipped, so without the sound library the operations still do everything else.
struct SharedDataHooks {
  // SphereSoundController::pitchScale: the process-wide pitch factor of the ball sounds.
  std::function<void(float scale)> sphereSoundControllerSetPitchScale;
  // SoundController::OnSphereStopMoving.
  std::function<void(SoundController&)> soundControllerOnSphereStopMoving;

  static SharedDataHooks& hooks();
};

}  // namespace game
