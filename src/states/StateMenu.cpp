/*
 * Puts the ball in front of the current level, shows the home screen and leads from there into
 * play, the worlds browser and the flows supplied as hooks. Enter makes the level current, sets up
 * world and ball, binds the listeners, and then uses the previous state and any pending launch
 * link to choose popups, interstitials and the banner. StepAside undoes the visible part and the
 * bindings, with the listening flag telling whether there is something to undo. Cross-promotion is
 * a small timer of its own: CanShowCrossPromo starts it, Update lets it run out, and
 * DontShowCrossPromo cancels it. Unset hooks are skipped, so the menu also works without those
 * flows.
 */
#include "src/states/StateMenu.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/DeepLinkingHandler.h"
#include "src/economy/Economy.h"
#include "src/economy/NoNetManager.h"
#include "src/economy/SessionManager.h"
#include "src/economy/idle/IdleInterstitialManager.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/OrientedPoint.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StateMachine.h"
#include "src/foundation/TimeUtils.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/services/AdViewInfo.h"
#include "src/services/HalvaneController.h"
#include "src/services/HwCrossPromoInstance.h"
#include "src/services/sound/SoundController.h"
#include "src/services/sound/SphereSoundController.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/AnalyticsController.h"
#include "src/services/upper/FirebaseRemoteConfigAdapter.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/states/StateGame.h"
#include "src/states/StateGameBase.h"
#include "src/states/StateLoading.h"
#include "src/ui/RewardedAdButton.h"
#include "src/ui/UI.h"

namespace game {

StateMenu::StateMenu(StateMachine& stateMachine, SharedData* shared, MenuHooks menuHooks)
    : BaseState(stateMachine, shared),
      ppKeyShowEnvTry("EnvTry"),
      ppKeyShowRVTicketOffer("rvtoffer"),
      ppKeyRateUs("rateusshown"),
      ppKeyRoadTripDetailsLastOpened("rtlo"),
      ppKeySeasonDetailsLastOpened("sdlo"),
      ppKeyMissionsCompleteLevel("miscompllvl"),
      ppKeySocialShownCount("socshlvl"),
      hooks(std::move(menuHooks)) {}

// The static events outlive the machine: nothing may call into a destroyed menu.
StateMenu::~StateMenu() {
  if (listening) AddOrRemoveListeners(false);
  unloadAssetsCall.Kill();
}

Gameplay* StateMenu::gameplay() const { return shared ? shared->gameplay : nullptr; }

VisualSphereView* StateMenu::currentSphereView() const {
  return shared ? shared->currentSphereView : nullptr;
}

int32_t StateMenu::LastUnlockedLevel() const {
  // Level 1 stands in when there is no economy, so logging and the environment portals still get a
  // usable number.
  return shared && shared->economy ? shared->economy->GetLastUnlockedLevel() : 1;
}

GameAnalyticsController* StateMenu::analytics() const {
  // The controller in the shared context has priority; the global instance is used when none is
  // set there.
  if (shared && shared->gameAnalyticsController) return shared->gameAnalyticsController;
  return GameAnalyticsController::Instance();
}

// ---- Where the menu was entered from

bool StateMenu::PreviousIs(const char* className) const {
  const IState* previous = stateMachine.PreviousState();
  // Compares class names, so a state is matched by its exact name and a subclass with another name
  // does not count. Without a previous state the answer is false.
  return previous && StateMachine::ClassName(*previous) == className;
}

bool StateMenu::CameFromPlay() const {
  // The cast accepts any state derived from StateGameBase, unlike the exact name match of
  // PreviousIs.
  return dynamic_cast<const StateGameBase*>(stateMachine.PreviousState()) != nullptr;
}

// The garage and the worlds browser are named, not typed: the menu must not depend on the
// flows it leads to, and a machine without them simply never reports them.
bool StateMenu::CameFromGarage() const {
  return PreviousIs("StateBallsProgression") || PreviousIs("StateBallsCollection");
}

bool StateMenu::CameFromShopScreen() const { return CameFromGarage() || PreviousIs("StateWorlds"); }

bool StateMenu::CameFromLoading() const {
  return dynamic_cast<const StateLoading*>(stateMachine.PreviousState()) != nullptr;
}

// Lets Enter leave out the level-finish interstitial after a race, even if the race state also
// counts as play.
bool StateMenu::CameFromRaces() const { return PreviousIs("StateGameRaces"); }

// ---- Entry, exit, frame

void StateMenu::Enter() {
  BaseState::Enter();
  Level* level = shared && shared->levelManager ? shared->levelManager->currentLevel() : nullptr;
  // Without a level the entry ends before any listener is bound or anything is shown, so there is
  // nothing of this visit for StepAside to take down.
  if (!level) {
    engine::Log::Info(std::string(TAG) +
                      "Enter: no window of levels to stand in front of; the run's start target "
                      "has the scene");
    return;
  }
  Economy* economy = shared->economy;
  // Fresh remote values for this visit.
  if (FirebaseRemoteConfigAdapter* remote = FirebaseRemoteConfigAdapter::Instance()) {
    remote->UpdateLocalConfig();
  }
  GameAnalyticsController::SetCustomDimension01(CustomDimension01::none);
  // Nothing asked for yet: every rewarded wait starts cleared.
  canShowBannerOnEnter = true;
  // The flag is shared by the rewarded-ad buttons, so it is brought up to date before
  // ShowRewardedButton runs further down.
  RewardedAdButton::rewardedAdTicketAvailable = economy && economy->GetRVTickets() > 0;
  waitingForRewardedCoins = false;
  waitingForRewardedRVTicket = false;
  waitingForEnvironmentTry = false;
  waitingForSpinAgain = false;
  waitingForRacesNoTickets = false;
  waitingForShopCoins = false;
  waitingForShopRVTicket = false;
  waitingForOfferRVTicket = false;
  GameConfig::NOTHANKSDELAY = NO_THANKS_DELAY;
  if (CameFromGarage()) visitedGarage = true;
  shared->isWOFgame = false;
  // Cancels a countdown that may still be running; the popup chain or the code that replaces it
  // starts a new one for this visit.
  DontShowCrossPromo();
  SessionManager::SetSessionStatus(GameSessionStatus::Menu);
  TimeUtils::SetTimeScale(1);
  SphereSoundController::pitchScale = 1;
  if (shared->soundController) shared->soundController->OnSphereStopMoving();
  // SetUpWorld, PlaceBallAndLevels and OnButtonStart read the level back from the shared context,
  // so it has to be stored before they are called.
  shared->SetCurrentLevel(level);
  SetUpWorld();
  PlaceBallAndLevels();
  // Developer multipass: straight into play, the home screen never shown.
  if (DeveloperFlags::Get().multipass) {
    OnButtonStart();
    return;
  }
  SetUpHomeScreen();
  AddOrRemoveListeners(true);
  UI* ui = shared->UI;
  if (CameFromLoading() && ui && ui->displayCoins && economy) {
    ui->displayCoins->SetValue(economy->GetCoins());
  }
  ShowRewardedButton();
  // A chain that is not built shows nothing, so the home screen is idle at once.
  if (!autoOpenTournaments && !shared->currentProMission) {
    if (hooks.runPopupChain) {
      hooks.runPopupChain(*this, [this] { CanShowCrossPromo(); });
    } else {
      CanShowCrossPromo();
    }
  }
  Call(hooks.showHomeFeatures);
  if (ui && ui->overlay) ui->overlay->Hide();
  // Killing the earlier call keeps quick returns to the menu from piling up several unloads.
  unloadAssetsCall.Kill();
  unloadAssetsCall = engine::Tweens::DelayedCall(
      UNLOAD_ASSETS_DELAY, [] { engine::Resources::UnloadUnusedAssets(); }, true);
  // A pending launch link wins over the interstitial of the return.
  DeepLinkingHandler* links = DeepLinkingHandler::instance();
  if (links && links->isDeepLinkActivated) {
    DeepLinkingHandler_OnDeepLinkActivated(links->deeplinkParam);
  } else if (!autoOpenTournaments) {
    // Play other than races leads to the level-finish placement, and the garage or worlds browser
    // to the back-home one. After loading, neither condition holds and no interstitial is tried.
    if (CameFromPlay() && !CameFromRaces())
      TryShowInterstitialAd(AdPlacement::Int_LevelFinish, false);
    if (CameFromShopScreen()) TryShowInterstitialAd(AdPlacement::Int_BackHome, false);
  }
  if (ui) ui->HideTransitionScreen(TRANSITION_FADE_OUT, {});
  // A return from the shop screens is not a new home-screen visit.
  if (!CameFromShopScreen()) {
    analytics()->LogHomeScreenAction(HomeScreenAction::Enter, LastUnlockedLevel());
  }
  ShowButtonEnvironmentsProgress();
  if (autoOpenTournaments) {
    Call(hooks.onRaces);
    // Cleared this late because the popup and interstitial decisions above still have to see it.
    // The banner flag goes too, so the banner is hidden over the races screen.
    autoOpenTournaments = false;
    canShowBannerOnEnter = false;
  }
  if (AdController* ads = AdController::Instance()) {
    // There are three outcomes: a cleared flag hides the banner, permission from the ad controller
    // shows it, and without that permission the banner is left as it is.
    if (!canShowBannerOnEnter) {
      ads->ShowBanner(false);
    } else if (ads->CanShowBanners()) {
      ads->ShowBanner(true);
    }
  }
}

void StateMenu::SetUpWorld() {
  // A trial environment survives a return from the garage or the worlds browser and ends on other
  // entries. With an id of 3, coming from the garage keeps 3 and the next line returns, while
  // coming from play sets -1 and the normal environment is put up below.
  if (!CameFromShopScreen() && shared->tryEnvironmentID > 0) shared->tryEnvironmentID = -1;
  if (shared->tryEnvironmentID >= 0) return;
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  const Level* level = shared->currentLevel.Get();
  if (!setter || !level) return;
  const int32_t own = level->environmentID;
  // A level with an environment of its own, id 1 or higher, overrides the player's choice. If the
  // level says 0 and the player selected 4, environment 4 is set up; without an economy the
  // level's 0 is passed on.
  setter->SetUpEnvironment(own >= 1          ? own
                           : shared->economy ? shared->economy->GetSelectedEnvironment()
                                             : own);
  Gameplay* hub = gameplay();
  const CameraOperator* camera = hub ? hub->GetCameraOperator() : nullptr;
  setter->RefreshSnow(hub ? hub->GetVantuTarget() : nullptr,
                      camera ? camera->theCamera.Get() : nullptr);
}

void StateMenu::PlaceBallAndLevels() {
  Level* level = shared->currentLevel.Get();
  Gameplay* hub = gameplay();
  if (hub && level) {
    VisualSphereGameController* controller = SphereManager::PrepareForGame(currentSphereView());
    // With no controller for the current view, the hub keeps the one it had.
    if (controller) hub->SetVisualSphereGameController(controller);
    hub->Deactivate();
    hub->SetInteractable(false);
    const engine::Transform* place = level->GetTransform();
    // The spawn point is asked for in the level's own space, so it is carried through the level's
    // local position and rotation before the hub gets it. Scale takes no part in this pose.
    const OrientedPoint levelPose(place->GetLocalPosition(), place->GetLocalRotation());
    hub->SetSpawnPoint(
        levelPose.TransformOrientedPoint(level->GetStartSpawnPoint(engine::Space::Self)));
    if (controller) controller->StopAnimations();
    // Comes after SetSpawnPoint, so the ball reappears at this level's start and not at the spawn
    // point of the last run.
    hub->Respawn(RESPAWN_CAMERA_OFFSET);
    hub->EnableCamera(true, hub->GetVantuTarget());
    hub->SetCameraMode(CameraOperatorMode::menu);
    hub->ActivateCamera(true);
  }
  LevelManager* levels = shared->levelManager;
  // Runs without a hub as well. The manager needs no null check, because Enter gets this far just
  // when the manager has supplied a current level.
  levels->ResetLevels(false);
  levels->StartLevels();
  levels->ActivateEnvironmentPortals(LastUnlockedLevel());
  levels->SetEnvironmentPortalsShowOffMode(false);
  levels->SetXmassActive(false);
}

void StateMenu::Exit() {
  StepAside();
  BaseState::Exit();
}

void StateMenu::StepAside() {
  // A second call finds listening already false and merely repeats the cross-promotion reset, so
  // stepping aside before Exit does no harm. The handlers are removed before the items are hidden,
  // which keeps hiding from calling back into the menu.
  if (listening) {
    AddOrRemoveListeners(false);
    HideHome();
  }
  DontShowCrossPromo();
}

// Everything the entry showed goes, so the next state starts on a bare screen.
void StateMenu::HideHome() {
  UI* ui = shared ? shared->UI : nullptr;
  if (!ui) return;
  if (ui->buttonStart) ui->buttonStart->Hide(false);
  if (ui->screenHome) ui->screenHome->Hide(false);
  if (ui->displayCoins) {
    // The balance is written before hiding, so the display does not keep an old amount for the
    // next time it is shown.
    if (shared->economy) ui->displayCoins->SetValue(shared->economy->GetCoins());
    ui->displayCoins->Hide(false);
  }
  if (ui->displayKeys) ui->displayKeys->Hide(false);
  ui->SetActiveDisplayRVTickets(false, -1, false);
  if (ui->levelsGroupDisplay) ui->levelsGroupDisplay->Hide(false);
  if (ui->buttonRewardedCoins) ui->buttonRewardedCoins->Hide(true);
  if (ui->buttonRewardedRVTickets) ui->buttonRewardedRVTickets->Hide(true);
  if (ui->screenGarageHelp) ui->screenGarageHelp->Hide(false);
  if (ui->buttonDebug) ui->buttonDebug->Hide(false);
}

void StateMenu::Update() {
  BaseState::Update();
  if (HwCrossPromoInstance::IsActive() || !canShowCrossPromo) return;
  // Time counts from the last successful CanShowCrossPromo, in real seconds. Once the promotion is
  // active, the early return above stops further work here.
  if (engine::Time::UnscaledTime() - canShowCrossPromoTime > CROSS_PROMO_DELAY) {
    HwCrossPromoInstance::SetActive(true);
  }
}

// ---- Start and the worlds button

void StateMenu::OnButtonStart() {
  Level* level = shared ? shared->currentLevel.Get() : nullptr;
  Economy* economy = shared ? shared->economy : nullptr;
  if (!level || !economy) return;
  // Any other status leaves the player on the home screen, with nothing logged and no level start
  // reported.
  if (economy->StartSession(level->id) != StartSessionStatus::SUCCESS) return;
  analytics()->LogHomeScreenAction(HomeScreenAction::Play, LastUnlockedLevel());
  if (shared->halvaneController) shared->halvaneController->NotifyLevelStarted(level->id, {});
  stateMachine.ChangeState<StateGame>();
}

void StateMenu::ScreenHome_OnEnvironments() {
  if (!hooks.changeToWorlds) return;
  hooks.changeToWorlds(stateMachine);
  // The log entry is written after the state change was requested, so this menu must still exist
  // when the hook returns.
  analytics()->LogHomeScreenAction(HomeScreenAction::TabWorlds, LastUnlockedLevel());
}

// ---- Ads

void StateMenu::TryShowInterstitialAd(AdPlacement placement, bool ignorePlayTime) {
  // With this flag set no interstitial is tried, and the recorded placement stays unchanged.
  if (AdController::debugYESADS) return;
  const IState* current = stateMachine.CurrentState();
  engine::Log::Info("TRY show interstitial ad @" +
                    (current ? StateMachine::ClassName(*current) : std::string("none")));
  // Stored before the availability check, so it holds the last placement tried, even if no ad was
  // shown for it.
  currentAdPlacement = placement;
  AdController* ads = AdController::Instance();
  if (!ads || !ads->CanShowInterstitial(placement, ignorePlayTime)) return;
  analytics()->LogInterstitialAd(placement, LastUnlockedLevel(), "");
  ads->ShowInterstitial(placement, ignorePlayTime);
  engine::Log::Info("StateMenu show interstitial ad");
}

void StateMenu::OnInterstitialAdResult(const AdViewInfo& info) {
  // Results that do not count as closed are ignored. On closing, the session status returns to
  // Menu and the environment progress button is refreshed.
  if (!AdController::InterstitialAdResultClosed(info.result)) return;
  SessionManager::SetSessionStatus(GameSessionStatus::Menu);
  ShowButtonEnvironmentsProgress();
}

// ---- Cross-promotion

void StateMenu::DontShowCrossPromo() {
  canShowCrossPromo = false;
  // The largest float makes the elapsed time in Update hugely negative, so the delay cannot run
  // out even if the flag were overlooked.
  canShowCrossPromoTime = std::numeric_limits<float>::max();
  if (HwCrossPromoInstance::IsActive()) HwCrossPromoInstance::SetActive(false);
  IdleInterstitialManager::SetActive(false, IdleInterstitialManager::Source::unknown);
}

void StateMenu::CanShowCrossPromo() {
  if (const UI* ui = shared ? shared->UI : nullptr) {
    const UIItem* windows[] = {ui->screenSettings.Get(),
                               ui->screenRateUs.Get(),
                               ui->screenOEConsent.Get(),
                               ui->screenOEReward.Get(),
                               ui->screenEnvironmentTry.Get(),
                               ui->screenStartRaces.Get(),
                               ui->screenStartRacesLeaderboard.Get(),
                               ui->screenShop.Get(),
                               ui->screenRVTicketOffer.Get(),
                               ui->screenSocialsJoin.Get()};
    for (const UIItem* window : windows) {
      // One visible window is enough to refuse. Nothing is queued, so cross-promotion has to wait
      // for a later call, for example after a resume or when the network lock ends.
      if (window && window->isVisible) return;
    }
  }
  canShowCrossPromo = true;
  // A repeated call starts the delay again from the present moment.
  canShowCrossPromoTime = engine::Time::UnscaledTime();
  IdleInterstitialManager::SetActive(true, IdleInterstitialManager::Source::IdleHome);
}

// ---- Listeners

void StateMenu::AddOrRemoveListeners(bool add) {
  // Removing first keeps a second entry without an exit from stacking the handlers.
  SessionManager::OnApplicationEnteredBackground().Remove(backgroundToken);
  SessionManager::OnApplicationResumed().Remove(resumedToken);
  NoNetManager::OnScreenLocked.Remove(lockedToken);
  NoNetManager::OnScreenUnlocked.Remove(unlockedToken);
  DeepLinkingHandler::OnDeepLinkActivated.Remove(deepLinkToken);
  // Removal goes through the controller that was bound, not the current instance, because the
  // tokens belong to that object's events. If it is gone, there is nothing to remove.
  if (AdController* bound = boundAds.Get()) {
    bound->InterstitialResultEvent.Remove(interstitialToken);
    bound->RewardedResultEvent.Remove(rewardedToken);
  }
  backgroundToken = resumedToken = lockedToken = unlockedToken = deepLinkToken = {};
  interstitialToken = rewardedToken = {};
  listening = add;
  if (!add) {
    // The remembered UI is unbound, as the one in the shared context may have changed since
    // binding. Both references are dropped so a second removal does nothing to the screens.
    UI* ui = boundUI.Get();
    boundUI = nullptr;
    boundAds = nullptr;
    if (ui && ui->buttonStart) ui->buttonStart->SetAction({});
    if (ui && ui->screenHome) ui->screenHome->ResetActions();
    // The hook's address serves as the listener's key, so it must be the same one that was given
    // to AddListener below.
    if (ui && ui->buttonRewardedCoins)
      ui->buttonRewardedCoins->RemoveListener(&hooks.onRewardedCoins);
    if (ui && ui->buttonRewardedRVTickets) {
      ui->buttonRewardedRVTickets->RemoveListener(&hooks.onRewardedRVTicket);
    }
    return;
  }
  backgroundToken = SessionManager::OnApplicationEnteredBackground().Add(
      [this](GameSessionStatus status) { SessionManager_OnApplicationEnteredBackground(status); });
  resumedToken = SessionManager::OnApplicationResumed().Add(
      [this](GameSessionStatus status) { SessionManager_OnApplicationResumed(status); });
  lockedToken = NoNetManager::OnScreenLocked.Add([this] { NoNetManager_OnScreenLocked(); });
  unlockedToken = NoNetManager::OnScreenUnlocked.Add([this] { NoNetManager_OnScreenUnlocked(); });
  deepLinkToken = DeepLinkingHandler::OnDeepLinkActivated.Add(
      [this](DeepLinkingHandler::Param param) { DeepLinkingHandler_OnDeepLinkActivated(param); });
  AdController* ads = AdController::Instance();
  boundAds = ads;
  if (ads) {
    interstitialToken = ads->InterstitialResultEvent.Add(
        [this](const AdViewInfo& info) { OnInterstitialAdResult(info); });
    // Subscribed just when the hook is set, as the handler calls it without testing it again.
    if (hooks.onRewardedAdResult) {
      rewardedToken = ads->RewardedResultEvent.Add(
          [this](const AdViewInfo& info) { hooks.onRewardedAdResult(*this, info); });
    }
  }
  UI* ui = shared ? shared->UI : nullptr;
  boundUI = ui;
  if (!ui) return;
  if (ui->buttonStart) ui->buttonStart->SetAction([this] { OnButtonStart(); });
  if (ui->screenHome) {
    // A flow not built yet leaves its button unbound.
    auto bind = [this](const MenuHooks::MenuCall& hook) -> std::function<void()> {
      if (!hook) return {};
      // The reference leads to a member of hooks and stays valid as long as this menu.
      // ResetActions drops these functions when the listeners are removed.
      return [this, &hook] { hook(*this); };
    };
    std::function<void()> worlds;
    // Goes through the menu's own method instead of bind, because this hook takes the state
    // machine and the visit must also be logged.
    if (hooks.changeToWorlds) worlds = [this] { ScreenHome_OnEnvironments(); };
    ui->screenHome->SetActions(bind(hooks.onRaces), bind(hooks.onGarage), std::move(worlds),
                               bind(hooks.onWheel), bind(hooks.onSettings), bind(hooks.onShop),
                               bind(hooks.onRollingOffer));
  }
  if (ui->buttonRewardedCoins && hooks.onRewardedCoins) {
    ui->buttonRewardedCoins->AddListener(&hooks.onRewardedCoins,
                                         [this] { hooks.onRewardedCoins(*this); });
  }
  if (ui->buttonRewardedRVTickets && hooks.onRewardedRVTicket) {
    ui->buttonRewardedRVTickets->AddListener(&hooks.onRewardedRVTicket,
                                             [this] { hooks.onRewardedRVTicket(*this); });
  }
}

void StateMenu::Call(const MenuHooks::MenuCall& hook) {
  if (hook) hook(*this);
}

// ---- Background, resume, no-network lock, launch link

void StateMenu::SessionManager_OnApplicationEnteredBackground(GameSessionStatus) {
  // The economy is written out on the way to the background, since the system may end the process
  // there without further notice.
  if (shared && shared->economy) shared->economy->Save();
}

void StateMenu::SessionManager_OnApplicationResumed(GameSessionStatus) {
  if (shared->analyticsController) shared->analyticsController->ResumedGame(LastUnlockedLevel());
  shared->AppActivated();
  // The road-trip windows are not built yet, so none of them can be showing.
  DontShowCrossPromo();
  // Cross-promotion stays cancelled while the reward is on screen. The hook must call the function
  // it is given, or the countdown does not start again from here.
  if (hooks.showOfflineEarningsReward) {
    hooks.showOfflineEarningsReward(*this, [this] { OnOfflineEarningsFinish(); });
  } else {
    OnOfflineEarningsFinish();
  }
}

void StateMenu::OnOfflineEarningsFinish() { CanShowCrossPromo(); }

void StateMenu::NoNetManager_OnScreenLocked() { DontShowCrossPromo(); }

// Restarts the full delay, and an open window can still refuse it.
void StateMenu::NoNetManager_OnScreenUnlocked() { CanShowCrossPromo(); }

void StateMenu::DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param param) {
  if (param == DeepLinkingHandler::Param::earthday) {
    Economy* economy = shared->economy;
    SphereManager* views = shared->sphereManager;
    if (economy && views) {
      // Owned already: the acquisition refuses and the selection still happens.
      economy->AquireSphere(VantuSphereModels::Earth, 0);
      economy->SelectSphere(VantuSphereModels::Earth);
      // The old view is handed back before the new one is requested, and the shared context is
      // then pointed at the new view so it does not keep the released one.
      if (VisualSphereView* old = currentSphereView()) views->ReleaseSphereView(old);
      VisualSphereView* view = views->GetSphereView(economy->GetSelectedSphere());
      if (view) {
        view->SetActive(true);
        view->SetFXActive(true);
      }
      shared->SetCurrentSphereView(view);
      Gameplay* hub = gameplay();
      VisualSphereGameController* controller = SphereManager::PrepareForGame(view);
      // The hub is given the controller of the new view, as the one it holds was set for the
      // sphere just replaced.
      if (hub && controller) hub->SetVisualSphereGameController(controller);
    }
  }
  // Runs for other parameters too. Without the reset, the next entry would find the link still
  // pending, handle it again and skip its interstitial.
  if (DeepLinkingHandler* links = DeepLinkingHandler::instance()) links->ResetDeepLinkActivation();
}

}  // namespace game
