/*
 * Ends a campaign run at the finish gate and carries the player on to a side mode or the menu.
 * Gate entry stops the ball, closes the run and creates the finish flow, whose continuation
 * OnFinishContinue ends the session, advances the level, and either offers the chooser or goes
 * through LoadNextWindow to FinishContinueLevelsLoaded. livesOnLevelFinish carries the life count
 * from the gate to that last step. The pause handlers are a separate pair: GameUI_OnPause hides
 * the play controls and pauses the run, and ScreenPause_OnResume brings it back.
 */
#include "src/states/CampaignFinish.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/ball/Gameplay.h"
#include "src/economy/Economy.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/events/MediatorPickGame.h"
#include "src/foundation/CameraOperatorMode.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/GameTimer.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StateMachine.h"
#include "src/foundation/TimeUtils.h"
#include "src/level/FinishGate.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/rewards/MediatorGameFinish.h"
#include "src/services/sound/SoundController.h"
#include "src/services/upper/AnalyticsEnums.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/states/CampaignCheckpoints.h"
#include "src/states/CampaignLives.h"
#include "src/states/StateGame.h"
#include "src/states/StateMenu.h"
#include "src/ui/ButtonSkip.h"
#include "src/ui/CoinsDisplay.h"
#include "src/ui/InGameSpheres.h"
#include "src/ui/LevelProgressDisplay.h"
#include "src/ui/ScreenPause.h"
#include "src/ui/ScreenSkipForwardHelp.h"
#include "src/ui/TicketsDisplay.h"
#include "src/ui/UI.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIButtonToggle.h"

namespace game {
namespace {

constexpr const char* TAG = "[CampaignFinish] ";

struct ModeState {
  GameMode mode;
  std::string_view state;
};
// Each name is looked up with FindStateNamed, so it must match the name the state is registered
// under. A mode without a row gets an empty name, and PickGame_OnPlay then does nothing.
constexpr std::array<ModeState, 6> MODE_STATES = {{
    {GameMode::SuperBonus, "StateGameSBL"},
    {GameMode::Challenge, "StateGameCL"},
    {GameMode::Race, "StateGameRL"},
    {GameMode::BananaFrenzy, "StateGameBanana"},
    {GameMode::PortalRun, "StateGamePortals"},
    {GameMode::Football, "StateGameGoalBall"},
}};

// An empty Ref is skipped, so callers need not check each widget; false asks for the animated
// change rather than the instant one.
template <class T>
void HideAnimated(const engine::Ref<T>& item) {
  if (T* shown = item.Get()) shown->Hide(false);
}
template <class T>
void ShowAnimated(const engine::Ref<T>& item) {
  if (T* hidden = item.Get()) hidden->Show(false);
}

// The comparison is strict, so a volume of exactly 0.5 counts as off.
bool Loud(float volume) { return volume > CampaignFinish::VOLUME_ON; }

}  // namespace

CampaignFinish::CampaignFinish(StateGame& owner) : state(owner) {}

CampaignFinish::~CampaignFinish() = default;

std::string_view CampaignFinish::ModeStateName(GameMode mode) {
  for (const ModeState& row : MODE_STATES) {
    if (row.mode == mode) return row.state;
  }
  return {};
}

// Level 6 gives 5 % 5 = 0 and is offered the chooser; level 7 gives 6 % 5 = 1 and is not.
bool CampaignFinish::IsPickGameLevel(int lastUnlockedLevel) {
  return (lastUnlockedLevel - 1) % PICK_GAME_EVERY == 0;
}

void CampaignFinish::SetActiveListeners(bool active) {
  // Dropped with the state's own subscriptions.
  if (!active) return;
  state.ListenTo(FinishGate::OnGateEnter(),
                 [this](FinishGate* gate) { FinishGate_OnGateEnter(gate); });
  UI* ui = state.Shared().UI;
  if (ui && ui->buttonGamePause) {
    ui->buttonGamePause->AddListener(this, &CampaignFinish::GameUI_OnPause);
    // The Ref is captured and asked again at unsubscription, so a button destroyed in the meantime
    // is skipped instead of being reached through a stale pointer.
    engine::Ref<UIButton> button = ui->buttonGamePause;
    state.KeepUnsubscription([this, button] {
      if (UIButton* pause = button.Get())
        pause->RemoveListener(this, &CampaignFinish::GameUI_OnPause);
    });
  }
  if (ui && ui->screenPause) {
    ui->screenPause->SetActions([this] { ScreenPause_OnResume(); }, nullptr,
                                [this] { ScreenPause_OnMusic(); },
                                [this] { ScreenPause_OnSound(); }, nullptr);
    engine::Ref<ScreenPause> window = ui->screenPause;
    // Clearing the actions matters because they capture this object, while the window belongs to
    // the UI and may be used after the state has dropped its listeners.
    state.KeepUnsubscription([window] {
      if (ScreenPause* pause = window.Get())
        pause->SetActions(nullptr, nullptr, nullptr, nullptr, nullptr);
    });
  }
}

void CampaignFinish::FinishGate_OnGateEnter(FinishGate* gate) {
  LevelManager* levels = state.levelManager();
  // The gate event is static and reports any gate, so entries at gates other than the window's
  // current one are dropped here.
  if (!gate || !levels || gate != levels->currentFinishGate()) return;
  gate->PlayFinishParticles();
  if (gate->triggerCollider) {
    StateGameBase::SpawnBats(gate->triggerCollider->GetTransform()->GetPosition());
  }
  Gameplay* hub = state.gameplay();
  if (hub) {
    if (const Level* next = levels->nextLevel()) {
      const engine::Transform* place = next->GetTransform();
      // The start point is given in the next level's own space; combining it with that level's
      // local pose places it where the ball is to stop.
      const OrientedPoint levelPose(place->GetLocalPosition(), place->GetLocalRotation());
      hub->StopSphere(
          true, levelPose.TransformOrientedPoint(next->GetStartSpawnPoint(engine::Space::Self)));
    } else {
      engine::Log::Warning(std::string(TAG) +
                           "no level beyond the gate: the ball stops where it is");
      hub->StopSphere(false, OrientedPoint::none());
    }
    hub->SetCameraMode(CameraOperatorMode::gateFinish);
  }
  // The ball and camera are handled before this test, so they react even when no run is in
  // progress. Everything below happens once per run, since the state becomes runFinished and a
  // second entry returns here.
  if (state.gameState != StateGameBase::GameState::runInProgress) return;

  state.currentSpawnpointNumber = StateGameBase::FINISH_SPAWNPOINT_NUMBER;
  IdleLoggerManager::SetCheckpoint(StateGameBase::FINISH_SPAWNPOINT_NUMBER);
  state.gameState = StateGameBase::GameState::runFinished;
  ++state.levelsFinished;
  if (UI* ui = state.Shared().UI) {
    HideAnimated(ui->buttonSkip);
    HideAnimated(ui->screenSkipForwardHelp);
    HideAnimated(ui->buttonGamePause);
    HideAnimated(ui->buttonGameSpheres);
    HideAnimated(ui->ingameTickets);
    HideAnimated(ui->levelProgressDisplay);
    HideAnimated(ui->levelCoinsDisplay);
  }
  state.Lives().SetVisibleLives(false);

  Economy* economy = state.economy();
  // Taken now because the difficulty is set only after the finish flow, the session's close and
  // the level load, when the economy's count may differ. Without an economy it is 0.
  livesOnLevelFinish = economy ? economy->GetLives() : 0;
  if (GameTimer* timer = StateGameBase::PlaytimeTimer()) timer->StopTimer(nullptr);
  MediatorGameFinish::Create(state.Shared(), state.runCollectedCoins, state.runCollectedKeys,
                             [this] { OnFinishContinue(); });
  IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
  GameEvents::Fire_OnLevelFinish(state.gameType);
}

// The level advances before the chooser is considered, so both ways out of it, a side mode or the
// menu, leave the campaign on its next level.
void CampaignFinish::OnFinishContinue() {
  TimeUtils::SetTimeScale(1);
  if (Economy* economy = state.economy()) economy->FinishSession();
  if (LevelManager* levels = state.levelManager()) levels->AdvanceCurrentLevel();
  state.gameState = StateGameBase::GameState::preparing;
  if (TryShowPickGame()) return;
  LoadNextWindow();
}

// Returns true when the chooser has taken over; its callbacks then decide what follows, and the
// caller must not load the window itself.
bool CampaignFinish::TryShowPickGame() {
  if (DeveloperFlags::Get().multipass) return false;
  if (!IsPickGameLevel(state.LastUnlockedLevel())) return false;
  MediatorPickGame::Create(
      state.Shared(), [this](GameMode mode) { PickGame_OnPlay(mode); },
      [this] { PickGame_OnContinue(); });
  return true;
}

void CampaignFinish::PickGame_OnPlay(GameMode mode) {
  const std::string_view name = ModeStateName(mode);
  if (name.empty()) return;
  // Looked up before the session starts, so a mode without a state does not open a session that
  // nothing would use.
  IState* target = state.Machine().FindStateNamed(name);
  if (!target) {
    // The mode is not built into this game yet: changing to it would be a programming error.
    engine::Log::Error(std::string(TAG) + "no " + std::string(name) + " registered: staying");
    return;
  }
  Economy* economy = state.economy();
  // Any status but SUCCESS leaves the current state in place. With no economy the check is skipped
  // and the change goes ahead.
  if (economy && economy->StartSession(-1) != StartSessionStatus::SUCCESS) return;
  StateMachine& machine = state.Machine();
  // typeid on the dereferenced pointer gives the state's concrete class, which is the key the
  // machine needs, not IState. The lambda may run later, so it holds the machine and the target
  // and no locals by reference that would expire.
  auto change = [&machine, target] { machine.ChangeState(typeid(*target)); };
  if (UI* ui = state.Shared().UI) {
    ui->ShowTransitionScreen(MODE_TRANSITION_SECONDS, change, false);
  } else {
    change();
  }
}

void CampaignFinish::PickGame_OnContinue() { LoadNextWindow(); }

void CampaignFinish::LoadNextWindow() {
  LevelManager* levels = state.levelManager();
  // Without a level manager there is nothing to load, yet the continuation still runs so the
  // player reaches the menu.
  if (!levels) {
    FinishContinueLevelsLoaded();
    return;
  }
  levels->LoadLevels([this] { FinishContinueLevelsLoaded(); });
}

void CampaignFinish::FinishContinueLevelsLoaded() {
  // Set before the change of state, so StateMenu is entered with the new level's difficulty
  // already in place.
  state.Shared().SetupCurrentLevelDifficulty(livesOnLevelFinish);
  state.Machine().ChangeState<StateMenu>();
}

void CampaignFinish::GameUI_OnPause() {
  SharedData& shared = state.Shared();
  if (shared.gameAnalyticsController) {
    shared.gameAnalyticsController->LogPauseScreen(PauseScreenSource::PauseButton, state.gameType,
                                                   state.LastUnlockedLevel());
  }
  if (shared.soundController) shared.soundController->OnPause();
  if (UI* ui = shared.UI) {
    HideAnimated(ui->buttonGamePause);
    HideAnimated(ui->buttonGameSpheres);
    HideAnimated(ui->ingameTickets);
  }
  state.Lives().SetVisibleLives(false);
  if (UI* ui = shared.UI; ui && ui->screenPause) {
    ScreenPause* pause = ui->screenPause.Get();
    pause->Show(false);
    // The toggles are set from the current volumes each time the window opens, so they also
    // reflect changes made elsewhere.
    if (shared.soundController) {
      if (pause->buttonSound)
        pause->buttonSound->SetToggle(Loud(shared.soundController->SoundVolume()));
      if (pause->buttonMusic)
        pause->buttonMusic->SetToggle(Loud(shared.soundController->MusicVolume()));
    }
  }
  state.Pause(true);
}

void CampaignFinish::ScreenPause_OnResume() {
  SharedData& shared = state.Shared();
  if (UI* ui = shared.UI) {
    ShowAnimated(ui->buttonGamePause);
    ShowAnimated(ui->buttonGameSpheres);
  }
  state.Lives().SetVisibleLives(true);
  // Brings the waiting balls and tickets in line with the current lives. Passing true also
  // refreshes the tickets display, which the pause hid and the lines above do not show.
  state.Checkpoints().UpdateSpawnpointSpheresStates(true);
  if (UI* ui = shared.UI) HideAnimated(ui->screenPause);
  if (shared.soundController) shared.soundController->OnResume();
  state.Pause(false);
}

void CampaignFinish::ScreenPause_OnMusic() {
  SoundController* sound = state.Shared().soundController;
  if (!sound) return;
  // The switch goes to full or silent and does not remember a level in between: 0.7 becomes 0, and
  // the next press gives 1.
  sound->MusicVolume(Loud(sound->MusicVolume()) ? 0.0f : 1.0f);
  UI* ui = state.Shared().UI;
  if (ui && ui->screenPause && ui->screenPause->buttonMusic) {
    // The volume is read back from the controller, so the toggle shows what it now holds.
    ui->screenPause->buttonMusic->SetToggle(Loud(sound->MusicVolume()));
  }
}

void CampaignFinish::ScreenPause_OnSound() {
  SoundController* sound = state.Shared().soundController;
  if (!sound) return;
  // Works as the music switch does, on the sound volume alone.
  sound->SoundVolume(Loud(sound->SoundVolume()) ? 0.0f : 1.0f);
  UI* ui = state.Shared().UI;
  if (ui && ui->screenPause && ui->screenPause->buttonSound) {
    ui->screenPause->buttonSound->SetToggle(Loud(sound->SoundVolume()));
  }
}

}  // namespace game
