/*
 * Decides what a fall costs: a life and a respawn, or a suspended run behind the out-of-lives
 * window. The hub's death event and the lives button both end in Gameplay_OnSphereDeath, which
 * asks the economy for a life before it touches the icons, so the list follows the economy's
 * count. The window leads either to a restart or to a refill, which plays as a timed sequence:
 * time restored, icons added one by one, then a life spent to bring the ball back. The icons'
 * views are borrowed from the sphere manager's pool and go back to it when an icon is used or the
 * list is cleared.
 */
#include "src/states/CampaignLives.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereLifeController.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/Economy.h"
#include "src/economy/idle/IdleInterstitialManager.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/events/RewardedHandshake.h"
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
#include "src/states/CampaignCheckpoints.h"
#include "src/states/StateGame.h"
#include "src/ui/InGameSpheres.h"
#include "src/ui/ScreenNoSpheres.h"
#include "src/ui/UI.h"

namespace game {

namespace {
using NoSpheresAction = AnalyticsController::NoSpheresAction;
}  // namespace

CampaignLives::CampaignLives(StateGame& state) : state(state) {}

// The sequence's callbacks capture this object, so none may run after it is gone.
CampaignLives::~CampaignLives() { refillSequence.Kill(); }

void CampaignLives::SetActiveListeners(bool active) {
  // Dropping is the state's: its subscriptions end together.
  if (!active) return;
  SharedData& shared = state.Shared();
  if (Gameplay* gameplay = shared.gameplay) {
    state.ListenTo(gameplay, gameplay->OnSphereDeath, [this] { Gameplay_OnSphereDeath(); });
  }
  InGameSpheres* button = shared.UI ? shared.UI->buttonGameSpheres.Get() : nullptr;
  if (!button) return;
  button->AddListener(this, &CampaignLives::GameUI_OnRespawn);
  // The button may be destroyed before the state ends its subscriptions, so the closure checks a
  // Ref instead of keeping the raw pointer.
  engine::Ref<InGameSpheres> alive(button);
  state.KeepUnsubscription([alive, this] {
    if (alive) alive->RemoveListener(this, &CampaignLives::GameUI_OnRespawn);
  });
}

VisualSphereView* CampaignLives::TakeView() {
  SharedData& shared = state.Shared();
  if (!shared.sphereManager) return nullptr;
  // The model of the ball in play comes first, then the economy's selected one, then none, so
  // refill icons match the ball the player is rolling.
  VantuSphereModels model = shared.currentSphereView ? shared.currentSphereView->GetSphereModel()
                            : shared.economy         ? shared.economy->GetSelectedSphere()
                                                     : VantuSphereModels::none;
  return shared.sphereManager->GetSphereView(model);
}

VisualSphereLifeController* CampaignLives::PrepareIcon(VisualSphereView* view, int32_t slot) {
  const SharedData& shared = state.Shared();
  const engine::Vector3 point =
      shared.UI ? shared.UI->GetScreenPointForSlot(slot) : engine::Vector3(0, 0, 0);
  return PrepareIcon(view, slot, point);
}

VisualSphereLifeController* CampaignLives::PrepareIcon(VisualSphereView* view, int32_t slot,
                                                       const engine::Vector3& screenPoint) {
  if (!view) return nullptr;
  // Without a hub both cameras are passed as null and the icon is still prepared.
  const Gameplay* gameplay = state.Shared().gameplay;
  return SphereManager::PrepareForLife(
      view, screenPoint, gameplay ? gameplay->cameraVantusphereUITransition.Get() : nullptr,
      gameplay ? gameplay->cameraVantusphereUIFinal.Get() : nullptr, slot);
}

void CampaignLives::ShowLivesButton(int32_t count, float delay) {
  const UI* ui = state.Shared().UI;
  if (!ui || !ui->buttonGameSpheres) return;
  ui->buttonGameSpheres->Show(false);
  ui->buttonGameSpheres->SetOccupiedSlots(count, delay);
}

// Rebuilds the icons only when their number or one of their models no longer fits. With 3 lives
// and 2 icons, all go back to the pool and 3 new ones are taken. With 0 lives and an empty list,
// all_of holds over nothing and no rebuild happens.
void CampaignLives::CheckLives() {
  SharedData& shared = state.Shared();
  const int32_t n = shared.economy ? shared.economy->GetLives() : 0;
  const VantuSphereModels model = state.currentSphere.GetModel();
  const bool same = static_cast<int32_t>(lives.size()) == n &&
                    std::all_of(lives.begin(), lives.end(), [model](const auto& icon) {
                      return icon && icon->view && icon->view->GetSphereModel() == model;
                    });
  if (!same) {
    ClearLives();
    for (int32_t slot = 0; slot < n; ++slot) {
      VisualSphereView* view =
          shared.sphereManager ? shared.sphereManager->GetSphereView(model) : nullptr;
      // Stopping early leaves fewer icons than lives. The size test above then fails on the next
      // call, which tries the whole row again.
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
    // The button takes the economy's count, not the number of icons, so it stays right even when
    // the loop stopped early.
    shared.UI->buttonGameSpheres->SetOccupiedSlots(n, 0);
  }
  // Done even when the icons were kept, because a side game may have hidden them.
  SetVisibleLives(true);
}

// Views are handed back before the list drops its references to them. Without a pool the list is
// still emptied.
void CampaignLives::ClearLives() {
  SphereManager* pool = state.Shared().sphereManager;
  for (const auto& icon : lives) {
    if (icon && icon->view && pool) pool->ReleaseSphereView(icon->view.Get());
  }
  lives.clear();
}

// The bool parameter hides the member of the same name: inside this method `state` is the
// visibility, not the play state.
void CampaignLives::SetVisibleLives(bool state) {
  for (const auto& icon : lives) {
    if (icon) icon->SetVisible(state);
  }
}

// Expects the life to be spent already: with 3 icons the ball flies in from slot 2 and 2 icons
// stay, matching the economy's new count. Without an icon the ball simply respawns, so a missing
// icon never costs the player the respawn.
void CampaignLives::RespawnFromLastIcon(float cameraOffset) {
  SharedData& shared = state.Shared();
  Gameplay* gameplay = shared.gameplay;
  if (lives.empty()) {
    if (gameplay) gameplay->Respawn(cameraOffset);
    return;
  }
  const int32_t slot = static_cast<int32_t>(lives.size()) - 1;
  const engine::Vector3 from =
      shared.UI ? shared.UI->GetScreenPointForSlot(slot) : engine::Vector3(0, 0, 0);
  if (gameplay) gameplay->Respawn(from, cameraOffset);
  // Copied before pop_back destroys the list's own reference, because the view is still needed for
  // its return to the pool.
  const engine::Ref<VisualSphereLifeController> icon = lives.back();
  lives.pop_back();
  if (icon && icon->view && shared.sphereManager) {
    shared.sphereManager->ReleaseSphereView(icon->view.Get());
  }
}

void CampaignLives::LogNoSpheres(NoSpheresAction action) {
  SharedData& shared = state.Shared();
  if (!shared.gameAnalyticsController) return;
  const VantuSphereModels model =
      shared.economy ? shared.economy->GetSelectedSphere() : VantuSphereModels::none;
  shared.gameAnalyticsController->LogNoSpheres(action, model, state.LastUnlockedLevel());
}

// One path for real falls and for those asked for with the lives button. The life is consumed
// before any icon moves, and the flag that tells the two apart is cleared only after the log has
// read it.
void CampaignLives::Gameplay_OnSphereDeath() {
  SharedData& shared = state.Shared();
  Gameplay* gameplay = shared.gameplay;
  // Outside a live run the ball is only switched off: no sound, no death counted, no life spent.
  if (!state.IsRunLive()) {
    if (gameplay) gameplay->Deactivate();
    return;
  }
  if (shared.soundController) shared.soundController->OnSphereDeath();
  if (shared.economy) shared.economy->IncreaseDeathCount();
  // Raised before the log below reads it, so the number logged includes this fall.
  state.currentSpawnpointDeaths += 1;
  state.sphereStarted = false;

  // With this flag a fall costs nothing: lives, icons, the fall log and the ads are all passed
  // over.
  if (DeveloperFlags::Get().multipass) {
    if (gameplay) gameplay->Respawn(FALL_CAMERA_OFFSET);
  } else {
    if (shared.gameAnalyticsController) {
      const Level* level = shared.currentLevel.Get();
      const VantuTarget* ball = gameplay ? gameplay->GetVantuTarget() : nullptr;
      // Logged as a whole percentage: a progress of 0.374 becomes 37. Without a level or a ball it
      // is 0.
      const float progress =
          level && ball ? level->GetStartToFinishProgress(ball->position) * 100 : 0.0f;
      const int32_t levelNumber =
          shared.levelManager ? shared.levelManager->currentLevelActualID() : 0;
      shared.gameAnalyticsController->LogLevelFall(
          levelNumber, "Normal", state.currentSpawnpointNumber, state.currentSpawnpointDeaths,
          engine::Mathf::RoundToInt(progress), userUsedUIRespawnButton, state.LastUnlockedLevel());
    }
    if (shared.economy && shared.economy->ConsumeLife()) {
      RespawnFromLastIcon(FALL_CAMERA_OFFSET);
      ShowLivesButton(shared.economy->GetLives(), 0);
      // True means the skip help has come up, and then no interstitial is tried over it.
      if (!state.Checkpoints().RefreshSkipForwardButton(false)) {
        state.TryShowInterstitialAd(AdPlacement::Int_BallFall);
      }
      state.Checkpoints().UpdateSpawnpointSpheresStates(true);
      state.Checkpoints().BlockSkip(RESPAWN_SKIP_BLOCK_SECONDS);
    } else {
      // Set before Pause, whose handling of the run timer depends on this state.
      state.gameState = StateGameBase::GameState::runSuspended;
      if (gameplay) gameplay->RespawnHalf(0);
      // The run timer goes on: the state no longer reads as in progress.
      state.Pause(true);
      IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
      IdleInterstitialManager::SetActive(false, IdleInterstitialManager::Source::unknown);
      ShowNoSpheres();
      LogNoSpheres(NoSpheresAction::Open);
      if (shared.halvaneController) {
        shared.halvaneController->NotifyLevelFailed(state.currentLevelID, nullptr);
      }
    }
  }

  if (shared.levelManager) shared.levelManager->SetEnvironmentPortalsShowOffMode(false);
  // Cleared for the next fall. The early return above cannot leave it set, because
  // GameUI_OnRespawn checks for a live run before raising it.
  userUsedUIRespawnButton = false;
  GameEvents::Fire_OnFall(state.gameType);
}

void CampaignLives::ShowNoSpheres() {
  UI* ui = state.Shared().UI;
  if (!ui || !ui->screenNoSpheres) return;
  ui->screenNoSpheres->SetActions([this] { NoSpheres_OnRefill(); },
                                  [this] { NoSpheres_OnRestart(); });
  ui->screenNoSpheres->Show(false);
}

void CampaignLives::GameUI_OnRespawn() {
  const Economy* economy = state.Shared().economy;
  // A fall sets sphereStarted to false, so a second press before the ball is started again cannot
  // cost another life. With no life left the press does nothing and does not open the window.
  if (!state.IsRunLive() || !economy || economy->GetLives() < 1 || !state.sphereStarted) return;
  userUsedUIRespawnButton = true;
  Gameplay_OnSphereDeath();
}

void CampaignLives::NoSpheres_OnRefill() {
  RewardedHandshake handshake(state.Shared(), state.currentAdPlacement);
  const RewardedHandshake::Outcome outcome = handshake.Request(
      AdPlacement::lvl_fail_RV, waitingForRefillBalls, [this] { OnRewardedSuccess_RefillBalls(); });
  // Logged once the ad stage is reached, whether or not an ad can show.
  if (outcome == RewardedHandshake::Outcome::AdShown ||
      outcome == RewardedHandshake::Outcome::Unavailable) {
    LogNoSpheres(NoSpheresAction::Refill);
  }
}

// Time has to run again before the sequence is built, since its steps follow game time. Icons come
// at 0.2, 0.4, 0.6, 0.8 and 1.0 seconds, and the ball returns at 1.2.
void CampaignLives::OnRewardedSuccess_RefillBalls() {
  SharedData& shared = state.Shared();
  IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
  if (shared.UI && shared.UI->screenNoSpheres) shared.UI->screenNoSpheres->Hide(false);

  // Granted is granted: with nothing to fill the steps still run, or the time scale would stay
  // 0 and the ball hidden.
  const bool filled = shared.economy && shared.economy->RefillLives();
  if (!filled) engine::Log::Warning("CampaignLives: refill granted with the lives already full");
  // A grant arriving while earlier steps still play replaces them, so two sets never add icons
  // side by side.
  refillSequence.Kill();
  NoSpheres_BeforeLivesAdded();
  refillSequence = engine::Tweens::CreateSequence();
  for (int step = 1; step <= MAX_ICONS; ++step) {
    refillSequence.InsertCallback(step * REFILL_STEP_SECONDS, [this] { NoSpheres_AddLife(); });
  }
  refillSequence.InsertCallback((MAX_ICONS + 1) * REFILL_STEP_SECONDS,
                                [this] { NoSpheres_AfterLivesAdded(); });
  // Lasts as long as the sequence, (5 + 1) * 0.2 = 1.2 seconds. The last step then starts the
  // shorter respawn block.
  state.Checkpoints().BlockSkip(REFILL_SKIP_BLOCK_SECONDS);
  LogNoSpheres(NoSpheresAction::RefillSuccess);
}

void CampaignLives::NoSpheres_BeforeLivesAdded() {
  SharedData& shared = state.Shared();
  if (shared.gameplay) shared.gameplay->Pause(false);
  if (Level* level = state.currentLevel.Get()) level->Pause(false);
  // Time runs again but the ball has not returned yet, so interaction stays off until
  // NoSpheres_AfterLivesAdded.
  if (shared.gameplay) shared.gameplay->SetInteractable(false);
}

void CampaignLives::NoSpheres_AddLife() {
  // The sequence has five steps whatever the list holds: starting from 3 icons, two steps fill
  // slots 3 and 4 and the rest end here.
  if (static_cast<int32_t>(lives.size()) >= MAX_ICONS) return;
  VisualSphereView* view = TakeView();
  const int32_t slot = static_cast<int32_t>(lives.size());
  VisualSphereLifeController* icon = PrepareIcon(view, slot);
  // A null view also ends here, since PrepareIcon gives nothing for it; below this line the view
  // is valid. The list has not grown, so the next step tries the same slot.
  if (!icon) return;
  icon->SetCollected();
  view->SetActive(true);
  lives.emplace_back(icon);
  // Counts the icons, not the economy's lives, which were refilled before the first step. The
  // slots therefore open one at a time.
  ShowLivesButton(static_cast<int32_t>(lives.size()), 0);
  UIPublicEvents::FireUISphereUnlocked();
}

// The returning ball costs one of the new lives: from 5 the economy goes to 4, and the last icon
// leaves the list as the ball flies in.
void CampaignLives::NoSpheres_AfterLivesAdded() {
  SharedData& shared = state.Shared();
  if (!shared.economy || !shared.economy->ConsumeLife()) return;
  RespawnFromLastIcon(0);
  ShowLivesButton(shared.economy->GetLives(), 0);
  if (shared.gameplay) shared.gameplay->SetInteractable(true);
  state.Checkpoints().RefreshSkipForwardButton(false);
  state.Checkpoints().UpdateSpawnpointSpheresStates(true);
  state.Checkpoints().BlockSkip(RESPAWN_SKIP_BLOCK_SECONDS);
  // The run stays suspended: the next first touch puts it back in progress.
}

// A missing level or id is only logged; the restart goes on regardless.
void CampaignLives::NoSpheres_OnRestart() {
  SharedData& shared = state.Shared();
  if (!state.currentLevel.Get()) engine::Log::Error("NoSpheres_OnRestart : no current level");
  if (state.currentLevelID <= 0) engine::Log::Error("NoSpheres_OnRestart : no current level id");
  IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
  waitingForRefillBalls = false;
  if (shared.currentSphereView) shared.currentSphereView->SetActive(true);
  if (shared.UI && shared.UI->screenNoSpheres) shared.UI->screenNoSpheres->Hide(false);
  // Written before RestartRun so that it is in place when the new run begins.
  state.runStartSource = StateGameBase::RunStartSource::RestartDeath;
  state.RestartRun();
  LogNoSpheres(NoSpheresAction::Restart);
  state.TryShowInterstitialAd(AdPlacement::Int_LevelRestart);
}

}  // namespace game
