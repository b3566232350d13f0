#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "src/services/upper/AnalyticsController.h"

namespace game {

class CampaignFlows;
class CampaignRun;
class VisualSphereLifeController;
class VisualSphereView;

// The campaign's lives: the spare balls the economy holds (0 to 5) shown as icons under the
// lives button, the fall (or the button's respawn) that spends one, and the out-of-lives window
// with its refill of five lives (skip ticket, developer fake ads or rewarded ad) or its restart.
class CampaignLives {
 public:
  // Between the steps of the refill: the first restores the time scale, so the rest follow game
  // time.
  static constexpr float REFILL_STEP_SECONDS = 0.2f;
  static constexpr float REFILL_SKIP_BLOCK_SECONDS = 1.2f;
  static constexpr float RESPAWN_SKIP_BLOCK_SECONDS = 0.666f;
  static constexpr float FALL_CAMERA_OFFSET = 5;
  static constexpr int32_t MAX_ICONS = 5;

  CampaignLives(CampaignRun& run, CampaignFlows& flows);
  ~CampaignLives();
  CampaignLives(const CampaignLives&) = delete;
  CampaignLives& operator=(const CampaignLives&) = delete;

  // In slot order; the icons' views belong to the ball-view pool.
  std::vector<engine::Ref<VisualSphereLifeController>> lives;
  bool userUsedUIRespawnButton = false;
  // The refill's rewarded ad is showing.
  bool waitingForRefillBalls = false;
  // The refill's steps while they play.
  engine::Sequence refillSequence;

  // On entry and every reset: icons for the economy's lives of the current ball, kept when they
  // already match.
  void CheckLives();
  void ClearLives();
  void SetVisibleLives(bool state);

  void Gameplay_OnSphereDeath();
  void GameUI_OnRespawn();

  void NoSpheres_OnRefill();
  void NoSpheres_OnRestart();
  // Reached from the refill action or from the state's rewarded routing (lvl_fail_RV).
  void OnRewardedSuccess_RefillBalls();
  void NoSpheres_BeforeLivesAdded();
  void NoSpheres_AddLife();
  void NoSpheres_AfterLivesAdded();

  // A view made an icon of the given slot: at the slot's screen point, or at `screenPoint` when
  // one is given; none without a view.
  VisualSphereLifeController* PrepareIcon(VisualSphereView* view, int32_t slot);
  VisualSphereLifeController* PrepareIcon(VisualSphereView* view, int32_t slot,
                                          const engine::Vector3& screenPoint);
  // The lives button shown, its slots from count upward crossed out after the delay.
  void ShowLivesButton(int32_t count, float delay);
  // On exit: the refill stops and the icons go back to the pool.
  void Release();

 private:
  // The icon of the last slot flies into the game as the ball respawns at the last checkpoint.
  void RespawnFromLastIcon(float cameraOffset);
  VisualSphereView* TakeView();
  void LogNoSpheres(AnalyticsController::NoSpheresAction action);
  void ShowNoSpheres();

  CampaignRun& run;
  CampaignFlows& flows;
};

}  // namespace game
