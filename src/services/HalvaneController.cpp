/*
 * Starts the publisher service and relays its readiness, configuration values and level notices.
 * Init queues its callback, then either runs OnSdkReady at once or initializes the service and
 * lets its ready event get there. OnSdkReady updates the shared state, raises the game's event and
 * empties the queue. The state flags and the event live apart from the component, while the queue
 * belongs to it.
 */
#include "src/services/HalvaneController.h"

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "src/foundation/Single.h"

namespace game {

namespace {

// The prefix keeps overrides apart from other saved keys: "LevelGenerator" is stored as
// "debugLevelGenerator".
std::string DebugKey(const std::string& key) { return "debug" + key; }

}  // namespace

HalvaneController::Statics& HalvaneController::S() { return Single<Statics>::State(); }

HalvaneController* HalvaneController::instance() { return Single<HalvaneController>::Get(); }

void HalvaneController::Awake() { Single<HalvaneController>::Set(this); }

bool HalvaneController::IsReady() const {
  return engine::PlatformServices::Get().Publisher().IsReady();
}

void HalvaneController::Init(std::function<void()> onReady) {
  engine::PublisherService& publisher = engine::PlatformServices::Get().Publisher();
  S().initialized = true;
  // Queued before the readiness check below, because OnSdkReady only calls what is already in the
  // list.
  if (onReady) waiting.push_back(std::move(onReady));
  // Repeated Init calls on the same service must not subscribe again, or one ready notice would
  // run OnSdkReady several times. Subscribing before Initialize also catches a notice raised
  // during that call.
  if (listeningTo != &publisher) {
    listeningTo = &publisher;
    publisher.OnReady.Add(this, [this] { OnSdkReady(); });
  }
  if (publisher.IsReady()) {
    OnSdkReady();
    return;
  }
  publisher.Initialize();
}

void HalvaneController::OnSdkReady() {
  engine::PlatformServices::Get().Ads().SetNetworkStateTracking(true);
  // Set before the event and the callbacks, so code they run already sees ready() as true.
  S().ready = true;
  engine::Log::Info("[HalvaneController] the SDK is ready: WeekendEvent " +
                    std::to_string(GetWeekendEvent()) + ", LevelGenerator " +
                    std::to_string(GetLevelGenerator()) + ", Missions " +
                    std::to_string(GetMissions()));
  if (S().onHalvaneReady.HasListeners()) S().onHalvaneReady.Raise();
  std::vector<std::function<void()>> callbacks;
  // The queue is emptied before anything runs: a callback may call Init and push to waiting
  // without disturbing this loop, and a second ready notice finds no old callbacks to repeat.
  callbacks.swap(waiting);
  for (auto& callback : callbacks) callback();
}

void HalvaneController::NotifyLevelStarted(int levelId, std::function<void()> onFinished) {
  engine::PlatformServices::Get().Publisher().NotifyLevelStarted(levelId, std::move(onFinished),
                                                                 "");
}

void HalvaneController::NotifyLevelCompleted(int levelId, std::function<void()> onFinished) {
  engine::PlatformServices::Get().Publisher().NotifyLevelCompleted(levelId, std::move(onFinished),
                                                                   "");
}

void HalvaneController::NotifyLevelFailed(int levelId, std::function<void()> onFinished) {
  engine::PlatformServices::Get().Publisher().NotifyLevelFailed(levelId, std::move(onFinished), "");
}

void HalvaneController::OpenPrivacy(std::function<void()> onComplete) {
  engine::PlatformServices::Get().Publisher().OpenPrivacySettings(std::move(onComplete));
}

void HalvaneController::RequestAttAuthorization() {
  engine::PlatformServices::Get().Publisher().RequestTrackingAuthorization(nullptr);
}

int HalvaneController::GetConfigValue(const std::string& key, int defaultValue) {
  // Checked ahead of the override, so without a controller even a stored debug value is ignored.
  if (!instance()) return defaultValue;
  const std::string debugKey = DebugKey(key);
  // Tests for the key, not for a non-zero value, so an override of 0 can switch a feature off.
  if (engine::Prefs::HasKey(debugKey)) return engine::Prefs::GetInt(debugKey);
  return engine::PlatformServices::Get().Publisher().GetConfigValue(key, defaultValue);
}

void HalvaneController::DebugSetConfigValue(const std::string& key, int value) {
  engine::Prefs::SetInt(DebugKey(key), value);
}

int HalvaneController::GetWeekendEvent() {
  return GetConfigValue(keyWeekendEvent, keyDefaultWeekendEvent);
}

int HalvaneController::GetLevelGenerator() {
  return GetConfigValue(abLevelGenerator, abDefaultLevelGenerator);
}

int HalvaneController::GetMissions() { return GetConfigValue(abMissions, abDefaultMissions); }

}  // namespace game
