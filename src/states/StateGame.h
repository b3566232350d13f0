#pragma once

#include <cstdint>
#include <memory>

#include "src/foundation/OrientedPoint.h"
#include "src/states/StateGameBase.h"

namespace game {

class CampaignCheckpoints;
class CampaignFinish;
class CampaignLives;
class EnvironmentPortal;

// The campaign's play state: plays the level window's current level from the menu's start (or
// resumes a level left for a side game) until the finish flow hands back. It holds the run and
// the references; each flow of the run is a class of its own that this state calls and that
// reads and writes the run through it:
//   CampaignLives        the life icons, falls, the lives button, the out-of-lives window, refill
//                        and restart from it;
//   CampaignCheckpoints  checkpoints with their waiting balls and tickets, keys and coins picked
//                        up, the skip forward;
//   CampaignFinish       the finish gate, the finish flow's continuation, the chooser, the return
//                        to the menu, the pause button and window.
// The reward stations, the season pickups, the bonus portal and the hard section are hooks
// (CampaignHooks) that later features fill.
class StateGame : public StateGameBase {
 public:
  // The forward push of a fresh entry (acceleration along the ball's heading).
  static constexpr float START_PUSH_FORCE = 400;
  static constexpr float RESPAWN_CAMERA_OFFSET = 5;
  static constexpr float BONUS_LEVEL_PITCH_SCALE = 1.2f;
  // The swipe help: its label goes beyond this squared distance from the start, the overlay
  // beyond the second.
  static constexpr float HELP_LABEL_HIDE_SQR_DISTANCE = 300;
  static constexpr float HELP_HIDE_SQR_DISTANCE = 1000;
  static constexpr float QUIT_TRANSITION_SECONDS = 0.3f;
  static constexpr const char* GO_TEXT = "GO!";
  static constexpr const char* BONUS_LEVEL_TEXT = "BONUS LEVEL";
  static constexpr const char* LEVEL_TEXT = "LEVEL";

  // Makes the three flows.
  StateGame(StateMachine& stateMachine, SharedData* shared);
  ~StateGame() override;

  // ---- The run (shared by the flows)
  // Coins picked up in this run; on a resume they count on from the resume data.
  int32_t runCollectedCoins = 0;
  int32_t runCollectedKeys = 0;
  // Runs that reached the current finish gate in progress, in this process.
  int32_t levelsFinished = 0;
  // The progress bar follows the ball every frame.
  bool showingProgress = false;
  // World pose of the level's start spawn point.
  OrientedPoint startSpawnPoint = OrientedPoint::zero();
  // Reward stations (filled by later features): the coin pot's content and the rewarded ads of
  // the stations; while one of these shows, going to the background and back does nothing.
  int32_t coinPotCoins = 0;
  bool waitingForGoldPot = false;
  bool waitingForPickGameCards = false;
  bool waitingForSlotMachine = false;
  bool waitingForSeasonItemsPack = false;
  bool waitingForRoadTripItemsPack = false;
  bool waitingForBonusPortalLevel = false;
  bool seasonIsRoadTrip = false;

  // ---- The flows
  CampaignLives& Lives() const { return *lives; }
  CampaignCheckpoints& Checkpoints() const { return *checkpoints; }
  CampaignFinish& Finish() const { return *finish; }

  // ---- The state
  // The entry sequence: the level window's current level set up and started, the ball pushed
  // forward unless the level is resumed; a resume does not push, switches the camera straight
  // to game, respawns the ball where it was left and then makes the resume checkpoint the
  // respawn pose.
  void Enter() override;
  // Listeners dropped, economy saved, checkpoint balls cleared, the play interface hidden, then
  // the base (play time logged).
  void Exit() override;
  // The progress bar and the swipe help follow the ball.
  void Update() override;
  // The base's subscriptions plus the campaign's: the buttons, the hub's events, the finish
  // gates, the pause window's actions, the rewarded results and the world portals.
  void SetActiveListeners(bool active) override;
  // A launch link during play: the base, the session closed, then the menu after a 0.3 s fade.
  void Quit() override;
  // The base, then the level paused or resumed and the idle logger off or on.
  void PauseContinue(bool state) override;
  // Through CampaignCheckpoints.
  void Gameplay_OnSpawnpointReached(engine::Collider* collider) override;
  void OnInterstitialAdResult(const AdViewInfo& info) override;
  // Both do nothing while a reward station's ad or the slot-machine window shows.
  void SessionManager_OnApplicationEnteredBackground(GameSessionStatus status) override;
  void SessionManager_OnApplicationResumed(GameSessionStatus status) override;

  // ---- The run's life cycle
  // Back to the level's start with a fresh run: counters, economy run, levels, lives and
  // checkpoint balls, the ball on the start spawn pose, displays, skip, stations; the resume
  // data cleared.
  void Reset();
  // Remembers the checkpoint, resets, then StartLevel; no forward push.
  void RestartRun();
  // The level's start, at entry and after every restart: idle logger on, not started, hub active
  // and interactive, OnLevelStart raised.
  void StartLevel();
  // The first touch after a (re)spawn: camera to game; out of lives the run goes on; otherwise
  // the economy's run starts and StartRunContinue follows when its timer runs.
  void Gameplay_OnSphereStart();
  void StartRun();
  void StartRunContinue();
  // Through RewardedHandshake, one row per placement: the refill, the skip and the stations.
  void OnRewardedAdResult(const AdViewInfo& info);
  void EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* portal);
  void EnvironmentPortal_OnEnvironmentChangedBack(EnvironmentPortal* portal);

  // The level is entered from a side game with its resume data (SharedData::resumeLevelID).
  bool IsResume() const;

  // The "campaign" report key: the economy's counts and the running campaign state's run.
  static void Register();

 private:
  // At entry, the game camera on the level's paths and the play buttons shown; undone at the exit.
  void ShowPlayInterface();
  void HidePlayInterface();
  // At entry, after the forward push: the level's title and notice.
  void ShowLevelTitle();

  std::unique_ptr<CampaignLives> lives;
  std::unique_ptr<CampaignCheckpoints> checkpoints;
  std::unique_ptr<CampaignFinish> finish;
  // The first touch starts the economy's run once.
  bool startingRun = false;
};

}  // namespace game
