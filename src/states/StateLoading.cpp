/*
 * Runs start-up as a table of steps driven from Update. The flag currentLoaded is the gate: Update
 * closes it, calls the step at currentIndex, and does not start another until OnResourceLoaded
 * opens it again. Quick steps open it themselves before returning, while waiting steps leave that
 * to a callback or to an event registered through WaitFor, and WatchTheWait times them meanwhile.
 * Later steps use what earlier ones stored in this state and in the shared context, so the order
 * of the table matters. After the last report, OnLoadingFinished prepares the environment and
 * changes to the menu.
 */
#include "src/states/StateLoading.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/Economy.h"
#include "src/economy/OfflineEarningsController.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/Environment.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/ILoadable.h"
#include "src/foundation/MediatorManager.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartTargets.h"
#include "src/foundation/StateMachine.h"
#include "src/foundation/Utils.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/services/AndroidPerformanceTunerManager.h"
#include "src/services/HalvaneController.h"
#include "src/states/MediatorLoadWithConsent.h"
#include "src/states/StateMenu.h"
#include "src/ui/RewardedAdButton.h"

namespace game {
namespace {

constexpr const char* TAG = "[StateLoading] ";

std::string Frame() { return "frame " + std::to_string(engine::Time::FrameCount()); }

void Info(const std::string& text) { engine::Log::Info(TAG + text); }

// Runs a hook of a controller, or says that it does not exist yet.
template <class Hook, class... Args>
void Call(const Hook& hook, const char* missing, Args&&... args) {
  if (hook) {
    hook(std::forward<Args>(args)...);
  } else {
    Info(missing);
  }
}

}  // namespace

StateLoading::StateLoading(StateMachine& machine, SharedData* sharedData)
    : StateLoading(machine, sharedData, LoadingHooks::Game()) {}

StateLoading::StateLoading(StateMachine& machine, SharedData* sharedData, LoadingHooks stepHooks)
    : BaseState(machine, sharedData), hooks(std::move(stepHooks)) {}

StateLoading::~StateLoading() {
  // A subscription still open must go, as the resource may outlive this state. For an engine
  // object the Ref is asked first: if it has become null, the raw pointer dangles and must not be
  // used.
  if (currentResource && currentResourceToken.Valid() &&
      (!currentResourceIsObject || currentResourceObject)) {
    currentResource->RemoveOnLoaded(currentResourceToken);
  }
}

void StateLoading::Enter() {
  BaseState::Enter();
  currentIndex = 0;
  // The gate starts open, so the first Update runs step 0 at once.
  currentLoaded = true;
  // Steps read UserPrefs flags such as isNewInstall and isNewVersion, so the store is opened
  // before the first of them runs.
  UserPrefs::Init();
  // The position in this list is also the index into STEP_NAMES and lodingTypes, so the three must
  // be changed together. LoadEconomy has to stay ahead of LoadNextFrameAfterConsent and
  // LoadVisualSphere, which use the economy without a null check.
  loaders = {&StateLoading::LoadGenerics,
             &StateLoading::LoadSocial,
             &StateLoading::LoadEconomy,
             &StateLoading::LoadOfflineEarnings,
             &StateLoading::LoadConsent,
             &StateLoading::LoadNextFrameAfterConsent,
             &StateLoading::LoadUI,
             &StateLoading::LoadGameplay,
             &StateLoading::LoadGameRecording,
             &StateLoading::LoadSounds,
             &StateLoading::LoadLevels,
             &StateLoading::LoadVisualSphere};
}

void StateLoading::Exit() { BaseState::Exit(); }

void StateLoading::Update() {
  BaseState::Update();
  if (finished) return;
  if (!currentLoaded) {
    WatchTheWait();
    return;
  }
  // Reached when the twelfth step has reported. That step reports during its own frame, so the
  // finish sequence falls in a later Update.
  if (currentIndex >= STEP_COUNT) {
    sendStopLoadingGroupToAPT();
    OnLoadingFinished();
    return;
  }
  const int index = currentIndex;
  // Index 0 gives 1/12, about 0.083, and index 11 gives 1.0 before the last step has run. A value
  // of 1 therefore does not yet mean that loading is over.
  UpdateLoadingBar(static_cast<float>(index + 1) / STEP_COUNT);
  // Closed before the step is called, because quick steps set it to true inside that call.
  // Clearing it afterwards would erase their report and leave the sequence waiting.
  currentLoaded = false;
  sendLoadingProgressToAPT(index);
  stepStartedAt = engine::Time::UnscaledTime();
  waitingFor.clear();
  timeOutHandled = false;
  stepFrames.push_back(engine::Time::FrameCount());
  Info(Frame() + ": step " + std::to_string(index + 1) + " " + std::string(STEP_NAMES[index]));
  (this->*loaders[index])();
  // From here currentIndex names the next step, so the code that watches a wait finds the running
  // step through the size of stepFrames instead.
  ++currentIndex;
}

std::optional<std::string_view> StateLoading::WaitingStep() const {
  // Update adds one entry to stepFrames per started step. With five entries and no report yet, the
  // answer is STEP_NAMES[4], "LoadConsent".
  if (currentLoaded || stepFrames.empty()) return std::nullopt;
  return STEP_NAMES[stepFrames.size() - 1];
}

void StateLoading::OnResourceLoaded() {
  currentLoaded = true;
  // Steps without a subscribed resource skip this part. For the others the fields are cleared so
  // that a later step's test of currentResource tells about its own resource and not an old one.
  if (currentResource) {
    if (!currentResourceIsObject || currentResourceObject) {
      currentResource->RemoveOnLoaded(currentResourceToken);
    }
    currentResource = nullptr;
    currentResourceToken = {};
    currentResourceObject = nullptr;
    currentResourceIsObject = false;
  }
}

void StateLoading::OnLevelsLoaded() { OnResourceLoaded(); }

std::function<void()> StateLoading::Callback(void (StateLoading::*method)()) {
  // The callback holds a weak pointer to lifetime and tests it before using the raw `this`. As
  // lifetime is the last member declared, it is destroyed first, so the callback is already
  // disarmed while the other members go.
  std::weak_ptr<int> alive = lifetime;
  return [this, alive, method] {
    if (!alive.expired()) (this->*method)();
  };
}

void StateLoading::WaitFor(ILoadable& resource, std::string what) {
  currentResource = &resource;
  // A resource that is an engine object is also tracked by a Ref. One that is not has just the raw
  // pointer, so it must stay alive until it reports or this state is destroyed.
  auto* object = dynamic_cast<engine::Object*>(&resource);
  currentResourceObject = object;
  currentResourceIsObject = object != nullptr;
  waitingFor = std::move(what);
  currentResourceToken = resource.AddOnLoaded(Callback(&StateLoading::OnResourceLoaded));
}

void StateLoading::WatchTheWait() {
  if (timeOutHandled || stepFrames.empty()) return;
  const std::string_view step = STEP_NAMES[stepFrames.size() - 1];
  // Once the consent mediator runs, its finish is a fixed half second away.
  const bool consent = step == "LoadConsent";
  if (consent && consentMediatorCreated) return;
  // Unscaled time keeps the limit in real seconds whatever the game's time scale is.
  if (engine::Time::UnscaledTime() - stepStartedAt < waitTimeoutSeconds) return;
  timeOutHandled = true;
  const std::string seconds = engine::Text::ToString(waitTimeoutSeconds);
  if (consent) {
    engine::Log::Error(TAG + std::string(step) + ": the publisher's SDK did not report ready in " +
                       seconds + " s; going on without it");
    CreateConsentMediator();
    return;
  }
  engine::Log::Error(TAG + std::string(step) + " has waited " + seconds + " s for " + waitingFor +
                     "; still waiting");
}

void StateLoading::UpdateLoadingBar(float progress) {
  // Values are recorded even when nobody listens, so RaisedProgress shows the whole run.
  raisedProgress.push_back(progress);
  if (OnLoadProgressUpdate.HasListeners()) OnLoadProgressUpdate.Raise(progress);
}

void StateLoading::sendLoadingProgressToAPT(int index) {
  AndroidPerformanceTunerManager* recorder = AndroidPerformanceTunerManager::Instance();
  const engine::LoadingState state =
      UserPrefs::isNewInstall ? engine::LoadingState::FirstRun : engine::LoadingState::ColdStart;
  const engine::LoadingSource source = engine::LoadingSource::DeviceStorage;
  // An index of -1 means that nothing is being recorded, so the group is opened first. Later calls
  // end the previous step's event instead, which makes an event last from just before its step
  // runs until the next step starts, waiting included.
  if (lastLoadingIndex == -1) {
    APTLoadingGroupHandle = recorder->StartRecordingLoadingGroup(state, source);
  } else {
    recorder->StopRecordingLoadingEvent(tempAPTLoadingHandle);
  }
  AndroidPerformanceTunerManager::Annotation annotation;
  annotation.loadingType = lodingTypes[static_cast<size_t>(index)];
  tempAPTLoadingHandle = recorder->StartRecordingLoadingEvent(state, source, annotation);
  lastLoadingIndex = index;
}

// The last step's event ends with the sequence: every recording started is stopped once.
void StateLoading::sendStopLoadingGroupToAPT() {
  AndroidPerformanceTunerManager* recorder = AndroidPerformanceTunerManager::Instance();
  if (lastLoadingIndex != -1) recorder->StopRecordingLoadingEvent(tempAPTLoadingHandle);
  recorder->StopRecordingLoadingGroup(APTLoadingGroupHandle);
}

void StateLoading::LoadGenerics() {
  ResourceHandler::LoadSessionManager();
  shared->mediatorManager = MediatorManager::Create();
  OnResourceLoaded();
}

// Nothing is loaded here, but the step keeps its slot in the tables and its share of the progress.
void StateLoading::LoadSocial() { OnResourceLoaded(); }

void StateLoading::LoadEconomy() {
  economy = std::make_unique<Economy>();
  // The rewarded-ad buttons follow this economy's skip tickets from its first load on.
  RewardedAdButton::FollowEconomy(*economy);
  economy->Init();
  shared->economy = economy.get();
  if (UserPrefs::isNewVersion) {
    const int previous = Utils::ConvertVersionToInt(UserPrefs::previousAppVersion);
    // The upper limit is inclusive: a player coming from 1.1.8 itself is reset. A previous version
    // that converts to less than 1 leaves the inventory alone.
    if (previous >= 1 && previous <= Utils::ConvertVersionToInt(LAST_VERSION_WITH_OLD_INVENTORY)) {
      economy->ResetUserSpheres();
      economy->ResetUserCoins();
    }
  }
  economy->TryFixLastUnlockedLevel();
  economy->SetPlayerName(GameCommon::CheckPlayerName(economy->GetPlayerName()));
  Call(hooks.createMissionsManager, "LoadEconomy: no missions manager yet", *shared);
  OnResourceLoaded();
}

void StateLoading::LoadOfflineEarnings() {
  shared->offlineEarningsController = OfflineEarningsController::Create();
  OnResourceLoaded();
}

void StateLoading::LoadConsent() {
  // Cleared before Init, so the first ready notice is the one that creates the mediator.
  consentMediatorCreated = false;
  waitingFor = "the publisher's SDK to report ready";
  shared->halvaneController = HalvaneController::instance();
  if (!shared->halvaneController) {
    engine::Log::Warning("HalvaneController.instance is null");
    CreateConsentMediator();
    return;
  }
  shared->halvaneController->Init(Callback(&StateLoading::OnPublisherReady));
}

void StateLoading::OnPublisherReady() {
  if (consentMediatorCreated) {
    Info("the publisher's SDK reported ready after the consent step went on without it");
    return;
  }
  CreateConsentMediator();
}

void StateLoading::CreateConsentMediator() {
  // Reached from the ready notice, the time-out or a null controller. The flag makes
  // OnPublisherReady ignore a late notice and stops WatchTheWait from timing the step further.
  consentMediatorCreated = true;
  waitingFor = "the consent mediator to finish";
  MediatorLoadWithConsent::Create(*shared, Callback(&StateLoading::OnResourceLoaded), hooks);
}

void StateLoading::LoadNextFrameAfterConsent() {
  ResourceHandler::LoadLocalization();
  economy->AquireSphere(VantuSphereModels::RingsMaster, 0);
  // Applied on each start until a level above 1 is unlocked.
  if (economy->GetLastUnlockedLevel() <= 1) {
    economy->SetTournamentPosition(NEW_PLAYER_TOURNAMENT_POSITION);
  }
  economy->AquireSphere(VantuSphereModels::RoadTrip, 0);
  Call(hooks.createPerformanceTuner,
       "LoadNextFrameAfterConsent: no performance-tuning recorder yet");
  Call(hooks.createRemoteConfig, "LoadNextFrameAfterConsent: no remote-configuration adapter yet");
  OnResourceLoaded();
}

void StateLoading::LoadUI() {
  if (!hooks.loadUI) {
    Info("LoadUI: no interface registry yet");
    OnResourceLoaded();
    return;
  }
  hooks.loadUI(*shared, [this](ILoadable& registry) {
    WaitFor(registry, "the interface registry's loaded event");
  });
  // Null here means that nothing is left to wait for, so the step reports itself; without this the
  // sequence would stop at this step.
  if (!currentResource) OnResourceLoaded();
}

void StateLoading::LoadGameplay() {
  if (!hooks.loadGameplay) {
    Info("LoadGameplay: no gameplay hub yet");
    OnResourceLoaded();
    return;
  }
  hooks.loadGameplay(*shared,
                     [this](ILoadable& hub) { WaitFor(hub, "the gameplay hub's loaded event"); });
  if (!currentResource) OnResourceLoaded();
}

void StateLoading::LoadGameRecording() {
  Call(hooks.loadGameRecording, "LoadGameRecording: no ghost recorder or player yet", *shared);
  OnResourceLoaded();
}

void StateLoading::LoadSounds() {
  Call(hooks.loadSounds, "LoadSounds: no sound controller yet", *shared);
  OnResourceLoaded();
}

void StateLoading::LoadLevels() {
  if (!hooks.loadLevels) {
    Info("LoadLevels: no level window yet");
    OnResourceLoaded();
    return;
  }
  waitingFor = "the level window's loaded callback";
  // This wait uses a plain callback and no ILoadable, so currentResource stays null and the report
  // just opens the gate.
  hooks.loadLevels(*shared, Callback(&StateLoading::OnLevelsLoaded));
}

void StateLoading::LoadVisualSphere() {
  sphereManager = std::make_unique<SphereManager>();
  sphereManager->Init();
  shared->sphereManager = sphereManager.get();
  Economy* owner = economy.get();
  // The function passed along is the fallback: it selects the default sphere and returns that
  // sphere's model, so the economy's selection changes together with the view.
  VisualSphereView* view =
      sphereManager->GetStartupSphereView(owner->GetCurrentUserSphere().GetModel(), [owner] {
        owner->SelectDefaultSphere();
        return owner->GetCurrentUserSphere().GetModel();
      });
  shared->SetCurrentSphereView(view);
  Call(hooks.prepareSoundsForSphere, "LoadVisualSphere: no sound controller to prepare yet",
       *shared);
  OnResourceLoaded();
}

void StateLoading::OnLoadingFinished() {
  // Set first, so further calls to Update return early and the sequence cannot run twice.
  finished = true;
  finishedFrame = engine::Time::FrameCount();
  Info(Frame() + ": loading finished");
  Call(hooks.initHaptics, "OnLoadingFinished: no haptics yet");
  Call(hooks.loadDeveloperTools, "OnLoadingFinished: no developer tools yet", *shared,
       stateMachine);
  UserPrefs::Save();

  int environmentID = economy->GetSelectedEnvironment();
  if (!ResourceHandler::LoadEnvironment(environmentID)) {
    engine::Log::Error("no environment found for id: " + std::to_string(environmentID));
    // The fallback is stored as the player's selection and read back, so the hook below receives
    // the default's id and not the one that failed.
    economy->SelectDefaultEnvironment();
    environmentID = economy->GetSelectedEnvironment();
  }
  Call(hooks.setUpEnvironment, "OnLoadingFinished: no environment setter yet", *shared,
       environmentID);

  // The statements below still use this state's members, and the shared context holds raw pointers
  // to the economy and sphere manager owned here. The machine must therefore keep this state alive
  // after the change.
  stateMachine.ChangeState<StateMenu>();
  Call(hooks.startGameplayMusic, "OnLoadingFinished: no gameplay music yet", *shared);
  engine::Resources::UnloadUnusedAssets();
  UpdateLoadingBar(FINISHED_PROGRESS);
  StartTargets::TakeOver(*shared);
}

}  // namespace game
