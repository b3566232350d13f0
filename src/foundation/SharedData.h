#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/foundation/OrientedPoint.h"
#include "src/foundation/VantuSphereModels.h"

namespace engine {
class ColorGrading;
}

namespace game {

enum class AdPlacement : int32_t;
class AnalyticsController;
class Economy;
class GameAnalyticsController;
class GameRecorder;
class GameRecordPlayer;
class Gameplay;
class HalvaneController;
class Level;
class LevelManager;
class MediatorManager;
class Mission;
class MissionsManager;
class OfflineEarningsController;
class PlayTestController;
class SocialManager;
class SoundController;
class SphereManager;
class UI;
class VantuTarget;
class VisualSphereView;

// The context the states and mediators share: references to the long-lived controllers, the data
// of the current play that outlives one state (the level played, the resume data of a level left
// for a bonus level or a card game, the timed chest's timing, the reward amounts and balls, the
// tournament opponents), and a few small shared operations. Holds references only: the start-up
// sequence creates the controllers and stores them here, and nothing releases them while the
// application runs. It owns its lists.
//
// It stays a plain holder in the foundation: the classes it names are only declared here. An
// operation of SharedData that calls into a library above the foundation is declared here but
// defined, in a SharedData*.cpp of its own, in the lowest game library ranked above everything
// it calls (src/CMakeLists.txt). The resume, the road-trip filter, the skip tickets, the reward
// amounts and picks, the difficulty and the garage and calendar flags reach the level window,
// the hub, the views and the economy: they live in src/level. They are called by interface,
// event, reward and state flows, all ranked above the level, so the level is the lowest home
// that serves every caller; the top library would be out of their reach. What they need of
// libraries ranked above the level (the sound controller) goes through the hooks in
// src/level/SharedDataHooks.h. The app-activated report reads the sound controller's volumes and
// lives with it; storing the analytics controller subscribes the rewarded buttons' reports and
// lives with the buttons, the subscription ending with the context. A library ranked lower that
// calls such an operation fails to link (its test program shows it first), so no lower library
// reaches upward through the shared context.
class SharedData {
 public:
  static constexpr float APP_ACTIVATED_DELAY_SECONDS = 15;
  // The timed chest: first shown this long after start, then every interval (game time).
  static constexpr int CHEST_DELAY_SECONDS = 60;
  static constexpr int CHEST_INTERVAL_SECONDS = 120;
  static constexpr int OPPONENTS_COUNT = 8;
  static constexpr const char* PACHINKO_DATA_KEY = "PachinkoData";
  static constexpr const char* MATCH_THREE_DATA_KEY = "M3Data";

  // Reads the reserved prize balls of the stored pachinko and match-three games; a damaged record
  // is logged and left as it is stored, its prize none.
  SharedData();
  // Kills the pending app-activated call and the filter's fade and drops the buttons' report
  // subscription: all call back into this object.
  ~SharedData();
  SharedData(const SharedData&) = delete;
  SharedData& operator=(const SharedData&) = delete;

  // ---- References (the loading state writes most of them directly)
  SocialManager* socialManager = nullptr;
  LevelManager* levelManager = nullptr;
  MissionsManager* missionsManager = nullptr;
  Gameplay* gameplay = nullptr;
  GameRecorder* gameRecorder = nullptr;
  GameRecordPlayer* gameRecordPlayer = nullptr;
  SoundController* soundController = nullptr;
  AnalyticsController* analyticsController = nullptr;
  GameAnalyticsController* gameAnalyticsController = nullptr;
  HalvaneController* halvaneController = nullptr;
  SphereManager* sphereManager = nullptr;
  Economy* economy = nullptr;
  OfflineEarningsController* offlineEarningsController = nullptr;
  PlayTestController* playtestUI = nullptr;
  // The level played or shown behind the menu; reads as none once the window unloaded it.
  engine::Ref<Level> currentLevel;
  game::UI* UI = nullptr;
  MediatorManager* mediatorManager = nullptr;
  VisualSphereView* currentSphereView = nullptr;

  // ---- The current play
  // The world tried out for one play, -1 for none.
  int32_t tryEnvironmentID = -1;
  bool isWOFgame = false;
  Mission* currentProMission = nullptr;
  engine::Tween appActivationCall;
  bool showingGarageHelp = false;
  // Caches of the preferences of the same names, for the whole process.
  static inline bool hasSeenGarageHelp = false;
  static inline bool hasSeenGarageHelp10 = false;
  static inline bool hasSeenGarageHelp20 = false;
  int32_t rewardCoinsAmount = 0;
  VantuSphereModels rewardSphereChests = VantuSphereModels::none;
  VantuSphereModels rewardSphereGift = VantuSphereModels::none;
  VantuSphereModels rewardSpherePachinko = VantuSphereModels::none;
  VantuSphereModels rewardSphereMatchThree = VantuSphereModels::none;
  VantuSphereModels rewardSphereRollingOffer1 = VantuSphereModels::none;
  VantuSphereModels rewardSphereRollingOffer2 = VantuSphereModels::none;
  bool chestCollected = false;
  bool chestPresentedWithTimer = false;
  bool chestPresentedReady = false;
  // Game time, seconds.
  float chestTimerStart = 0;
  std::vector<std::string> opponentsNames;
  std::vector<VantuSphereModels> opponentsSpheres;
  // Filled by the tournament race state.
  std::vector<engine::Ref<VantuTarget>> opponentsVantuTargets;

  // ---- The interrupted campaign level (resumeLevelID 0: none). The campaign state fills it.
  // Coins won in a bonus portal level, added to the resumed run's coins.
  int32_t bonusCollectedCoins = 0;
  std::vector<int64_t> resumeCollectables;
  std::vector<int64_t> resumeKeys;
  // In activation order.
  std::vector<int32_t> resumeActivatedSpawnpoints;
  int32_t resumeSpawnpointNumber = 0;
  int32_t resumeEnvironmentID = 0;
  int32_t resumeLevelID = 0;
  // In the level's own frame; the none pose when the run resumes at a spawnpoint.
  OrientedPoint resumeSpawnpoint = OrientedPoint::none();

  // ---- The road-trip colour filter on the game camera
  engine::Ref<engine::ColorGrading> colorGrading;
  engine::Tween tweenColorGradingBlend;
  bool isActiveRoadTripLUT = false;

  // ---- References
  void SetSocialManager(SocialManager* value) { socialManager = value; }
  void SetLevelManager(LevelManager* value) { levelManager = value; }
  void SetMissionsManager(MissionsManager* value) { missionsManager = value; }
  void SetGameplay(Gameplay* value) { gameplay = value; }
  void SetGameRecorder(GameRecorder* value) { gameRecorder = value; }
  void SetGameRecordPlayer(GameRecordPlayer* value) { gameRecordPlayer = value; }
  void SetSoundController(SoundController* value) { soundController = value; }
  void SetAnalyticsController(AnalyticsController* value) { analyticsController = value; }
  void SetHalvaneController(HalvaneController* value) { halvaneController = value; }
  void SetVisualSphereViewManager(SphereManager* value) { sphereManager = value; }
  void SetEconomy(Economy* value) { economy = value; }
  void SetOfflineEarningsController(OfflineEarningsController* value) {
    offlineEarningsController = value;
  }
  void SetPlaytestUI(PlayTestController* value) { playtestUI = value; }
  // Defined in src/level (it needs the level's type).
  void SetCurrentLevel(Level* level);
  void SetUI(game::UI* value) { UI = value; }
  void SetMediatorManager(MediatorManager* value) { mediatorManager = value; }

  // Stores the controller (the upper services define it). Once the interface's rewarded-ad
  // buttons publish their actions, this also subscribes their analytics report.
  void SetGameAnalyticsController(GameAnalyticsController* controller);
  // Set with that subscription, run when the context goes.
  std::function<void()> dropRVButtonReports;
  // Stores the player's current ball view; with an economy, the road-trip ball gets the completed
  // trips as stickers and the rings-master ball its ring count.
  void SetCurrentSphereView(VisualSphereView* view);
  // The level window's text of its loaded levels; empty without a level window.
  std::string debugCurrentLevels() const;

  // ---- Analytics
  // The app-activated report, APP_ACTIVATED_DELAY_SECONDS of real time after the start or a return
  // from the background; a newer request replaces a pending one.
  void AppActivated();
  void SendAppActivatedEvent();

  // ---- Skip tickets
  // Spends one skip ticket: false (no analytics) when none is held. Every rewarded action a
  // ticket can pay for asks this first and shows the ad only on false.
  bool ConsumeRVTicket(AdPlacement placement);

  // ---- Garage help: the cache first, else the preference (default false).
  bool GetHasSeenGarageHelp();
  bool GetHasSeenGarageHelp10();
  bool GetHasSeenGarageHelp20();
  void SetHasSeenGarageHelp();
  void SetHasSeenGarageHelp10();
  void SetHasSeenGarageHelp20();

  // ---- Resume
  void ResetResumeGameData();
  // Puts the interrupted campaign level back and respawns the ball where it was left; false (and
  // nothing changes) when the stored level is not the window's current one.
  bool TryResumeGame();

  // ---- Road-trip filter. The blend follows the effect's convention: 0 shows the look-up table
  // fully, 1 not at all. Fades run on game time; a new request kills the running fade first.
  void SetActiveRoadTripLUT(bool state, int filterNumber, float duration, float delay);
  bool IsActiveRoadTripLUT() const { return isActiveRoadTripLUT; }
  void StopTweenColorGradingBlend();
  void DestroyColorGrading();
  void SetColorGradingBlend(float value);

  // ---- Calendar checks on the UTC date of the wall clock; the developer preferences
  // "debugIsXmass" and "debugIsEarth" force them on.
  bool IsXmassTime() const;
  bool IsEarthTime() const;

  // ---- Reward amounts (they scale with the value of the balls owned)
  void RecalculateRewardCoinsAmount();
  int32_t GetRewardCoinsAmount();
  int32_t GetCoinPotCoinsCount() const;

  // ---- Timed chest
  bool IsChestAvailable() const;
  static int32_t GetChestDelay() { return CHEST_DELAY_SECONDS; }
  static int32_t GetChestInterval() { return CHEST_INTERVAL_SECONDS; }
  // Negative once the chest is ready.
  float GetChestRemainingTime() const;
  int32_t GetChestCoinsAmount() const;
  void SetChestCollected() { chestCollected = true; }

  // ---- Reward balls: each flow keeps its ball until it resets it or the player owns it.
  VantuSphereModels GetRewardSphereChests(bool reset);
  VantuSphereModels GetRewardSphereGift(bool reset);
  VantuSphereModels GetRewardSpherePachinko(bool reset);
  VantuSphereModels GetRewardSphereMatchThree(bool reset);
  VantuSphereModels GetRewardSphereRollingOffer1(bool reset);
  VantuSphereModels GetRewardSphereRollingOffer2(bool reset);
  // The six stored reward balls that are not none, in the order above.
  std::vector<VantuSphereModels> GetRewardExceptions() const;
  // One of the next two offerable balls of the progression that are not owned and not excepted;
  // none without an exception list.
  VantuSphereModels GetNextRewardSphere(const std::vector<VantuSphereModels>* exceptions) const;

  // ---- Season prize: while the player holds it, or joined the open season.
  VantuSphereModels GetSpecialSphere() const;
  int32_t GetSpecialEnvironment() const;

  // ---- Opponents
  static int32_t opponentsCount() { return OPPONENTS_COUNT; }
  void ResetOpponentsDetails();
  VantuSphereModels GetRandomSphereModel() const;

  // ---- Difficulty of the window's current level; lives below 0 read the economy's.
  void SetupCurrentLevelDifficulty(int32_t livesCount);

 private:
  VantuSphereModels GetRewardSphere(VantuSphereModels& stored, bool reset);
};

}  // namespace game
