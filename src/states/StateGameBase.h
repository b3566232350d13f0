#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "src/economy/DeepLinkingHandler.h"
#include "src/economy/GameSessionStatus.h"
#include "src/economy/VantuSphereData.h"
#include "src/foundation/BaseState.h"
#include "src/foundation/GameType.h"
#include "src/services/AdPlacement.h"

namespace engine {
class Collider;
class Collision;
class Rigidbody;
}  // namespace engine

namespace game {

class Economy;
class GameTimer;
class Gameplay;
class Level;
class LevelManager;
class SharedData;
class StateMachine;
class VantuTarget;
class VisualSphereView;
struct AdViewInfo;

// What every state in which the player rolls the ball shares: the run state, the checkpoint
// counters, the one play-time timer of the application, the hit effects of the ball's
// collisions, the plain activation of a reached checkpoint, pausing, the interstitial attempt and
// going to the background and back. Derived states replace the virtual operations; every handler
// is bound so that the replacement is the one called.
//
// The fields are public: the campaign's flows (lives, checkpoints, finish) read and write the run
// through the state they serve.
class StateGameBase : public BaseState {
 public:
  // Where a run stands. A run is live while runNotStarted or runInProgress.
  enum class GameState : int32_t {
    preparing = 0,
    countdown = 1,
    runNotStarted = 2,
    runInProgress = 3,
    runFinished = 4,
    // The campaign out of lives: the economy's run timer keeps running.
    runSuspended = 5,
  };
  // How the current run was started.
  enum class RunStartSource : int32_t {
    Menu = 0,
    FinishContinue = 1,
    RestartPause = 2,
    RestartFinish = 3,
    RestartDeath = 4,
  };

  static constexpr const char* PLAYTIME_TIMER_NAME = "PlaytimeTimer";
  static constexpr const char* PLAYTIME_15PLUS_SUFFIX = "_15plus";
  // The last unlocked level from which the campaign's play time is also logged as "Normal_15plus".
  static constexpr int32_t PLAYTIME_15PLUS_LEVEL = 15;
  static constexpr float COLLISION_INTENSITY_THRESHOLD = 0.02f;
  // A contact this close to the ground normal (dot product) also puffs dust.
  static constexpr float PUFF_NORMAL_DOT = 0.9f;
  static constexpr float EXPLOSION_PARTICLE_RADIUS = 5;
  static constexpr const char* NO_INTERNET_TEXT = "NO INTERNET\nCONNECTION";
  static constexpr const char* CHECKPOINT_TEXT = "CHECKPOINT";
  // The respawn number of a ball beyond the last checkpoint: the finish reached or skipped to.
  static constexpr int32_t FINISH_SPAWNPOINT_NUMBER = 100;

  // Sets the threshold and the effect maxima, and makes the "PlaytimeTimer" when no live one
  // exists yet: the first play state constructed makes it, the others share it.
  StateGameBase(StateMachine& stateMachine, SharedData* shared);
  // Drops whatever listeners are still subscribed.
  ~StateGameBase() override;
  StateGameBase(const StateGameBase&) = delete;
  StateGameBase& operator=(const StateGameBase&) = delete;

  // ---- The run
  // None after Enter until the derived state sets it.
  engine::Ref<Level> currentLevel;
  int32_t currentLevelID = -1;
  GameType gameType = GameType::none;
  GameState gameState = GameState::preparing;
  RunStartSource runStartSource = RunStartSource::Menu;
  // The placement of the last ad this state asked for: rewarded results are matched against it,
  // never against the placement a result carries.
  AdPlacement currentAdPlacement = AdPlacement::None;
  // The player's first touch has set the ball rolling since the last (re)spawn.
  bool sphereStarted = false;
  // The ball in play, from Economy::GetCurrentUserSphere at entry.
  VantuSphereData currentSphere;
  engine::Ref<VantuTarget> currentVantuTarget;
  // The checkpoint a restart was asked from; -1 after Enter.
  int32_t restartSpawnpointNumber = -1;
  // Where the ball respawns: 0 the level's start, 1 and up its checkpoints,
  // FINISH_SPAWNPOINT_NUMBER beyond the last one; -1 after Enter.
  int32_t currentSpawnpointNumber = -1;
  // Falls since the current checkpoint was reached.
  int32_t currentSpawnpointDeaths = 0;

  // ---- Hit effects: the minima are never set and stay 0.
  float collisionIntensityThreshold = COLLISION_INTENSITY_THRESHOLD;
  float shkDurationMin = 0;
  float shkDurationMax = 0;
  float shkMagnitudeMin = 0;
  float shkMagnitudeMax = 0;
  float partScaleMin = 0;
  float partScaleMax = 0;

  // The one play-time timer; none before a play state was constructed in a live scene.
  static GameTimer* PlaytimeTimer();

  // ---- The shared context's controllers (none where the start-up made none)
  SharedData& Shared() const { return *shared; }
  StateMachine& Machine() const { return stateMachine; }
  Gameplay* gameplay() const;
  Economy* economy() const;
  LevelManager* levelManager() const;
  VisualSphereView* currentSphereView() const;
  // The last unlocked level, 0 without an economy.
  int32_t LastUnlockedLevel() const;
  // The run is live: runNotStarted or runInProgress.
  bool IsRunLive() const;
  static std::string_view GameStateName(GameState state);

  // ---- BaseState. Enter: the counters to their entry values (-1, -1, -1, 0, no level) and the
  // play-time timer restarted. Exit: the play time logged and the timer reset.
  void Enter() override;
  void Exit() override;

  // ---- Virtual operations
  // Subscribes (true) or drops (false) the base's handlers: the hub's collision, explosion and
  // spawnpoint events, the environment change, the interstitial result, the session's background
  // and resume, and the launch link. Subscribing twice keeps one subscription.
  virtual void SetActiveListeners(bool active);
  // Time scale 1; hides (animated) the pause window, the pause button and the skip button. The
  // derived state goes on with its own leaving.
  virtual void Quit();
  // During a run in progress the economy's run timer is paused (or restarted) first and
  // PauseContinue follows from its callback, a frame or more later; otherwise at once.
  virtual void Pause(bool state);
  // Time scale 0 (true) or 1; the idle interstitial off, and armed for the pause screen when
  // pausing.
  virtual void PauseContinue(bool state);
  // Sound, camera shake, hit (and puff) particles and a haptic by intensity, only in a run in
  // progress and only above the threshold (strictly).
  virtual void Gameplay_OnSphereCollision(const engine::Collision& collision,
                                          engine::Rigidbody* body);
  // An explosion particle at the position, scaled by radius / 5.
  virtual void Gameplay_OnPushObjectExplosion(engine::Vector3 position, float radius);
  // Activates the level's spawnpoint of that trigger and makes it the respawn pose; refused with
  // the red warning while the no-network lock holds spawnpoints; other colliders are ignored.
  virtual void Gameplay_OnSpawnpointReached(engine::Collider* collider);
  virtual void NoNetManager_OnScreenUnlocked();
  // In a run in progress: paused, pause button hidden and pause window shown at once.
  virtual void NoNetManager_OnScreenLocked();
  // A closed interstitial puts the session back in LevelPlay.
  virtual void OnInterstitialAdResult(const AdViewInfo& info);
  // During level play or finish with a live run: the pause window (logged unless already open)
  // and a pause; always the economy saved and the play time logged and reset.
  virtual void SessionManager_OnApplicationEnteredBackground(GameSessionStatus status);
  // The app-activated report; the idle interstitial armed when the pause window shows; the
  // play-time timer restarted.
  virtual void SessionManager_OnApplicationResumed(GameSessionStatus status);

  // ---- Other operations
  // The spawnpoint of that trigger activated and made the respawn pose (the CHECKPOINT label
  // when showLabel), its number returned; none while the no-network lock holds spawnpoints (the
  // red warning shown) or for a collider of no spawnpoint of the level.
  std::optional<int32_t> ActivateSpawnpoint(engine::Collider* collider, bool showLabel);
  // In the Halloween season: the bats cloud at the position.
  static void SpawnBats(const engine::Vector3& position);
  // Never while the developer fake-ads flag is set. Records the placement as currentAdPlacement,
  // then shows the interstitial when the ad manager allows it; true when shown.
  bool TryShowInterstitialAd(AdPlacement placement);
  // Snow around the player's ball and the game camera for the new world.
  void EnvironmentSetter_OnEnvironmentChanged(int32_t environmentID);
  // Any launch link quits the play state through its own Quit.
  void DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param param);
  // The play time in whole seconds under gameType (and "Normal_15plus" from level 15 in the
  // campaign), then the timer reset.
  void LogPlaytime();

 public:
  // Subscribes a handler for as long as the listeners are active: SetActiveListeners(false) and
  // the destruction drop it. The campaign's flows subscribe theirs here too. For an event of a
  // scene object (the hub, the ad manager, a button), give the object: a dropped subscription
  // whose object is gone is skipped.
  template <class Source, class Event, class Handler>
  void ListenTo(Source* source, Event& event, Handler&& handler) {
    const engine::EventToken token = event.Add(std::forward<Handler>(handler));
    engine::Ref<Source> alive(source);
    KeepUnsubscription([alive, &event, token] {
      if (alive) event.Remove(token);
    });
  }
  // For a static event, which outlives every state.
  template <class Event, class Handler>
  void ListenTo(Event& event, Handler&& handler) {
    const engine::EventToken token = event.Add(std::forward<Handler>(handler));
    KeepUnsubscription([&event, token] { event.Remove(token); });
  }
  void KeepUnsubscription(std::function<void()> unsubscribe);
  bool ListenersActive() const { return listenersActive; }

 protected:
  void DropSubscriptions();

 private:
  std::vector<std::function<void()>> unsubscriptions;
  bool listenersActive = false;
};

}  // namespace game
