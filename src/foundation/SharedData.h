#pragma once

namespace game {

class AnalyticsController;
class Economy;
class GameAnalyticsController;
class GameRecorder;
class GameRecordPlayer;
class Gameplay;
class HalvaneController;
class LevelManager;
class MediatorManager;
class MissionsManager;
class OfflineEarningsController;
class SoundController;
class SphereManager;
class UI;
class VisualSphereView;

// The context the states and mediators share. Holds references only: the start-up sequence
// creates the long-lived controllers and stores them here, and nothing releases them while the
// application runs.
//
// An operation that reaches a library ranked above the foundation is declared here and defined
// in the lowest library ranked above everything it calls.
class SharedData {
 public:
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
  game::UI* UI = nullptr;
  MediatorManager* mediatorManager = nullptr;
  VisualSphereView* currentSphereView = nullptr;

  // Stores the controller. Once the interface's rewarded-ad buttons publish their actions, this
  // also subscribes their analytics report ([level-chain] completes it).
  void SetGameAnalyticsController(GameAnalyticsController* controller);
  // The app-activated analytics report, 15 s after the start or a return from the background.
  // Until its report exists ([level-chain]) the call is logged.
  void AppActivated();
  // Stores the player's current ball view; the skins that show progress are prepared with it
  // once the ball views exist ([level-chain]).
  void SetCurrentSphereView(VisualSphereView* view);
};

}  // namespace game
