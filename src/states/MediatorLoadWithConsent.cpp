/*
 * Wires the start-up services in a fixed order and hands control on after a short delay. Create
 * builds the mediator, Init stores the shared data and the continuation and runs Load at once, and
 * Load calls the hooks and schedules Finish. Finish marks the app as activated, ends the mediator
 * and calls the continuation last. An unset hook costs one info line and the sequence goes on.
 */
#include "src/states/MediatorLoadWithConsent.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "src/economy/NoNetManager.h"
#include "src/economy/idle/IdleInterstitialManager.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/foundation/MediatorManager.h"
#include "src/foundation/SharedData.h"
#include "src/services/upper/GameAnalyticsController.h"

namespace game {
namespace {

// Runs the hook, or says which controller is not there yet.
void Call(const std::function<void(SharedData&)>& hook, SharedData& shared, const char* missing) {
  if (hook) {
    hook(shared);
  } else {
    engine::Log::Info(std::string("[MediatorLoadWithConsent] ") + missing);
  }
}

}  // namespace

MediatorLoadWithConsent* MediatorLoadWithConsent::Create(SharedData& shared,
                                                         std::function<void()> onFinish,
                                                         const LoadingHooks& hooks) {
  auto* mediator = ManagedObject::Create<MediatorLoadWithConsent>();
  // The hooks must be in place before Init: Init runs Load in the same call, and Load already
  // reads them, so hooks copied later would all count as unset there.
  mediator->hooks = hooks;
  mediator->Init(shared, std::move(onFinish));
  return mediator;
}

void MediatorLoadWithConsent::Init(SharedData& sharedData, std::function<void()> onFinish) {
  BaseMediator::Init(*sharedData.mediatorManager);
  shared = &sharedData;
  OnFinishAction = std::move(onFinish);
  Load();
}

void MediatorLoadWithConsent::Load() {
  Call(hooks.storeAnalyticsController, *shared, "no analytics controller yet");
  shared->SetGameAnalyticsController(GameAnalyticsController::Instance());
  Call(hooks.initializeGameAnalytics, *shared, "no game analytics set-up yet");
  Call(hooks.initializeAds, *shared, "no ad set-up or banner yet");
  IdleInterstitialManager::SetSharedData(shared);
  IdleLoggerManager::SetSharedData(shared);
  NoNetManager::Init(shared);
  const engine::Ref<MediatorLoadWithConsent> self = this;
  engine::Tweens::DelayedCall(
      FINISH_DELAY_SECONDS,
      [self] {
        // The reference is resolved when the timer fires. If the mediator is gone by then, Get
        // gives null and neither Finish nor the continuation runs.
        if (MediatorLoadWithConsent* mediator = self.Get()) mediator->Finish();
      },
      true);
}

void MediatorLoadWithConsent::Finish() {
  shared->AppActivated();
  Call(hooks.startedGame, *shared, "no analytics controller to tell that the game started");
  // The continuation may outlive the mediator's end; keep it at hand.
  std::function<void()> continuation = OnFinishAction;
  DestroyMediator();
  if (continuation) continuation();
}

}  // namespace game
