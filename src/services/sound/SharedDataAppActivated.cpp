// The shared context's app-activated report: it reads the analytics controller and the sound
// controller's saved volumes, so it is defined in the lowest library that sees both.

#include "engine/base/Log.h"
#include "engine/net/Reachability.h"
#include "engine/tween/Tweens.h"
#include "src/economy/Economy.h"
#include "src/foundation/SharedData.h"
#include "src/services/sound/SoundController.h"
#include "src/services/upper/GameAnalyticsController.h"

namespace game {
namespace {

// The settings switch counts a volume above one half as on.
constexpr float ON_ABOVE = 0.5f;

}  // namespace

void SharedData::AppActivated() {
  // Start-up and the return from the background both ask; only the last one in 15 s reports.
  // Real time: the game may be paused at time scale 0 meanwhile.
  if (appActivationCall.IsActive()) appActivationCall.Kill();
  appActivationCall = engine::Tweens::DelayedCall(
      APP_ACTIVATED_DELAY_SECONDS, [this] { SendAppActivatedEvent(); }, true);
}

void SharedData::SendAppActivatedEvent() {
  appActivationCall = engine::Tween();
  if (!gameAnalyticsController) {
    engine::Log::Warning("[SharedData] no analytics controller for the app-activated report");
    return;
  }
  const bool online = engine::Reachability::Get() != engine::NetworkReachability::NotReachable;
  const int level = economy ? economy->GetLastUnlockedLevel() : -1;
  // Without a sound controller nothing was ever turned down: both count as on.
  const bool musicOn = !soundController || soundController->MusicVolume() > ON_ABOVE;
  const bool soundOn = !soundController || soundController->SoundVolume() > ON_ABOVE;
  gameAnalyticsController->LogAppActivated(online, musicOn, soundOn, level);
}

}  // namespace game
