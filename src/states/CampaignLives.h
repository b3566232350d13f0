#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

class StateGame;
class VisualSphereLifeController;

// The campaign's lives: the spare balls the economy holds (0 to 5), shown as icons under the lives
// button; what a fall does (a life spent and the ball back on the last checkpoint, or the run
// suspended behind the out-of-lives window); the lives button; the window's refill (a skip
// ticket, the developer fake ads or a rewarded ad, placement lvl_fail_RV) and restart. It serves
// one StateGame and reads and writes the run through it.
class CampaignLives {
 public:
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
  // The refill itself, also reached from StateGame::OnRewardedAdResult (lvl_fail_RV).
  void OnRewardedSuccess_RefillBalls();
  // The steps of the refill sequence.
  void NoSpheres_BeforeLivesAdded();
  void NoSpheres_AddLife();
  void NoSpheres_AfterLivesAdded();

 private:
  StateGame& state;
};

}  // namespace game
