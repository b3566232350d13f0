#pragma once

#include <string_view>

#include "src/foundation/GameMode.h"

namespace game {

class FinishGate;
class StateGame;

// The campaign's finish and return: only the level window's current finish gate finishes, and
// only a run in progress (the ball always stops on the next level's start); the finish flow
// (MediatorGameFinish) with the run's coins and keys; its continuation: the next level current,
// then the pick-a-game chooser after every fifth level or the window moved and back to the menu
// with the difficulty set from the lives held at the finish. Also the pause button and window.
// It serves one StateGame and reads and writes the run through it.
class CampaignFinish {
 public:
  // The chooser follows every fifth level.
  static constexpr int PICK_GAME_EVERY = 5;
  static constexpr float MODE_TRANSITION_SECONDS = 0.5f;
  // A volume above this shows its pause-window toggle on.
  static constexpr float VOLUME_ON = 0.5f;

  // The play state a chosen side mode changes to, by class name; empty for a mode the chooser
  // cannot lead to.
  static std::string_view ModeStateName(GameMode mode);
  // The chooser is offered once the finish has unlocked this level: 6, 11, 16...
  static bool IsPickGameLevel(int lastUnlockedLevel);

  explicit CampaignFinish(StateGame& state);
  ~CampaignFinish();
  CampaignFinish(const CampaignFinish&) = delete;
  CampaignFinish& operator=(const CampaignFinish&) = delete;

  // Economy lives when the run reached the finish gate.
  int livesOnLevelFinish = 0;

  // Subscribes (true) the static finish-gate entry, the pause button's click and the pause
  // window's actions (resume, music, sound; no quit, no restart), each kept with the state's
  // subscriptions, which drop them (false does nothing here). StateGame::SetActiveListeners
  // calls it.
  void SetActiveListeners(bool active);

  // A run in progress at the current gate: runFinished, respawn number FINISH_SPAWNPOINT_NUMBER,
  // StateGame::levelsFinished counted, play time stopped, the finish flow created.
  void FinishGate_OnGateEnter(FinishGate* gate);
  // The finish flow's continuation: time scale 1, session closed, the next level current, then
  // the chooser or the window moved.
  void OnFinishContinue();
  bool TryShowPickGame();
  // A mode of the table: a session without a level, a 0.5 s fade, then its state; a mode whose
  // state is not registered is logged and nothing changes.
  void PickGame_OnPlay(GameMode mode);
  void PickGame_OnContinue();
  // The window moved to the new current level: difficulty set, then StateMenu.
  void FinishContinueLevelsLoaded();

  // The pause button and the pause window's callbacks.
  void GameUI_OnPause();
  void ScreenPause_OnResume();
  void ScreenPause_OnMusic();
  void ScreenPause_OnSound();

 private:
  void LoadNextWindow();

  StateGame& state;
};

}  // namespace game
