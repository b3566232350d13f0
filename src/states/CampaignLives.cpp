#include "src/states/CampaignLives.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/SphereManager.h"
#include "src/ball/VantuTarget.h"
#include "src/ball/VisualSphereLifeController.h"
#include "src/ball/VisualSphereView.h"
#include "src/economy/Economy.h"
#include "src/economy/idle/IdleInterstitialManager.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/services/HalvaneController.h"
#include "src/services/sound/SoundController.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/states/CampaignFlows.h"
#include "src/states/CampaignRun.h"
#include "src/ui/InGameSpheres.h"
#include "src/ui/ScreenNoSpheres.h"
#include "src/ui/UI.h"

namespace game {

namespace {
using NoSpheresAction = AnalyticsController::NoSpheresAction;

int32_t LastUnlockedLevel(const SharedData& shared) {
  return shared.economy ? shared.economy->GetLastUnlockedLevel() : 0;
}
}  // namespace

CampaignLives::CampaignLives(CampaignRun& run, CampaignFlows& flows) : run(run), flows(flows) {}

CampaignLives::~CampaignLives() { refillSequence.Kill(); }

VisualSphereView* CampaignLives::TakeView() {
  SharedData& shared = run.Shared();
  if (!shared.sphereManager) return nullptr;
  VantuSphereModels model = shared.currentSphereView ? shared.currentSphereView->GetSphereModel()
                            : shared.economy         ? shared.economy->GetSelectedSphere()
                                                     : VantuSphereModels::none;
  return shared.sphereManager->GetSphereView(model);
}

VisualSphereLifeController* CampaignLives::PrepareIcon(VisualSphereView* view, int32_t slot) {
  const SharedData& shared = run.Shared();
  const engine::Vector3 point =
      shared.UI ? shared.UI->GetScreenPointForSlot(slot) : engine::Vector3(0, 0, 0);
  return PrepareIcon(view, slot, point);
}

VisualSphereLifeController* CampaignLives::PrepareIcon(VisualSphereView* view, int32_t slot,
                                                       const engine::Vector3& screenPoint) {
  if (!view) return nullptr;
  const Gameplay* gameplay = run.Shared().gameplay;
  return SphereManager::PrepareForLife(
      view, screenPoint, gameplay ? gameplay->cameraVantusphereUITransition.Get() : nullptr,
      gameplay ? gameplay->cameraVantusphereUIFinal.Get() : nullptr, slot);
}

void CampaignLives::ShowLivesButton(int32_t count, float delay) {
  const UI* ui = run.Shared().UI;
  if (!ui || !ui->buttonGameSpheres) return;
  ui->buttonGameSpheres->Show(false);
  ui->buttonGameSpheres->SetOccupiedSlots(count, delay);
}

void CampaignLives::CheckLives() {
  SharedData& shared = run.Shared();
  const int32_t n = shared.economy ? shared.economy->GetLives() : 0;
  const VantuSphereModels model = shared.currentSphereView
                                      ? shared.currentSphereView->GetSphereModel()
                                      : VantuSphereModels::none;
  const bool same = static_cast<int32_t>(lives.size()) == n &&
                    std::all_of(lives.begin(), lives.end(), [model](const auto& icon) {
                      return icon && icon->view && icon->view->GetSphereModel() == model;
                    });
  if (!same) {
    ClearLives();
    for (int32_t slot = 0; slot < n; ++slot) {
      VisualSphereView* view = TakeView();
      if (!view) break;
      view->SetActive(true);
      view->SetFXActive(false);
      VisualSphereLifeController* icon = PrepareIcon(view, slot);
      if (!icon) break;
      icon->SetCollected();
      lives.emplace_back(icon);
    }
  }
  if (shared.UI && shared.UI->buttonGameSpheres) {
    shared.UI->buttonGameSpheres->SetOccupiedSlots(n, 0);
  }
  SetVisibleLives(true);
}

void CampaignLives::ClearLives() {
  SphereManager* pool = run.Shared().sphereManager;
  for (const auto& icon : lives) {
    if (icon && icon->view && pool) pool->ReleaseSphereView(icon->view.Get());
  }
  lives.clear();
}

void CampaignLives::SetVisibleLives(bool state) {
  for (const auto& icon : lives) {
    if (icon) icon->SetVisible(state);
  }
}

void CampaignLives::Release() {
  refillSequence.Kill();
  waitingForRefillBalls = false;
  ClearLives();
}

void CampaignLives::RespawnFromLastIcon(float cameraOffset) {
  SharedData& shared = run.Shared();
  Gameplay* gameplay = shared.gameplay;
  if (lives.empty()) {
    if (gameplay) gameplay->Respawn(cameraOffset);
    return;
  }
  const int32_t slot = static_cast<int32_t>(lives.size()) - 1;
  const engine::Vector3 from =
      shared.UI ? shared.UI->GetScreenPointForSlot(slot) : engine::Vector3(0, 0, 0);
  if (gameplay) gameplay->Respawn(from, cameraOffset);
  const engine::Ref<VisualSphereLifeController> icon = lives.back();
  lives.pop_back();
  if (icon && icon->view && shared.sphereManager) {
    shared.sphereManager->ReleaseSphereView(icon->view.Get());
  }
}

void CampaignLives::LogNoSpheres(NoSpheresAction action) {
  SharedData& shared = run.Shared();
  if (!shared.gameAnalyticsController) return;
  const VantuSphereModels model =
      shared.economy ? shared.economy->GetSelectedSphere() : VantuSphereModels::none;
  shared.gameAnalyticsController->LogNoSpheres(action, model, LastUnlockedLevel(shared));
}

void CampaignLives::Gameplay_OnSphereDeath() {
  SharedData& shared = run.Shared();
  Gameplay* gameplay = shared.gameplay;
  if (!run.IsRunLive()) {
    if (gameplay) gameplay->Deactivate();
    return;
  }
  if (shared.soundController) shared.soundController->OnSphereDeath();
  if (shared.economy) shared.economy->IncreaseDeathCount();
  run.CurrentSpawnpointDeaths() += 1;
  run.SphereStarted() = false;

  if (DebugControls::Get().multipass) {
    if (gameplay) gameplay->Respawn(FALL_CAMERA_OFFSET);
  } else {
    if (shared.gameAnalyticsController) {
      const Level* level = shared.currentLevel.Get();
      const VantuTarget* ball = gameplay ? gameplay->GetVantuTarget() : nullptr;
      const float progress =
          level && ball ? level->GetStartToFinishProgress(ball->position) * 100 : 0.0f;
      const int32_t levelNumber =
          shared.levelManager ? shared.levelManager->currentLevelActualID() : 0;
      shared.gameAnalyticsController->LogLevelFall(
          levelNumber, "Normal", run.CurrentSpawnpointNumber(), run.CurrentSpawnpointDeaths(),
          engine::Mathf::RoundToInt(progress), userUsedUIRespawnButton, LastUnlockedLevel(shared));
    }
    if (shared.economy && shared.economy->ConsumeLife()) {
      RespawnFromLastIcon(FALL_CAMERA_OFFSET);
      ShowLivesButton(shared.economy->GetLives(), 0);
      if (!flows.skip.RefreshSkipForwardButton(false)) {
        run.TryShowInterstitialAd(AdPlacement::Int_BallFall);
      }
      flows.checkpoints.UpdateSpawnpointSpheresStates(true);
      flows.skip.BlockSkip(RESPAWN_SKIP_BLOCK_SECONDS);
    } else {
      run.SuspendRun();
      if (gameplay) gameplay->RespawnHalf(0);
      // The run timer goes on: the state no longer reads as in progress.
      run.Pause(true);
      IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
      IdleInterstitialManager::SetActive(false, IdleInterstitialManager::Source::unknown);
      ShowNoSpheres();
      LogNoSpheres(NoSpheresAction::Open);
      if (shared.halvaneController) {
        shared.halvaneController->NotifyLevelFailed(run.CurrentLevelID(), nullptr);
      }
    }
  }

  if (shared.levelManager) shared.levelManager->SetEnvironmentPortalsShowOffMode(false);
  userUsedUIRespawnButton = false;
  GameEvents::Fire_OnFall(run.RunGameType());
}

void CampaignLives::ShowNoSpheres() {
  UI* ui = run.Shared().UI;
  if (!ui || !ui->screenNoSpheres) return;
  ui->screenNoSpheres->SetActions([this] { NoSpheres_OnRefill(); },
                                  [this] { NoSpheres_OnRestart(); });
  ui->screenNoSpheres->Show(false);
}

void CampaignLives::GameUI_OnRespawn() {
  const Economy* economy = run.Shared().economy;
  if (!run.IsRunLive() || !economy || economy->GetLives() < 1 || !run.SphereStarted()) return;
  userUsedUIRespawnButton = true;
  Gameplay_OnSphereDeath();
}

void CampaignLives::NoSpheres_OnRefill() {
  CampaignRewarded::Ask(
      run, AdPlacement::lvl_fail_RV, waitingForRefillBalls,
      [this](bool) { OnRewardedSuccess_RefillBalls(); },
      [this] { LogNoSpheres(NoSpheresAction::Refill); });
}

void CampaignLives::OnRewardedSuccess_RefillBalls() {
  SharedData& shared = run.Shared();
  IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
  if (shared.UI && shared.UI->screenNoSpheres) shared.UI->screenNoSpheres->Hide(false);

  // Granted is granted: with nothing to fill the steps still run, or the time scale would stay
  // 0 and the ball hidden.
  const bool filled = shared.economy && shared.economy->RefillLives();
  if (!filled) engine::Log::Warning("CampaignLives: refill granted with the lives already full");
  refillSequence.Kill();
  NoSpheres_BeforeLivesAdded();
  refillSequence = engine::Tweens::CreateSequence();
  for (int step = 1; step <= MAX_ICONS; ++step) {
    refillSequence.InsertCallback(step * REFILL_STEP_SECONDS, [this] { NoSpheres_AddLife(); });
  }
  refillSequence.InsertCallback((MAX_ICONS + 1) * REFILL_STEP_SECONDS,
                                [this] { NoSpheres_AfterLivesAdded(); });
  flows.skip.BlockSkip(REFILL_SKIP_BLOCK_SECONDS);
  LogNoSpheres(NoSpheresAction::RefillSuccess);
}

void CampaignLives::NoSpheres_BeforeLivesAdded() {
  SharedData& shared = run.Shared();
  if (shared.gameplay) shared.gameplay->Pause(false);
  if (Level* level = run.CurrentLevel()) level->Pause(false);
  if (shared.gameplay) shared.gameplay->SetInteractable(false);
}

void CampaignLives::NoSpheres_AddLife() {
  if (static_cast<int32_t>(lives.size()) >= MAX_ICONS) return;
  VisualSphereView* view = TakeView();
  const int32_t slot = static_cast<int32_t>(lives.size());
  VisualSphereLifeController* icon = PrepareIcon(view, slot);
  if (!icon) return;
  icon->SetCollected();
  view->SetActive(true);
  lives.emplace_back(icon);
  ShowLivesButton(static_cast<int32_t>(lives.size()), 0);
  UIPublicEvents::FireUISphereUnlocked();
}

void CampaignLives::NoSpheres_AfterLivesAdded() {
  SharedData& shared = run.Shared();
  if (!shared.economy || !shared.economy->ConsumeLife()) return;
  RespawnFromLastIcon(0);
  ShowLivesButton(shared.economy->GetLives(), 0);
  if (shared.gameplay) shared.gameplay->SetInteractable(true);
  flows.skip.RefreshSkipForwardButton(false);
  flows.checkpoints.UpdateSpawnpointSpheresStates(true);
  flows.skip.BlockSkip(RESPAWN_SKIP_BLOCK_SECONDS);
  // The run stays suspended: the next first touch puts it back in progress.
}

void CampaignLives::NoSpheres_OnRestart() {
  SharedData& shared = run.Shared();
  if (!run.CurrentLevel()) engine::Log::Error("NoSpheres_OnRestart : no current level");
  if (run.CurrentLevelID() <= 0) engine::Log::Error("NoSpheres_OnRestart : no current level id");
  IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
  waitingForRefillBalls = false;
  if (shared.currentSphereView) shared.currentSphereView->SetActive(true);
  if (shared.UI && shared.UI->screenNoSpheres) shared.UI->screenNoSpheres->Hide(false);
  run.RestartAfterDeath();
  LogNoSpheres(NoSpheresAction::Restart);
  run.TryShowInterstitialAd(AdPlacement::Int_LevelRestart);
}

}  // namespace game
