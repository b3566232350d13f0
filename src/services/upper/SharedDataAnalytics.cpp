// The shared context's operations that reach the analytics controller.

#include "engine/base/Log.h"
#include "engine/net/Reachability.h"
#include "engine/tween/Tweens.h"
#include "src/economy/Economy.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/services/upper/GameAnalyticsController.h"

namespace game {

namespace {

struct PendingAppActivated {
  engine::Tween call;
};

}  // namespace

void SharedData::SetGameAnalyticsController(GameAnalyticsController* controller) {
  gameAnalyticsController = controller;
}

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
        // Music and sound count as on until the sound controller reports its volumes.
        gameAnalyticsController->LogAppActivated(online, true, true, level);
      },
      true);
}

}  // namespace game
