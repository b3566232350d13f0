// The shared context's app-activated report: it reads the analytics controller and the sound
// controller's saved volumes, so it is defined in the lowest library that sees both.

#include "engine/base/Log.h"
#include "engine/net/Reachability.h"
#include "engine/tween/Tweens.h"
#include "src/economy/Economy.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/services/sound/SoundController.h"
#include "src/services/upper/GameAnalyticsController.h"

namespace game {

namespace {

struct PendingAppActivated {
  engine::Tween call;
};

// The settings switch counts a volume above one half as on.
constexpr float ON_ABOVE = 0.5f;

}  // namespace

void SharedData::AppActivated() {
  // Start-up and the return from the background both ask; only the last one in 15 s reports.
  engine::Tween& pending = Single<PendingAppActivated>::State().call;
  if (pending.IsActive()) pending.Kill();
  pending = engine::Tweens::DelayedCall(
      APP_ACTIVATED_DELAY_SECONDS,
      [this] {
        if (!gameAnalyticsController) {
          engine::Log::Warning("[SharedData] no analytics controller for the app-activated report");
          return;
        }
        const bool online =
            engine::Reachability::Get() != engine::NetworkReachability::NotReachable;
        const int level = economy ? economy->GetLastUnlockedLevel() : 0;
        // Without a sound controller nothing was ever turned down: both count as on.
        const bool musicOn = !soundController || soundController->MusicVolume() > ON_ABOVE;
        const bool soundOn = !soundController || soundController->SoundVolume() > ON_ABOVE;
        gameAnalyticsController->LogAppActivated(online, musicOn, soundOn, level);
      },
      true);
}

}  // namespace game
