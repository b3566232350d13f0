#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "src/services/upper/AnalyticsController.h"

namespace game {

class StateGame;
class VisualSphereLifeController;
class VisualSphereView;

// The campaign's lives: the spare balls the economy holds (0 to 5), shown as icons under the lives
// button; what a fall does (a life spent and the ball back on the last checkpoint, or the run
// suspended behind the out-of-lives window); the lives button; the window's refill (a skip
// ticket, the developer fake ads or a rewarded ad, placement lvl_fail_RV) and restart. It serves
// one StateGame and reads and writes the run through it.
class CampaignLives {
 public:
  // Between the refill's steps: the first restores the time scale, so the rest follow game time.
  static constexpr float REFILL_STEP_SECONDS = 0.2f;
  static constexpr float REFILL_SKIP_BLOCK_SECONDS = 1.2f;
  static constexpr float RESPAWN_SKIP_BLOCK_SECONDS = 0.666f;
  static constexpr float FALL_CAMERA_OFFSET = 5;
  static constexpr int32_t MAX_ICONS = 5;

  explicit CampaignLives(StateGame& state);
  ~CampaignLives();
  CampaignLives(const CampaignLives&) = delete;
  CampaignLives& operator=(const CampaignLives&) = delete;

  // The icons shown, one per economy life, slot 0 first.
  std::vector<engine::Ref<VisualSphereLifeController>> lives;
  // The fall being handled was asked for with the lives button.
  bool userUsedUIRespawnButton = false;
  // The refill's rewarded ad is showing; cleared by its grant, a restart and every entry.
  bool waitingForRefillBalls = false;
  // The refill's steps while they play.
  engine::Sequence refillSequence;

  // Subscribes (true) or drops (false) the hub's OnSphereDeath and the lives button's click.
  // StateGame::SetActiveListeners calls it.
  void SetActiveListeners(bool active);

  // Brings the icons in line with the economy's lives and the ball in play (entry, every reset).
  void CheckLives();
  // Every icon's view back to the pool; the list emptied.
  void ClearLives();
  void SetVisibleLives(bool state);

  // A fall declared by the hub's fall watcher (also the lives button's respawn).
  void Gameplay_OnSphereDeath();
  // The lives button: during a live run, with a life held and the ball started, a fall asked
  // for by the player; otherwise nothing.
  void GameUI_OnRespawn();
  // The out-of-lives window's two actions.
  void NoSpheres_OnRefill();
  void NoSpheres_OnRestart();
  // The refill itself, also reached from StateGame::OnRewardedAdResult (lvl_fail_RV). Granted is
  // granted: with nothing to fill its steps still run, so time and the ball come back.
  void OnRewardedSuccess_RefillBalls();
  // The steps of the refill sequence.
  void NoSpheres_BeforeLivesAdded();
  void NoSpheres_AddLife();
  void NoSpheres_AfterLivesAdded();

  // A view made the life icon of a slot, at the slot's screen point or at the one given; none
  // without a view.
  VisualSphereLifeController* PrepareIcon(VisualSphereView* view, int32_t slot);
  VisualSphereLifeController* PrepareIcon(VisualSphereView* view, int32_t slot,
                                          const engine::Vector3& screenPoint);
  // The lives button shown, its slots from count upward crossed out after the delay.
  void ShowLivesButton(int32_t count, float delay);

 private:
  // The icon of the last slot flies into the game as the ball respawns at the last checkpoint.
  void RespawnFromLastIcon(float cameraOffset);
  VisualSphereView* TakeView();
  void LogNoSpheres(AnalyticsController::NoSpheresAction action);
  void ShowNoSpheres();

  StateGame& state;
};

}  // namespace game
