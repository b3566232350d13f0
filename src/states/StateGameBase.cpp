/*
 * Runs what the ball-rolling play states have in common: listening to events, reacting to hits and
 * checkpoints, pausing, and measuring play time. SetActiveListeners binds hub, ad, session and
 * launch-link events to virtual handlers and stores an undo closure for each, which
 * DropSubscriptions later runs. Most handlers test gameState first, so the derived state has to
 * keep it current for hits, pauses and background handling to work. Pausing goes through Pause,
 * which may wait for the economy, and takes effect in PauseContinue. The play-time timer is shared
 * by all states, restarted on entry and on resume, and logged and reset on exit and on going to
 * the background.
 */
#include "src/states/StateGameBase.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/economy/Economy.h"
#include "src/economy/NoNetManager.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/SessionManager.h"
#include "src/economy/idle/IdleInterstitialManager.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/GameTimer.h"
#include "src/foundation/Localization.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StateMachine.h"
#include "src/foundation/TimeUtils.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/Level.h"
#include "src/services/AdViewInfo.h"
#include "src/services/HapticFeedback.h"
#include "src/services/sound/ParticleEffect.h"
#include "src/services/sound/SoundController.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/AnalyticsEnums.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/ScreenPause.h"
#include "src/ui/UI.h"

namespace game {
namespace {

using Haptic = HapticFeedback::HapticFeedbackType;

// Effect strength at a full hit. The shake reaches its maximum at 2 intensity units above the
// threshold, the particle at 1 unit above it.
constexpr float SHAKE_DURATION_MAX = 0.1f;
constexpr float SHAKE_MAGNITUDE_MAX = 0.05f;
constexpr float PARTICLE_SCALE_MAX = 0.75f;
// A stronger hit eases the shake in over this many intensity units.
constexpr float SHAKE_INTENSITY_SCALE = 0.5f;
// Limits on the hit strength as a share of the particle range, 0 to 1: up to 0.01 nothing, below
// 0.3 light, below 0.7 medium, from there on heavy.
constexpr float HAPTIC_MIN = 0.01f;
constexpr float HAPTIC_LIGHT_BELOW = 0.3f;
constexpr float HAPTIC_MEDIUM_BELOW = 0.7f;

const engine::Color WHITE{1, 1, 1, 1};
const engine::Color RED{1, 0, 0, 1};

// The timer sits in a function-local static, so it is created on first use and belongs to no
// single state; destroying one play state leaves it to the others.
engine::Ref<GameTimer>& StoredPlaytimeTimer() {
  static engine::Ref<GameTimer> timer;
  return timer;
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// A null effect is skipped, so callers can pass on what ResourceHandler returns without testing
// it.
void PlaceEffect(ParticleEffect* effect, const engine::Vector3& position, float scale) {
  if (!effect) return;
  effect->GetTransform()->SetPosition(position);
  effect->SetScale(scale);
}

}  // namespace

StateGameBase::StateGameBase(StateMachine& machine, SharedData* sharedData)
    : BaseState(machine, sharedData),
      shkDurationMax(SHAKE_DURATION_MAX),
      shkMagnitudeMax(SHAKE_MAGNITUDE_MAX),
      partScaleMax(PARTICLE_SCALE_MAX) {
  // Without a running engine no timer is made, and a state constructed later tries again. This is
  // why every user of PlaytimeTimer tests for null.
  if (!StoredPlaytimeTimer() && engine::Engine::Current()) {
    StoredPlaytimeTimer() = GameTimer::Create(PLAYTIME_TIMER_NAME);
  }
}

// The stored handlers capture this, so they must be gone before the object is.
StateGameBase::~StateGameBase() { DropSubscriptions(); }

GameTimer* StateGameBase::PlaytimeTimer() { return StoredPlaytimeTimer().Get(); }

// These accessors give null both when there is no shared context and when it lacks the controller,
// so callers need only one test.
Gameplay* StateGameBase::gameplay() const { return shared ? shared->gameplay : nullptr; }
Economy* StateGameBase::economy() const { return shared ? shared->economy : nullptr; }
LevelManager* StateGameBase::levelManager() const {
  return shared ? shared->levelManager : nullptr;
}
VisualSphereView* StateGameBase::currentSphereView() const {
  return shared ? shared->currentSphereView : nullptr;
}

int32_t StateGameBase::LastUnlockedLevel() const {
  const Economy* held = economy();
  return held ? held->GetLastUnlockedLevel() : 0;
}

bool StateGameBase::IsRunLive() const {
  return gameState == GameState::runNotStarted || gameState == GameState::runInProgress;
}

std::string_view StateGameBase::GameStateName(GameState state) {
  switch (state) {
    case GameState::preparing:
      return "preparing";
    case GameState::countdown:
      return "countdown";
    case GameState::runNotStarted:
      return "runNotStarted";
    case GameState::runInProgress:
      return "runInProgress";
    case GameState::runFinished:
      return "runFinished";
    case GameState::runSuspended:
      return "runSuspended";
  }
  // Reached only by a value outside the enumeration. The switch has no default, which lets
  // compilers warn when a new state is left out.
  return "unknown";
}

void StateGameBase::Enter() {
  BaseState::Enter();
  currentLevel = nullptr;
  currentLevelID = -1;
  restartSpawnpointNumber = -1;
  currentSpawnpointNumber = -1;
  currentSpawnpointDeaths = 0;
  if (GameTimer* timer = PlaytimeTimer()) timer->RestartTimer(nullptr);
}

void StateGameBase::Exit() {
  BaseState::Exit();
  LogPlaytime();
}

void StateGameBase::KeepUnsubscription(std::function<void()> unsubscribe) {
  unsubscriptions.push_back(std::move(unsubscribe));
}

void StateGameBase::DropSubscriptions() {
  // Taken first: an unsubscription may raise nothing, but a re-entrant subscribe must not see
  // the old list.
  std::vector<std::function<void()>> dropping;
  dropping.swap(unsubscriptions);
  for (const std::function<void()>& unsubscribe : dropping) unsubscribe();
  listenersActive = false;
}

// Dropping does not look at listenersActive, so subscriptions added directly through ListenTo are
// removed as well.
void StateGameBase::SetActiveListeners(bool active) {
  if (!active) {
    DropSubscriptions();
    return;
  }
  // The sources are looked up only on the first activation. A hub or ad manager that appears later
  // is not picked up until the listeners are dropped and activated again.
  if (listenersActive) return;
  listenersActive = true;
  if (Gameplay* hub = gameplay()) {
    ListenTo(hub, hub->OnSphereCollision,
             [this](const engine::Collision& collision, engine::Rigidbody* body) {
               Gameplay_OnSphereCollision(collision, body);
             });
    ListenTo(hub, hub->OnPushObjectExplosion, [this](engine::Vector3 position, float radius) {
      Gameplay_OnPushObjectExplosion(position, radius);
    });
    ListenTo(hub, hub->OnSpawnpointReached,
             [this](engine::Collider* collider) { Gameplay_OnSpawnpointReached(collider); });
  }
  ListenTo(EnvironmentSetter::OnEnvironmentChanged(),
           [this](int32_t world) { EnvironmentSetter_OnEnvironmentChanged(world); });
  if (AdController* ads = AdController::Instance()) {
    ListenTo(ads, ads->InterstitialResultEvent,
             [this](const AdViewInfo& info) { OnInterstitialAdResult(info); });
  }
  ListenTo(SessionManager::OnApplicationEnteredBackground(), [this](GameSessionStatus status) {
    SessionManager_OnApplicationEnteredBackground(status);
  });
  ListenTo(SessionManager::OnApplicationResumed(),
           [this](GameSessionStatus status) { SessionManager_OnApplicationResumed(status); });
  ListenTo(DeepLinkingHandler::OnDeepLinkActivated, [this](DeepLinkingHandler::Param param) {
    DeepLinkingHandler_OnDeepLinkActivated(param);
  });
}

void StateGameBase::Quit() {
  // Done before the UI test, so that time runs normally again even when there is no UI to hide.
  TimeUtils::SetTimeScale(1);
  UI* ui = shared ? shared->UI : nullptr;
  if (!ui) return;
  if (ui->screenPause) ui->screenPause->Hide(false);
  if (ui->buttonGamePause) ui->buttonGamePause->Hide(false);
  if (ui->buttonSkip) ui->buttonSkip->Hide(false);
}

void StateGameBase::Pause(bool state) {
  Economy* held = economy();
  // Only a run in progress has its economy timer paused first. PauseContinue is virtual, so the
  // callback reaches the derived state's version.
  if (gameState == GameState::runInProgress && held) {
    held->PauseRun(state, [this](bool paused) { PauseContinue(paused); });
    return;
  }
  PauseContinue(state);
}

void StateGameBase::PauseContinue(bool state) {
  if (Gameplay* hub = gameplay()) hub->Pause(state);
  // Switched off in both directions first; only a pause then arms it again, so continuing leaves
  // it off.
  IdleInterstitialManager::SetActive(false, IdleInterstitialManager::Source::unknown);
  if (state) IdleInterstitialManager::SetActive(true, IdleInterstitialManager::Source::IdlePause);
}

void StateGameBase::Gameplay_OnSphereCollision(const engine::Collision& collision,
                                               engine::Rigidbody* body) {
  if (gameState != GameState::runInProgress || !body) return;
  const float intensity = GameCommon::CalculateSphereCollisionIntensity(collision, *body);
  // Written as a negated comparison so that a NaN intensity is rejected too; a value equal to the
  // threshold is also ignored.
  if (!(intensity > collisionIntensityThreshold)) return;
  // Effects scale with the excess over the threshold. With the default limits, intensity 0.52
  // gives an excess of 0.5: the shake factor is 0.25 (0.025 s, magnitude 0.0125), the particle
  // scale 0.375, and the haptic ratio 0.5, which is medium.
  const float over = intensity - collisionIntensityThreshold;
  if (shared && shared->soundController) {
    shared->soundController->OnSphereCollision(collision, intensity);
  }
  Gameplay* hub = gameplay();
  const float e = Clamp01(over * SHAKE_INTENSITY_SCALE);
  if (CameraOperator* camera = hub ? hub->GetCameraOperator() : nullptr) {
    camera->Shake(shkDurationMin + (shkDurationMax - shkDurationMin) * e,
                  shkMagnitudeMin + (shkMagnitudeMax - shkMagnitudeMin) * e);
  }
  const float range = partScaleMax - partScaleMin;
  const float s = partScaleMin + range * Clamp01(over);
  // The first contact stands for the whole collision. Without this test, front() on an empty
  // contact list would be undefined.
  if (collision.GetContactCount() > 0) {
    const engine::ContactPoint& contact = collision.GetContacts().front();
    PlaceEffect(ResourceHandler::TakeParticleHit(), contact.point, s);
    const VantuTarget* target = currentVantuTarget.Get();
    // For unit normals, 0.9 means within about 26 degrees of the ground normal: landing on the
    // ground raises dust, hitting a wall does not.
    if (target && glm::dot(contact.normal, target->groundNormal) > PUFF_NORMAL_DOT) {
      PlaceEffect(ResourceHandler::TakeParticlePuff(), contact.point, s);
    }
  }
  // While partScaleMin is 0 this equals the clamped excess. The range test avoids a division by
  // zero; an empty range means no haptic.
  const float r = range > 0 ? s / range : 0;
  if (r <= HAPTIC_MIN) return;
  HapticFeedback::Trigger(r < HAPTIC_LIGHT_BELOW    ? Haptic::ImpactLight
                          : r < HAPTIC_MEDIUM_BELOW ? Haptic::ImpactMedium
                                                    : Haptic::ImpactHeavy);
}

void StateGameBase::Gameplay_OnPushObjectExplosion(engine::Vector3 position, float radius) {
  // The particle is taken as made for radius 5, so an explosion of radius 10 is drawn at scale 2.
  PlaceEffect(ResourceHandler::LoadParticleExplosion(), position,
              radius / EXPLOSION_PARTICLE_RADIUS);
}

void StateGameBase::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
  // Tests whether a number was returned, not its value, so spawnpoint 0 counts as activated. The
  // position is read afterwards because the activation has just stored the new respawn pose in the
  // hub.
  if (!ActivateSpawnpoint(collider, true)) return;
  if (const Gameplay* hub = gameplay()) SpawnBats(hub->GetSpawnPoint().position);
}

std::optional<int32_t> StateGameBase::ActivateSpawnpoint(engine::Collider* collider,
                                                         bool showLabel) {
  UI* ui = shared ? shared->UI : nullptr;
  // A refusal leaves the spawnpoint number, the respawn pose and the death count as they were.
  if (!NoNetManager::spawnpointsActive()) {
    if (ui && ui->inGameWarningLabel) {
      ui->inGameWarningLabel->SetLabel(NO_INTERNET_TEXT, RED);
      ui->inGameWarningLabel->Show(false);
    }
    return std::nullopt;
  }
  Level* level = currentLevel.Get();
  if (!level || !level->HaveSpawnpoint(collider)) return std::nullopt;
  level->SetSpawnpointActivated(collider, true);
  if (shared && shared->soundController) shared->soundController->OnSpawnPoint();
  currentSpawnpointNumber = level->GetSpawnpointNumber(collider);
  if (showLabel && ui && ui->inGameNotificationLabel) {
    const Localization* texts = Localization::instance();
    ui->inGameNotificationLabel->SetLabel(texts ? texts->txtCheckpoint : CHECKPOINT_TEXT, WHITE);
    ui->inGameNotificationLabel->Show(false);
  }
  if (Gameplay* hub = gameplay()) {
    hub->SetSpawnPoint(level->GetSpawnpoint(collider, engine::Space::World));
  }
  currentSpawnpointDeaths = 0;
  HapticFeedback::Trigger(Haptic::ImpactMedium);
  // Raised last, so listeners already find the new number, the new respawn pose and a death count
  // of 0.
  GameEvents::Fire_OnSpawnpointReached(gameType, currentSpawnpointNumber, collider);
  return currentSpawnpointNumber;
}

void StateGameBase::SpawnBats(const engine::Vector3& position) {
  if (!SeasonDetails::IsHalloween()) return;
  if (engine::GameObject* bats = ResourceHandler::LoadParticleBatsCloud()) {
    bats->GetTransform()->SetPosition(position);
  }
}

// Nothing is resumed here: a run paused by the lock stays paused until Pause(false) is called.
void StateGameBase::NoNetManager_OnScreenUnlocked() {}

void StateGameBase::NoNetManager_OnScreenLocked() {
  if (gameState != GameState::runInProgress) return;
  Pause(true);
  IdleInterstitialManager::SetActive(false, IdleInterstitialManager::Source::unknown);
  UI* ui = shared ? shared->UI : nullptr;
  if (!ui) return;
  if (ui->buttonGamePause) ui->buttonGamePause->Hide(true);
  if (ui->screenPause) ui->screenPause->Show(true);
}

void StateGameBase::OnInterstitialAdResult(const AdViewInfo& info) {
  // The status matters beyond the ad: the background handler pauses only under LevelPlay or
  // LevelFinish.
  if (AdController::InterstitialAdResultClosed(info.result)) {
    SessionManager::SetSessionStatus(GameSessionStatus::LevelPlay);
  }
}

void StateGameBase::SessionManager_OnApplicationEnteredBackground(GameSessionStatus status) {
  const bool inLevel =
      status == GameSessionStatus::LevelPlay || status == GameSessionStatus::LevelFinish;
  // A run not yet started is paused too; Pause then skips the economy and calls PauseContinue
  // directly.
  if (inLevel && IsRunLive()) {
    UI* ui = shared ? shared->UI : nullptr;
    const bool pauseShowing = ui && ui->screenPause && ui->screenPause->isVisible;
    if (!pauseShowing && shared && shared->gameAnalyticsController) {
      shared->gameAnalyticsController->LogPauseScreen(PauseScreenSource::PauseButton, gameType,
                                                      LastUnlockedLevel());
    }
    Pause(true);
    if (ui && ui->buttonGamePause) ui->buttonGamePause->Hide(true);
    if (ui && ui->screenPause) ui->screenPause->Show(true);
  }
  // Outside the live-run test because the system may end an app in the background without further
  // notice.
  if (Economy* held = economy()) held->Save();
  LogPlaytime();
}

// Only the timer and the idle interstitial are taken up again; a run paused on the way to the
// background stays paused behind its window.
void StateGameBase::SessionManager_OnApplicationResumed(GameSessionStatus) {
  if (shared) shared->AppActivated();
  const UI* ui = shared ? shared->UI : nullptr;
  if (ui && ui->screenPause && ui->screenPause->isVisible) {
    IdleInterstitialManager::SetActive(true, IdleInterstitialManager::Source::IdlePause);
  }
  if (GameTimer* timer = PlaytimeTimer()) timer->RestartTimer(nullptr);
}

bool StateGameBase::TryShowInterstitialAd(AdPlacement placement) {
  if (AdController::debugYESADS) return false;
  const IState* current = stateMachine.CurrentState();
  engine::Log::Info(StateMachine::ClassName(*this) + " - TRY show interstitial ad @" +
                    (current ? StateMachine::ClassName(*current) : std::string("none")));
  // Recorded before the ad manager is asked, so a refused attempt also replaces the previous
  // placement. Only the developer flag above returns without touching it.
  currentAdPlacement = placement;
  AdController* ads = AdController::Instance();
  if (!ads || !ads->CanShowInterstitial(placement, false)) return false;
  if (shared && shared->gameAnalyticsController) {
    shared->gameAnalyticsController->LogInterstitialAd(placement, LastUnlockedLevel(), "");
  }
  ads->ShowInterstitial(placement, false);
  engine::Log::Info(StateMachine::ClassName(*this) + " - show interstitial ad");
  return true;
}

void StateGameBase::EnvironmentSetter_OnEnvironmentChanged(int32_t) {
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  Gameplay* hub = gameplay();
  // The setter and the hub are required, while a missing camera is passed on as null.
  if (!setter || !hub) return;
  const CameraOperator* camera = hub->GetCameraOperator();
  setter->RefreshSnow(hub->mainVantuTarget.Get(), camera ? camera->theCamera.Get() : nullptr);
}

void StateGameBase::DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param) { Quit(); }

void StateGameBase::LogPlaytime() {
  GameTimer* timer = PlaytimeTimer();
  if (!timer) return;
  const float seconds = timer->GetTime(0);
  if (GameAnalyticsController* analytics = shared ? shared->gameAnalyticsController : nullptr) {
    analytics->LogLevelPlaytime(gameType, seconds);
    // The same seconds are logged under both names, so the two figures overlap: 40 s at last
    // unlocked level 15 count as 40 in each.
    if (gameType == GameType::Normal && LastUnlockedLevel() >= PLAYTIME_15PLUS_LEVEL) {
      analytics->LogLevelPlaytime(Name(GameType::Normal) + PLAYTIME_15PLUS_SUFFIX, seconds);
    }
  }
  // Reset even without analytics. It keeps time already logged on going to the background from
  // being counted again at the next log.
  timer->ResetTimer();
}

}  // namespace game
