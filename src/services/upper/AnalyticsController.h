#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/GameSessionStatus.h"
#include "src/economy/IStorable.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/services/AdPlacement.h"

namespace game {

// The older facade's stored counters. Only the start-up and the returns to the foreground mark it
// changed; it is written at the next move to the background.
class AnalyticsData : public IStorable {
 public:
  static constexpr const char* STORAGE_KEY = "StoredAnalyticsData";
  static constexpr int DEFAULT_BACKGROUND_TIME_FOR_QUIT_GAME = 3000;

  int32_t LastUnlockedLevel = 0;
  int32_t UnlockedLevelsCount = 0;
  int32_t totalStars = 0;
  int32_t AppQuitCount = 0;
  int32_t AppStartCount = 0;
  int32_t WatchRecordCount = 0;
  int32_t FeedbackCount = 0;
  int32_t UpgradeOpenCount = 0;
  int32_t WatchRaceCount = 0;
  int32_t RewardedAdTotalCount = 0;
  int32_t RewardedAdDayCount = 0;
  int64_t RewardedAdLastTime = 0;
  GameSessionStatus SessionStatusOnQuit = GameSessionStatus::Unknown;
  std::vector<int32_t> levelReplayCountKeys;
  std::vector<int32_t> levelReplayCountValues;
  int32_t BackgroundTimeForQuitGame = DEFAULT_BACKGROUND_TIME_FOR_QUIT_GAME;

  // Not stored.
  int32_t RewardedAdSessionCount = 0;
  std::optional<std::map<int32_t, int32_t>> levelReplayCount;

  static auto Fields() {
    using D = AnalyticsData;
    return std::tuple{engine::Field("LastUnlockedLevel", &D::LastUnlockedLevel),
                      engine::Field("UnlockedLevelsCount", &D::UnlockedLevelsCount),
                      engine::Field("totalStars", &D::totalStars),
                      engine::Field("AppQuitCount", &D::AppQuitCount),
                      engine::Field("AppStartCount", &D::AppStartCount),
                      engine::Field("WatchRecordCount", &D::WatchRecordCount),
                      engine::Field("FeedbackCount", &D::FeedbackCount),
                      engine::Field("UpgradeOpenCount", &D::UpgradeOpenCount),
                      engine::Field("WatchRaceCount", &D::WatchRaceCount),
                      engine::Field("RewardedAdTotalCount", &D::RewardedAdTotalCount),
                      engine::Field("RewardedAdDayCount", &D::RewardedAdDayCount),
                      engine::Field("RewardedAdLastTime", &D::RewardedAdLastTime),
                      engine::Field("SessionStatusOnQuit", &D::SessionStatusOnQuit),
                      engine::Field("levelReplayCountKeys", &D::levelReplayCountKeys),
                      engine::Field("levelReplayCountValues", &D::levelReplayCountValues),
                      engine::Field("BackgroundTimeForQuitGame", &D::BackgroundTimeForQuitGame)};
  }

  // Reads the stored text over the current values and rebuilds the replay map from its two
  // lists. A text that does not read is logged once and leaves the defaults.
  void Load() override;
  // Writes only when marked changed.
  void Save() override;
  void markForSaving() { someValueChanged = true; }
  bool IsMarked() const { return someValueChanged; }

 private:
  void OnAfterRead();
  void OnBeforeWrite();

  bool someValueChanged = false;
};

// The older analytics facade: it sends nothing. What it does is keep its record and one remote
// setting of the engine.
class AnalyticsController : public engine::Component {
 public:
  enum class NoSpheresAction : int32_t { Open = 0, Refill = 1, RefillSuccess = 2, Restart = 3 };
  enum class RewardedAdState : int32_t { Start = 0, Success = 1 };
  enum class SphereAquiredSource : int32_t { Coins = 0, RewardedOffer = 1, Gift = 2 };

  static constexpr const char* OBJECT_NAME = "AnalyticsController";
  static constexpr const char* MINIMUM_BACKGROUND_TIME_KEY = "MinumumBackgroundTime_For_QuitGame";

  // The first call makes the facade on its own object and loads its record.
  static AnalyticsController* Instance();

  void StartedGame(int lastUnlockedLevel);
  void ResumedGame(int lastUnlockedLevel);
  void LogDebugMenuShow(int levelID);

  // Hooks the game calls; they have no effect.
  void LogGarageHelpShow(int levelID);
  void LogRateUs(int stars);
  void LogSkipForward(int levelID, int spawnpointNumber, int skipsCount);
  void LogRewardedAd(AdPlacement placement, RewardedAdState state);
  void LogRewardedAdClick(AdPlacement placement);
  void LogInterstitialAd(AdPlacement placement);
  void LogNoSpheres(NoSpheresAction action, VantuSphereModels sphereModel, int lastUnlockedLevel);
  void LogSphereAquired(VantuSphereModels sphereModel, int lastUnlockedLevel,
                        SphereAquiredSource source);
  void LogSBLStart(int level, int lastUnlockedLevel, int livesCount, VantuSphereModels sphereModel);
  void LogCLStart(int level, int lastUnlockedLevel, int livesCount, VantuSphereModels sphereModel);
  void LogRespawn(int levelID, int spawnpointNumber);

  const AnalyticsData& PersistentData() const { return persistentData; }
  int DebugMenuShowCount() const { return logDebugMenuShowCount; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LogAppStart(int lastUnlockedLevel);
  void HandleApplicationWillEntereBackground(GameSessionStatus status);
  void RemoteSettingsUpdated();

  AnalyticsData persistentData;
  int logDebugMenuShowCount = 0;
  const void* remoteSettingsSubscribed = nullptr;
};

std::string Name(AnalyticsController::NoSpheresAction action);

}  // namespace game
