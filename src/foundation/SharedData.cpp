#include "src/foundation/SharedData.h"

#include <string_view>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Prefs.h"

namespace game {
namespace {

// The one field of the stored mini-game records that the shared context reads; the records
// themselves belong to their games.
struct StoredPrize {
  int32_t prizeSphere = 0;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("prizeSphere", &StoredPrize::prizeSphere));
  }
};

// The prize ball reserved by the game stored under key; none, with a log line, for a record that
// does not read or names no ball. The stored text is never written back: the game that owns it
// decides what a damaged record becomes.
VantuSphereModels ReadStoredPrize(std::string_view key) {
  if (!engine::Prefs::IsOpen() || !engine::Prefs::HasKey(key)) return VantuSphereModels::none;
  const std::string text = engine::Prefs::GetString(key);
  StoredPrize prize;
  const engine::JsonResult read = engine::JsonRecord::Read(text, prize);
  if (!read.ok) {
    engine::Log::Error("[SharedData] the stored record \"" + std::string(key) +
                       "\" does not read, no prize ball taken: " + read.error);
    return VantuSphereModels::none;
  }
  if (prize.prizeSphere < 0 ||
      prize.prizeSphere >= static_cast<int32_t>(VANTU_SPHERE_MODEL_NAMES.size())) {
    engine::Log::Error("[SharedData] the stored record \"" + std::string(key) +
                       "\" names no ball (" + std::to_string(prize.prizeSphere) +
                       "), no prize ball taken");
    return VantuSphereModels::none;
  }
  return static_cast<VantuSphereModels>(prize.prizeSphere);
}

}  // namespace

SharedData::SharedData() {
  const VantuSphereModels pachinko = ReadStoredPrize(PACHINKO_DATA_KEY);
  if (pachinko != VantuSphereModels::none) rewardSpherePachinko = pachinko;
  const VantuSphereModels matchThree = ReadStoredPrize(MATCH_THREE_DATA_KEY);
  if (matchThree != VantuSphereModels::none) rewardSphereMatchThree = matchThree;
}

SharedData::~SharedData() {
  if (appActivationCall.IsActive()) appActivationCall.Kill();
  if (tweenColorGradingBlend.IsActive()) tweenColorGradingBlend.Kill();
  if (dropRVButtonReports) dropRVButtonReports();
}

void SharedData::ResetResumeGameData() {
  bonusCollectedCoins = 0;
  resumeCollectables.clear();
  resumeKeys.clear();
  resumeActivatedSpawnpoints.clear();
  resumeSpawnpointNumber = 0;
  resumeEnvironmentID = 0;
  resumeLevelID = 0;
  resumeSpawnpoint = OrientedPoint::none();
}

float SharedData::GetChestRemainingTime() const {
  return chestTimerStart + static_cast<float>(CHEST_INTERVAL_SECONDS) - engine::Time::GameTime();
}

std::vector<VantuSphereModels> SharedData::GetRewardExceptions() const {
  std::vector<VantuSphereModels> exceptions;
  for (VantuSphereModels stored :
       {rewardSphereChests, rewardSphereGift, rewardSpherePachinko, rewardSphereMatchThree,
        rewardSphereRollingOffer1, rewardSphereRollingOffer2}) {
    if (stored != VantuSphereModels::none) exceptions.push_back(stored);
  }
  return exceptions;
}

}  // namespace game
