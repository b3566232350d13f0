/*
 * Keeps an older analytics record across runs while the event hooks stay empty. Instance builds
 * the component, loads the record and only then subscribes to the move to the background and to
 * remote settings. Starting or resuming the game marks the record, and the next move to the
 * background writes it. Saving turns the replay map into two parallel lists and loading turns them
 * back, since only the lists are stored fields. OnDestroy must drop the subscriptions, whose
 * callbacks hold a plain pointer to the component.
 */
#include "src/services/upper/AnalyticsController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "src/economy/SessionManager.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/Single.h"
#include "src/services/upper/GameAnalyticsController.h"

namespace game {

namespace {

constexpr const char* TAG = "[AnalyticsController] ";

}  // namespace

std::string Name(AnalyticsController::NoSpheresAction action) {
  switch (action) {
    case AnalyticsController::NoSpheresAction::Open:
      return "Open";
    case AnalyticsController::NoSpheresAction::Refill:
      return "Refill";
    case AnalyticsController::NoSpheresAction::RefillSuccess:
      return "RefillSuccess";
    case AnalyticsController::NoSpheresAction::Restart:
      return "Restart";
  }
  // Reached by a number outside the four cases, so a cast value of 7 gives "7".
  return std::to_string(static_cast<int>(action));
}

void AnalyticsData::Load() {
  // The map must exist before OnAfterRead fills it through the optional; starting it empty keeps a
  // second Load from leaving old levels behind.
  levelReplayCount.emplace();
  if (UserPrefs::HasKey(STORAGE_KEY)) {
    nlohmann::ordered_json document;
    engine::JsonResult read =
        engine::JsonRecord::ParseQuietly(UserPrefs::GetString(STORAGE_KEY, ""), document);
    // Read over this record, which keeps its values when the stored text does not read.
    if (read.ok) read = engine::JsonRecord::FromJsonValueQuietly(document, *this);
    if (read.ok) {
      OnAfterRead();
    } else {
      // Counters that nothing reads back: losing them costs nothing, crashing the start would.
      engine::Log::Error(std::string(TAG) + "the stored " + STORAGE_KEY + " does not read (" +
                         read.error + "); the record starts from its defaults");
    }
    someValueChanged = false;
  }
  // Not among the stored fields, so reading does not touch it; it is reset here whether or not a
  // text was stored.
  RewardedAdSessionCount = 0;
}

void AnalyticsData::OnAfterRead() {
  if (levelReplayCountKeys.size() != levelReplayCountValues.size()) {
    engine::Log::Error(std::string(TAG) + "the stored replay counts hold " +
                       std::to_string(levelReplayCountKeys.size()) + " levels and " +
                       std::to_string(levelReplayCountValues.size()) +
                       " counts; only the pairs are kept");
  }
  // The shorter list sets the limit: levels 3, 7, 9 with counts 2, 5 give level 3 the count 2 and
  // level 7 the count 5, and 9 is dropped. A level listed twice keeps its later count.
  const size_t pairs = std::min(levelReplayCountKeys.size(), levelReplayCountValues.size());
  for (size_t i = 0; i < pairs; ++i) {
    (*levelReplayCount)[levelReplayCountKeys[i]] = levelReplayCountValues[i];
  }
}

void AnalyticsData::OnBeforeWrite() {
  // Without a Load there is no map, so the lists stay as they are instead of being emptied.
  if (!levelReplayCount) return;
  levelReplayCountKeys.clear();
  levelReplayCountValues.clear();
  // Both pushes happen in one pass over the map, so the lists stay equally long, in ascending
  // level order, with one index meaning the same level in both.
  for (const auto& [level, count] : *levelReplayCount) {
    levelReplayCountKeys.push_back(level);
    levelReplayCountValues.push_back(count);
  }
}

void AnalyticsData::Save() {
  if (!someValueChanged) return;
  someValueChanged = false;
  // Write sees the fields and not the map, so the lists must be refreshed first.
  OnBeforeWrite();
  UserPrefs::SetString(STORAGE_KEY, engine::JsonRecord::Write(*this, true));
}

AnalyticsController* AnalyticsController::Instance() {
  if (AnalyticsController* facade = Single<AnalyticsController>::Get()) return facade;
  return Single<AnalyticsController>::GetOrCreate([] {
    auto* facade = engine::GameObject::Create(OBJECT_NAME)->AddComponent<AnalyticsController>();
    facade->persistentData = AnalyticsData();
    // Loading comes before the remote settings handler is added; a later Load could put the stored
    // background time over a remote one.
    facade->persistentData.Load();
    SessionManager::OnApplicationEnteredBackground().Add(
        facade, [facade](GameSessionStatus status) {
          facade->HandleApplicationWillEntereBackground(status);
        });
    engine::RemoteSettingsService& settings = engine::PlatformServices::Get().RemoteSettings();
    facade->remoteSettingsSubscribed = &settings;
    settings.OnUpdated.Add(facade, [facade] { facade->RemoteSettingsUpdated(); });
    return facade;
  });
}

void AnalyticsController::OnDestroy() {
  SessionManager::OnApplicationEnteredBackground().RemoveAll(this);
  engine::RemoteSettingsService& settings = engine::PlatformServices::Get().RemoteSettings();
  // If the platform's service has been replaced since, this component has no handler on the new
  // one. The old pointer is only compared, not followed, as its object may be gone.
  if (remoteSettingsSubscribed == &settings) settings.OnUpdated.RemoveAll(this);
  Single<AnalyticsController>::Release(this);
}

void AnalyticsController::OnEnable() {
  GameAnalyticsController::OnRemoteConfigsUpdated().Add(this, [] {});
}

void AnalyticsController::OnDisable() {
  GameAnalyticsController::OnRemoteConfigsUpdated().RemoveAll(this);
}

void AnalyticsController::StartedGame(int lastUnlockedLevel) { LogAppStart(lastUnlockedLevel); }

void AnalyticsController::ResumedGame(int lastUnlockedLevel) { LogAppStart(lastUnlockedLevel); }

void AnalyticsController::LogAppStart(int) { persistentData.markForSaving(); }

void AnalyticsController::LogDebugMenuShow(int) { ++logDebugMenuShowCount; }

void AnalyticsController::HandleApplicationWillEntereBackground(GameSessionStatus) {
  persistentData.Save();
}

void AnalyticsController::RemoteSettingsUpdated() {
  const engine::RemoteSettingsService& settings = engine::PlatformServices::Get().RemoteSettings();
  // An absent key keeps the value already held, so the default passed to GetInt does not replace
  // it.
  if (!settings.HasKey(MINIMUM_BACKGROUND_TIME_KEY)) return;
  // A tuning value, not the player's progress: the record is written when it next changes anyway.
  persistentData.BackgroundTimeForQuitGame = settings.GetInt(
      MINIMUM_BACKGROUND_TIME_KEY, AnalyticsData::DEFAULT_BACKGROUND_TIME_FOR_QUIT_GAME);
}

void AnalyticsController::LogGarageHelpShow(int) {}
void AnalyticsController::LogRateUs(int) {}
void AnalyticsController::LogSkipForward(int, int, int) {}
void AnalyticsController::LogRewardedAd(AdPlacement, RewardedAdState) {}
void AnalyticsController::LogRewardedAdClick(AdPlacement) {}
void AnalyticsController::LogInterstitialAd(AdPlacement) {}
void AnalyticsController::LogNoSpheres(NoSpheresAction, VantuSphereModels, int) {}
void AnalyticsController::LogSphereAquired(VantuSphereModels, int, SphereAquiredSource) {}
void AnalyticsController::LogSBLStart(int, int, int, VantuSphereModels) {}
void AnalyticsController::LogCLStart(int, int, int, VantuSphereModels) {}
void AnalyticsController::LogRespawn(int, int) {}

}  // namespace game
