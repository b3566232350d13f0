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
// It stays a plain holder in the foundation: the classes it names are only declared here. An
// operation of SharedData that calls into a library above the foundation is declared here but
// defined, in a SharedData*.cpp of its own, in the lowest game library ranked above everything
// it calls (src/CMakeLists.txt): the level's rank for the operations on the level window, the
// interface's for those that reach the screens, the states' library for those that reach the
// states. A library ranked lower that calls such an operation then fails to link (its test
// program shows it first), so no lower library reaches upward through the shared context.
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

  static constexpr float APP_ACTIVATED_DELAY_SECONDS = 15;

  // Stores the controller (the upper services define it). Once the interface's rewarded-ad
  // buttons publish their actions, this also subscribes their analytics report.
  void SetGameAnalyticsController(GameAnalyticsController* controller);
  // The app-activated analytics report, APP_ACTIVATED_DELAY_SECONDS of real time after the start
  // or a return from the background; a newer request replaces a pending one.
  void AppActivated();
  // Stores the player's current ball view; the skins that show progress are prepared with it
  // once the ball views exist.
  void SetCurrentSphereView(VisualSphereView* view);
};

}  // namespace game
