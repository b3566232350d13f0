/*
 * Counts down while the pointer is idle and asks for an interstitial when the time runs out.
 * SetActive subscribes to ad results and starts the countdown; Update stops it on a press and
 * restarts it on a release. The alert either shows an ad or begins another wait, and the ad's
 * closing result starts the next round. SetSharedData has to come before activation, since without
 * an economy the level reads as 0 and activation is refused.
 */
#include "src/economy/idle/IdleInterstitialManager.h"

#include "engine/base/Log.h"
#include "src/economy/Economy.h"
#include "src/economy/PrimaryPointer.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/GameTimer.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"

namespace game {

std::string_view IdleInterstitialManager::SourceName(Source source) {
  switch (source) {
    case Source::IdleHome:
      return "IdleHome";
    case Source::IdlePause:
      return "IdlePause";
    case Source::unknown:
      break;
  }
  return "unknown";
}

// The manager is added to the timer's own object, so one DontDestroyOnLoad call keeps both. Its
// timer is set before anyone receives the instance, which is why the countdown methods use it
// without a null check.
IdleInterstitialManager* IdleInterstitialManager::instance() {
  return Single<IdleInterstitialManager>::GetOrCreate([] {
    GameTimer* timer = GameTimer::Create("IdleInterstitialManager");
    engine::DontDestroyOnLoad(timer->GetGameObject());
    IdleInterstitialManager* manager =
        timer->GetGameObject()->AddComponent<IdleInterstitialManager>();
    manager->timer = timer;
    return manager;
  });
}

void IdleInterstitialManager::SetSharedData(SharedData* shared) { instance()->shared = shared; }

void IdleInterstitialManager::SetActive(bool state, Source source) {
  instance()->Activate(state, std::string(SourceName(source)));
}

int IdleInterstitialManager::LastUnlockedLevel() const {
  return shared && shared->economy ? shared->economy->GetLastUnlockedLevel() : 0;
}

void IdleInterstitialManager::Activate(bool state, std::string placementText) {
  // Without a shared context the level is unknown, which counts as too low.
  if (state && LastUnlockedLevel() <= MIN_LEVEL_EXCLUSIVE) {
    engine::Log::Info("idle timer: cannot be activated");
    isActive = false;
    Unsubscribe();
    StopCountdown();
    return;
  }
  placement = std::move(placementText);
  isActive = state;
  // Dropping the old subscription first keeps repeated activation from handling each ad result
  // twice.
  Unsubscribe();
  if (!state) {
    StopCountdown();
    return;
  }
  Subscribe();
  StartCountdown();
}

void IdleInterstitialManager::Subscribe() {
  subscribedTo = AdController::Instance();
  resultSubscription = subscribedTo->InterstitialResultEvent.Add(
      this, [this](const AdViewInfo& info) { OnInterstitialResult(info); });
}

void IdleInterstitialManager::Unsubscribe() {
  // The controller may be gone by now; the reference and token are cleared either way.
  if (AdController* ads = subscribedTo.Get())
    ads->InterstitialResultEvent.Remove(resultSubscription);
  subscribedTo.Reset();
  resultSubscription = {};
}

void IdleInterstitialManager::Update() {
  if (!isActive) return;
  // Press comes before release, so a tap that does both in one frame leaves the countdown running.
  if (timerRunning && PrimaryPointer::Pressed()) StopCountdown();
  if (PrimaryPointer::Released()) StartCountdown();
}

void IdleInterstitialManager::StartCountdown() {
  // Unscaled time lets the countdown advance while the game's time scale is zero.
  timer->useUnscaledTime = true;
  timer->ResetTimer();
  timer->SetAlert(GetTimeInterval(), [this](float) { OnAlert(); });
  timer->StartTimer(nullptr);
  timerRunning = true;
}

void IdleInterstitialManager::StopCountdown() {
  timer->ResetTimer();
  timerRunning = false;
}

void IdleInterstitialManager::OnAlert() {
  StopCountdown();
  // The countdown stays stopped on this path until the next pointer release.
  if (!shared || AdController::debugYESADS) return;
  AdController* ads = AdController::Instance();
  // When no ad can be shown, another full interval passes before the next try.
  if (!ads->CanShowInterstitial(AdPlacement::Int_Idle, true)) {
    StartCountdown();
    return;
  }
  GameAnalyticsController::Instance()->LogInterstitialAd(AdPlacement::Int_Idle, LastUnlockedLevel(),
                                                         placement);
  ads->ShowInterstitial(AdPlacement::Int_Idle, true);
}

// The placement is not checked, so results of interstitials shown elsewhere also stop or restart
// the countdown.
void IdleInterstitialManager::OnInterstitialResult(const AdViewInfo& info) {
  if (AdController::InterstitialAdResultClosed(info.result)) {
    // The status goes back only if it is still the ad's, so one set in the meantime is kept.
    if (SessionManager::CurrentSessionStatus() == GameSessionStatus::InterstitialAd) {
      SessionManager::ReturnToPreviousSessionStatus();
    }
    StartCountdown();
  } else if (info.result == AdResult::Opened) {
    StopCountdown();
  }
}

}  // namespace game
