/*
 * Drives one campaign level from entry to the hand-over to the menu. Enter takes the current level
 * and the gameplay hub, fills the run's counters from the shared resume data, shows the play
 * interface, switches the listeners on and calls StartLevel. The run itself waits for the ball's
 * first start event, which leads through StartRun and the economy's callback to StartRunContinue.
 * Lives, checkpoints and the finish are left to three helper objects built with a reference to
 * this state, and unset CampaignHooks are skipped. Reset and RestartRun replay the level without
 * leaving the state.
 */
#include "src/states/StateGame.h"

#include <map>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/NoNetManager.h"
#include "src/economy/SessionManager.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/events/RewardedHandshake.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/Localization.h"
#include "src/foundation/MainController.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StateMachine.h"
#include "src/level/EnvironmentPortal.h"
#include "src/level/FinishGate.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/services/AdViewInfo.h"
#include "src/services/sound/SoundController.h"
#include "src/services/sound/SphereSoundController.h"
#include "src/services/upper/AdController.h"
#include "src/states/CampaignBackground.h"
#include "src/states/CampaignCheckpoints.h"
#include "src/states/CampaignFinish.h"
#include "src/states/CampaignHooks.h"
#include "src/states/CampaignLives.h"
#include "src/states/StateMenu.h"
#include "src/ui/UI.h"

namespace game {
namespace {

constexpr const char* TAG = "[StateGame] ";

const engine::Color WHITE{1, 1, 1, 1};
const engine::Color BONUS_YELLOW{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};

IdleLoggerManager::Source IdleSource() { return IdleLoggerManager::Source::unknown; }

UI* Interface(const SharedData& shared) { return shared.UI; }

// An unset reference is skipped, so callers can list interface items without checking each one.
template <class Item>
void ShowItem(const engine::Ref<Item>& item, bool instant) {
  if (item) item->Show(instant);
}

template <class Item>
void HideItem(const engine::Ref<Item>& item, bool instant) {
  if (item) item->Hide(instant);
}

void EnableCamera(const engine::Ref<engine::Camera>& camera, bool state) {
  if (camera) camera->SetEnabled(state);
}

// A desktop player has no finger on the pause button: Escape and P press it.
bool PauseKeyPressed() {
  return engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
         engine::Input::GetKeyDown(engine::KeyCode::P);
}

// Only while a tap could press it: shown, not on its way out, and interactable.
bool PauseButtonUsable(const UI& ui) {
  const UIButton* pause = ui.buttonGamePause.Get();
  return pause && pause->GetGameObject()->IsActiveInHierarchy() && pause->isVisible &&
         pause->interactable();
}

// Turns the collectable types into plain int keys, the form in which StartRun hands the counts to
// the economy.
std::map<int, int> CollectablesByType(const Level& level) {
  std::map<int, int> counts;
  for (const auto& [type, count] : level.GetCollectablesCount()) {
    counts[static_cast<int>(type)] = count;
  }
  return counts;
}

// The campaign state of the running game, none outside a live game or before the states exist.
const StateGame* RunningCampaign(const MainController* controller) {
  const StateMachine* machine = controller ? controller->GetStateMachine() : nullptr;
  return machine ? machine->FindState<StateGame>() : nullptr;
}

// Has three outcomes. Without an economy the whole report is null; with an economy but no campaign
// state the account values are filled and the run's values stay null, with levelsFinished at 0;
// with both, the run's values are read from the state.
RunReport::Value CampaignReport() {
  const MainController* controller = MainController::Running();
  const SharedData* shared = controller ? controller->GetShared() : nullptr;
  const Economy* economy = shared ? shared->economy : nullptr;
  if (!economy) return nullptr;
  RunReport::Value report{{"lastUnlockedLevel", economy->GetLastUnlockedLevel()},
                          {"lives", economy->GetLives()},
                          {"keys", economy->GetKeys()},
                          {"coins", economy->GetCoins()},
                          {"rvTickets", economy->GetRVTickets()},
                          {"tickets", economy->GetTickets()},
                          {"runState", nullptr},
                          {"checkpoint", nullptr},
                          {"runCoins", nullptr},
                          {"runKeys", nullptr},
                          {"skipsCount", nullptr},
                          {"levelsFinished", 0}};
  const StateGame* state = RunningCampaign(controller);
  if (!state) return report;
  report["skipsCount"] = state->Checkpoints().GetUserSkipsCount();
  report["levelsFinished"] = state->levelsFinished;
  // The last run played stays readable after the state has handed over to the menu.
  report["runState"] = std::string(StateGameBase::GameStateName(state->gameState));
  report["checkpoint"] = state->currentSpawnpointNumber;
  report["runCoins"] = state->runCollectedCoins;
  report["runKeys"] = state->runCollectedKeys;
  return report;
}

}  // namespace

StateGame::StateGame(StateMachine& machine, SharedData* sharedData)
    : StateGameBase(machine, sharedData),
      lives(std::make_unique<CampaignLives>(*this)),
      checkpoints(std::make_unique<CampaignCheckpoints>(*this)),
      finish(std::make_unique<CampaignFinish>(*this)) {}

// The flows go first: their subscriptions are dropped by the base, which outlives them here.
StateGame::~StateGame() { DropSubscriptions(); }

bool StateGame::IsResume() const {
  // Depends on currentLevelID, so Enter may ask only after it has taken over the level's id. The
  // test for 0 or more keeps two negative ids from matching: without it, -1 on both sides would
  // count as a resume.
  return shared && currentLevelID >= 0 && shared->resumeLevelID == currentLevelID;
}

void StateGame::Enter() {
  StateGameBase::Enter();
  SessionManager::SetSessionStatus(GameSessionStatus::LevelPlay);
  LevelManager* window = levelManager();
  Level* level = window ? window->currentLevel() : nullptr;
  Gameplay* hub = gameplay();
  // Everything below needs both the level and the hub, so entry ends here without them:
  // currentLevel keeps its former value and StartLevel is not called. Update checks the level and
  // the ball for itself and copes with that.
  if (!level || !hub) {
    engine::Log::Error(TAG + std::string(level ? "no gameplay hub" : "no current level") +
                       " to play; the campaign cannot start");
    return;
  }
  currentLevel = level;
  currentLevelID = level->id;
  coinPotCoins = shared->GetCoinPotCoinsCount();

  // The waiting flags are cleared before the listeners go on, so that a rewarded result heard
  // during this visit does not meet a flag left over from an earlier one.
  checkpoints->skipBlocked = false;
  lives->waitingForRefillBalls = false;
  checkpoints->waitingForLeapForward = false;
  waitingForGoldPot = waitingForPickGameCards = waitingForSlotMachine = false;
  waitingForSeasonItemsPack = waitingForRoadTripItemsPack = waitingForBonusPortalLevel = false;
  gameType = GameType::Normal;
  gameState = GameState::runNotStarted;
  IdleLoggerManager::SetCheckpoint(-1);
  runStartSource = RunStartSource::Menu;

  // The resume data is read on every entry, not just on a resume, so a fresh start counts from
  // zero only if that data is empty; Reset empties it through ResetResumeGameData. For example, 12
  // resumed collectables and 5 bonus coins give runCollectedCoins = 17.
  currentSpawnpointNumber = shared->resumeSpawnpointNumber;
  currentSpawnpointDeaths = 0;
  runCollectedCoins =
      static_cast<int32_t>(shared->resumeCollectables.size()) + shared->bonusCollectedCoins;
  runCollectedKeys = static_cast<int32_t>(shared->resumeKeys.size());

  currentVantuTarget = hub->mainVantuTarget.Get();
  if (Economy* held = economy()) currentSphere = held->GetCurrentUserSphere();

  if (VisualSphereView* view = currentSphereView()) {
    // When no controller comes back the hub keeps the one it has, and the view is still switched
    // on with its effects.
    if (VisualSphereGameController* controller = SphereManager::PrepareForGame(view)) {
      hub->SetVisualSphereGameController(controller);
    }
    view->SetActive(true);
    view->SetFXActive(true);
  }
  hub->SetTopSpeed(GameConfig::TOPSPEED_MAX);
  hub->SetMaxTopSpeed(GameConfig::TOPSPEED_MAX);
  hub->SetHandling(GameConfig::HANDLING_MAX);

  ShowPlayInterface();
  if (FinishGate* gate = window->previousGate()) gate->SetOpenBarrier(0);
  // Kept in world space for the whole visit: Update measures the ball's distance from it, and a
  // resume at checkpoint 0 uses it as the spawn point.
  startSpawnPoint = level->GetStartSpawnPoint(engine::Space::World);
  lives->CheckLives();
  CampaignHooks& hooks = CampaignHooks::Get();
  if (hooks.activateStations) hooks.activateStations(*this, true);
  if (hooks.setupEventPickups) hooks.setupEventPickups(*this);
  // The listeners must be on before StartLevel makes the ball interactable, otherwise the first
  // start event could pass unheard and no run would begin.
  SetActiveListeners(true);
  checkpoints->ResetSpawnpointSpheres();

  StartLevel();
  const bool resume = IsResume();
  // Only a fresh start gets the push; a resumed level places the ball with Respawn further down.
  if (!resume) hub->PushSphereForward(START_PUSH_FORCE);
  ShowLevelTitle();
  SphereSoundController::pitchScale =
      EconomySettings::IsBonusLevel(currentLevelID) ? BONUS_LEVEL_PITCH_SCALE : 1;
  if (shared->soundController) shared->soundController->OnSphereStartMoving();
  NoNetManager::SetCurrentLevel(level);
  if (hooks.logBonusPortal && level->HasBonusLevelPortal()) hooks.logBonusPortal(*this);

  if (resume) {
    hub->SetCameraMode(CameraOperatorMode::game);
    hub->Respawn(RESPAWN_CAMERA_OFFSET);
    // Later falls go back to the last checkpoint activated before the level was left.
    const int32_t number = shared->resumeSpawnpointNumber;
    // Number 0 stands for the level's start, while 3 would ask the level for its spawn point 3. If
    // that gives none, the hub keeps the spawn point it has.
    const OrientedPoint checkpoint =
        number == 0 ? startSpawnPoint : level->GetSpawnpointByNumber(number, engine::Space::World);
    if (!checkpoint.isNone()) hub->SetSpawnPoint(checkpoint);
  }

  window->ActivateEnvironmentPortals(LastUnlockedLevel());
  window->SetEnvironmentPortalsShowOffMode(false);
  if (hooks.createHardSectionTriggers && level->HasActiveHardcoreSection()) {
    hooks.createHardSectionTriggers(*this);
  }
  engine::Log::Info(TAG + std::string(resume ? "resumed" : "entered") + " level " +
                    std::to_string(currentLevelID));
}

void StateGame::ShowPlayInterface() {
  Gameplay* hub = gameplay();
  if (CameraOperator* camera = hub->GetCameraOperator()) {
    camera->SetCameraPaths(currentLevel->GetCameraPaths(engine::Space::World));
  }
  hub->EnableCamera(true, currentVantuTarget.Get());
  // The camera stays in its start mode until Gameplay_OnSphereStart, or a resume in Enter, changes
  // it to the game mode.
  hub->SetCameraMode(CameraOperatorMode::gameStart);
  if (UI* ui = Interface(*shared)) {
    ShowItem(ui->buttonGamePause, true);
    ShowItem(ui->buttonGameSpheres, false);
    HideItem(ui->displayCoins, true);
    HideItem(ui->displayKeys, true);
    HideItem(ui->displayRVTickets, true);
  }
  EnableCamera(hub->cameraVantusphereUITransition, false);
  EnableCamera(hub->cameraVantusphereUIFinal, true);
}

void StateGame::ShowLevelTitle() {
  // Cleared first and set again at the end, so without an interface it stays false and Update
  // leaves the progress display alone.
  showingProgress = false;
  UI* ui = Interface(*shared);
  if (!ui) return;
  const Localization* texts = Localization::instance();
  const bool bonus = EconomySettings::IsBonusLevel(currentLevelID);
  std::string title;
  std::string notice;
  engine::Color colour = WHITE;
  if (bonus) {
    // A bonus level shows one text as both title and notice, in yellow. A normal level 12 gets the
    // level word, a space and 12 as its title, and the separate go text as its notice, in white.
    title = notice = texts ? texts->txtBonusLevel : BONUS_LEVEL_TEXT;
    colour = BONUS_YELLOW;
  } else {
    title =
        (texts ? texts->txtLevel : LEVEL_TEXT) + std::string(" ") + std::to_string(currentLevelID);
    notice = texts ? texts->txtGo : GO_TEXT;
  }
  if (ui->levelProgressDisplay) {
    ui->levelProgressDisplay->Show(false);
    ui->levelProgressDisplay->ResetProgress();
    ui->levelProgressDisplay->SetLabel(title, colour);
  }
  if (ui->inGameNotificationLabel) {
    ui->inGameNotificationLabel->SetLabel(notice, colour);
    ui->inGameNotificationLabel->Show(false);
  }
  showingProgress = true;
}

// Makes the ball playable and announces the level, but starts no run: gameState is left alone
// until the ball's start event arrives. Enter and RestartRun both come through here, and clearing
// sphereStarted holds back Update's help handling until the ball moves again.
void StateGame::StartLevel() {
  IdleLoggerManager::SetActive(true, IdleSource());
  sphereStarted = false;
  Gameplay* hub = gameplay();
  if (hub) {
    hub->Activate();
    hub->SetInteractable(true);
  }
  GameEvents::Fire_OnLevelStart(gameType);
}

// Covers more than ShowPlayInterface puts up, such as the skip button, the ticket and coin
// displays and the no-spheres screen, so leaving the state clears those too whatever brought them
// up.
void StateGame::HidePlayInterface() {
  Gameplay* hub = gameplay();
  if (UI* ui = Interface(*shared)) {
    HideItem(ui->buttonGamePause, false);
    HideItem(ui->buttonGameSpheres, false);
    HideItem(ui->ingameTickets, false);
    HideItem(ui->levelProgressDisplay, false);
    HideItem(ui->levelCoinsDisplay, false);
    HideItem(ui->buttonSkip, false);
    HideItem(ui->screenNoSpheres, true);
  }
  if (hub) {
    EnableCamera(hub->cameraVantusphereUITransition, false);
    EnableCamera(hub->cameraVantusphereUIFinal, false);
  }
}

void StateGame::Exit() {
  // The listeners go off first, so that the clean-up below does not call back into a state that is
  // leaving. gameState is not touched here.
  SetActiveListeners(false);
  if (Economy* held = economy()) held->Save();
  NoNetManager::SetCurrentLevel(nullptr);
  checkpoints->ClearSpawnpointSpheres();
  HidePlayInterface();
  StateGameBase::Exit();
}

void StateGame::Update() {
  StateGameBase::Update();
  const Level* level = currentLevel.Get();
  const Gameplay* hub = gameplay();
  const VantuTarget* ball = hub ? hub->mainVantuTarget.Get() : nullptr;
  UI* ui = Interface(*shared);
  // Comes before the check for level and ball, so the pause key needs just the interface and a
  // usable button. It ends in the finish helper's pause handler.
  if (ui && PauseKeyPressed() && PauseButtonUsable(*ui)) finish->GameUI_OnPause();
  if (!level || !ball || !ui) return;
  const engine::Vector3 position = ball->GetTransform()->GetPosition();
  if (showingProgress && gameState != GameState::runFinished && ui->levelProgressDisplay) {
    ui->levelProgressDisplay->SetProgress(level->GetStartToFinishProgress(position));
  }
  ScreenGameplayHelp* help = ui->screenGameplayHelp.Get();
  if (help && help->isVisible && !help->doHide && sphereStarted) {
    const engine::Vector3 away = position - startSpawnPoint.position;
    // Squared distances are compared to spare the square root: a ball 3 units away along x and 4
    // along z gives 25, to be held against limits that are squared as well.
    const float squared = glm::dot(away, away);
    if (squared > HELP_LABEL_HIDE_SQR_DISTANCE) help->ShowLabel(false);
    // Once doHide is set the condition above fails, so this block runs no more for that showing of
    // the help.
    if (squared > HELP_HIDE_SQR_DISTANCE) help->doHide = true;
  }
  const CampaignHooks& hooks = CampaignHooks::Get();
  if (hooks.updateStationPopups) hooks.updateStationPopups(*this);
}

void StateGame::SetActiveListeners(bool active) {
  // Read before the base call, which may change it. Switching on twice then adds no second set of
  // subscriptions, and switching off is left wholly to the base, which drops what ListenTo
  // recorded.
  const bool wasActive = ListenersActive();
  StateGameBase::SetActiveListeners(active);
  if (!active || wasActive) return;
  lives->SetActiveListeners(true);
  checkpoints->SetActiveListeners(true);
  finish->SetActiveListeners(true);
  // A hub or ad controller that is absent at this moment is passed over, and is looked for again
  // only when the listeners are switched off and on.
  if (Gameplay* hub = gameplay()) {
    ListenTo(hub, hub->OnSphereStart, [this] { Gameplay_OnSphereStart(); });
  }
  if (AdController* ads = AdController::Instance()) {
    ListenTo(ads, ads->RewardedResultEvent,
             [this](const AdViewInfo& info) { OnRewardedAdResult(info); });
  }
  ListenTo(EnvironmentPortal::OnEnvironmentChanged(),
           [this](EnvironmentPortal* portal) { EnvironmentPortal_OnEnvironmentChanged(portal); });
  ListenTo(EnvironmentPortal::OnEnvironmentChangedBack(), [this](EnvironmentPortal* portal) {
    EnvironmentPortal_OnEnvironmentChangedBack(portal);
  });
  const CampaignHooks& hooks = CampaignHooks::Get();
  if (hooks.setActiveStationListeners) hooks.setActiveStationListeners(*this, true);
}

void StateGame::Quit() {
  StateGameBase::Quit();
  gameState = GameState::preparing;
  // The session is finished before either way to the menu: at once when there is no interface,
  // otherwise from the transition screen's callback.
  if (Economy* held = economy()) held->FinishSession();
  UI* ui = Interface(*shared);
  if (!ui) {
    stateMachine.ChangeState<StateMenu>();
    return;
  }
  ui->ShowTransitionScreen(
      QUIT_TRANSITION_SECONDS, [this] { stateMachine.ChangeState<StateMenu>(); }, false);
}

void StateGame::PauseContinue(bool state) {
  StateGameBase::PauseContinue(state);
  if (Level* level = currentLevel.Get()) level->Pause(state);
  // The idle logger takes the opposite value: pausing passes true to the level and false to the
  // logger, and continuing does the reverse.
  IdleLoggerManager::SetActive(!state, IdleSource());
}

void StateGame::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
  checkpoints->Gameplay_OnSpawnpointReached(collider);
}

void StateGame::OnInterstitialAdResult(const AdViewInfo& info) {
  // A closed interstitial switches the idle logger back on before the base handles the result;
  // other results go straight to the base.
  if (AdController::InterstitialAdResultClosed(info.result)) {
    IdleLoggerManager::SetActive(true, IdleSource());
  }
  StateGameBase::OnInterstitialAdResult(info);
}

void StateGame::SessionManager_OnApplicationEnteredBackground(GameSessionStatus status) {
  CampaignBackground::EnteredBackground(*this, status);
}

void StateGame::SessionManager_OnApplicationResumed(GameSessionStatus status) {
  CampaignBackground::Resumed(*this, status);
}

void StateGame::Gameplay_OnSphereStart() {
  sphereStarted = true;
  if (shared->soundController) shared->soundController->OnSphereStartMoving();
  if (Gameplay* hub = gameplay()) hub->SetCameraMode(CameraOperatorMode::game);
  // A suspended run becomes runInProgress here, so the next test fails and it continues without a
  // new start. From runNotStarted this block is skipped and StartRun is called; with the run
  // already in progress neither happens, and the event just affects sound and camera.
  if (gameState == GameState::runSuspended) {
    gameState = GameState::runInProgress;
    if (Economy* held = economy()) held->PauseRun(false, nullptr);
  }
  if (gameState != GameState::runInProgress) StartRun();
}

void StateGame::StartRun() {
  Economy* held = economy();
  const Level* level = currentLevel.Get();
  // Without an economy or a level nothing is marked as started, so a later start event can try
  // again.
  if (!held || !level || startingRun) return;
  // One start per first touch: a second touch before the timer runs must not restart it.
  startingRun = true;
  // gameState stays as it is until the economy calls back; startingRun covers the time in between,
  // and StartRunContinue clears it.
  held->StartRun(CollectablesByType(*level), [this] { StartRunContinue(); });
}

void StateGame::StartRunContinue() {
  startingRun = false;
  const CampaignHooks& hooks = CampaignHooks::Get();
  if (hooks.startGhostPlayback) hooks.startGhostPlayback(*this);
  if (shared->soundController) shared->soundController->OnSphereStartMoving();
  gameState = GameState::runInProgress;
  // Enter set the logger's checkpoint to -1 and Reset sets it to 0; from here it carries the run's
  // real number, which on a resumed level may be higher.
  IdleLoggerManager::SetCheckpoint(currentSpawnpointNumber);
  const Economy* held = economy();
  engine::Log::Info("Run started on level " +
                    std::to_string(held ? held->GetSessionLevelID() : -1));
}

void StateGame::OnRewardedAdResult(const AdViewInfo& info) {
  // Builds the success action for one station placement. The placement is captured by value
  // because the action outlives this call's parameter, and the hook is looked up when the reward
  // is granted, so one set in the meantime is used.
  const auto station = [this](AdPlacement placement) {
    return [this, placement] {
      const CampaignHooks& hooks = CampaignHooks::Get();
      if (hooks.onStationRewarded) hooks.onStationRewarded(*this, placement);
    };
  };
  // Each row joins a placement to the flag that says its reward is awaited and to the action that
  // grants it. The flags go in by address, so a new rewarded placement needs a flag that lives as
  // long as the state or its helpers, and a row here.
  RewardedHandshake(*shared, currentAdPlacement)
      .Result(info, GameSessionStatus::LevelPlay,
              {{AdPlacement::lvl_fail_RV, &lives->waitingForRefillBalls,
                [this] { lives->OnRewardedSuccess_RefillBalls(); }},
               {AdPlacement::skip_RV, &checkpoints->waitingForLeapForward,
                [this] { checkpoints->OnRewardedSuccess_SkipForward(); }},
               {AdPlacement::GoldPot, &waitingForGoldPot, station(AdPlacement::GoldPot)},
               {AdPlacement::InGameSlotMachine, &waitingForSlotMachine,
                station(AdPlacement::InGameSlotMachine)},
               {AdPlacement::SeasonItemsPack, &waitingForSeasonItemsPack,
                station(AdPlacement::SeasonItemsPack)},
               {AdPlacement::RoadTripItemsPack, &waitingForRoadTripItemsPack,
                station(AdPlacement::RoadTripItemsPack)}});
}

// Going through a portal selects environmentID1 and coming back selects environmentID0: with ids 2
// and 5 in that order, the way forward selects 5 and the way back 2.
void StateGame::EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* portal) {
  if (!portal) return;
  if (shared->soundController) shared->soundController->OnEnvironmentPortal();
  if (Economy* held = economy()) held->SelectEnvironment(portal->environmentID1, true);
}

void StateGame::EnvironmentPortal_OnEnvironmentChangedBack(EnvironmentPortal* portal) {
  if (!portal) return;
  if (shared->soundController) shared->soundController->OnEnvironmentPortal();
  if (Economy* held = economy()) held->SelectEnvironment(portal->environmentID0, true);
}

// Puts the level and the run's counters back to the beginning while the state stays current. It
// leaves the hub deactivated and the ball not interactable, so play goes on only after StartLevel,
// which RestartRun calls next.
void StateGame::Reset() {
  gameState = GameState::runNotStarted;
  // Cleared in case a reset comes while the economy's start callback is still awaited; left set,
  // it would make StartRun turn down the next start event.
  startingRun = false;
  Level* level = currentLevel.Get();
  shared->SetCurrentLevel(level);
  IdleLoggerManager::SetCheckpoint(0);
  currentSpawnpointNumber = 0;
  currentSpawnpointDeaths = 0;
  lives->userUsedUIRespawnButton = false;
  runCollectedCoins = 0;
  runCollectedKeys = 0;

  if (Economy* held = economy()) held->ResetRun();
  LevelManager* window = levelManager();
  if (window) {
    window->ResetLevels(false);
    window->StartLevels();
  }
  lives->CheckLives();
  checkpoints->ResetSpawnpointSpheres();

  Gameplay* hub = gameplay();
  if (hub) {
    hub->ActivateCamera(true);
    hub->Deactivate();
    hub->SetInteractable(false);
    // The spawn point goes back to the level's start before Respawn below, otherwise the ball
    // would return to the last checkpoint reached.
    if (level) hub->SetSpawnPoint(level->GetStartSpawnPoint(engine::Space::World));
    if (VisualSphereGameController* view = hub->GetVisualSphereGameController()) {
      view->StopAnimations();
    }
    hub->Respawn(RESPAWN_CAMERA_OFFSET);
  }
  if (UI* ui = Interface(*shared)) {
    if (ui->levelProgressDisplay) ui->levelProgressDisplay->SetProgress(0);
    if (ui->levelCoinsDisplay) ui->levelCoinsDisplay->SetValue(0);
  }
  checkpoints->CancelSkipBlock();
  checkpoints->RefreshSkipForwardButton(false);
  const CampaignHooks& hooks = CampaignHooks::Get();
  if (hooks.activateStations) hooks.activateStations(*this, false);
  if (window) window->SetEnvironmentPortalsShowOffMode(false);
  // With the resume data gone, a later Enter no longer brings back the checkpoint and the
  // collected items of the run that was dropped.
  shared->ResetResumeGameData();
}

void StateGame::RestartRun() {
  // Saved before Reset sets the current number to 0: a restart from checkpoint 4 leaves 4 here and
  // 0 there.
  restartSpawnpointNumber = currentSpawnpointNumber;
  Reset();
  StartLevel();
}

// The function itself is handed over, not its result, so the values are read when the report asks
// for them.
void StateGame::Register() { RunReport::Add("campaign", CampaignReport); }

}  // namespace game
