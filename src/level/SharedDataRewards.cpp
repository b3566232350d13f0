// The shared context's reward amounts, reward balls, season prize and opponents' picks. Every
// amount grows with the value of the balls the player owns; every draw is the global random
// generator's, in the order written here, so a seeded sequence elsewhere sees the same draws.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/math/Random.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/SeasonDetails.h"
#include "src/foundation/NameGenerator.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Utils.h"
#include "src/services/HalvaneController.h"

namespace game {
namespace {

constexpr int32_t MIN_COINS = 100;
// Coin pots below this amount give the floor.
constexpr int32_t MIN_COIN_POT = 1000;
constexpr int32_t MAX_CHEST_COINS = 99999;
// The cap of the rewarded coins and the coin pot is drawn from this range (top excluded).
constexpr int32_t CAP_FROM = 25000;
constexpr int32_t CAP_TO = 30000;
// "Missions" from this setting on takes the place of the timed chest.
constexpr int MISSIONS_REPLACE_CHEST = 2;

// Balls never offered as reward balls; only values up to the last one are tested.
constexpr std::array<VantuSphereModels, 22> NEVER_OFFERED = {
    VantuSphereModels::OldBall,     VantuSphereModels::OilSpill,  VantuSphereModels::Cat,
    VantuSphereModels::Skull,       VantuSphereModels::RoboBall,  VantuSphereModels::Bomb,
    VantuSphereModels::Basketball,  VantuSphereModels::Tomato,    VantuSphereModels::Pumpkin,
    VantuSphereModels::Bling,       VantuSphereModels::RoboBall2, VantuSphereModels::Ameoba,
    VantuSphereModels::Pixel,       VantuSphereModels::Logo,      VantuSphereModels::Flash,
    VantuSphereModels::Plasma,      VantuSphereModels::Cop,       VantuSphereModels::Planet,
    VantuSphereModels::Cipcip,      VantuSphereModels::Atom,      VantuSphereModels::Eyeball,
    VantuSphereModels::WreckingBall};

bool IsNeverOffered(VantuSphereModels model) {
  if (static_cast<int32_t>(model) > static_cast<int32_t>(VantuSphereModels::WreckingBall)) {
    return false;
  }
  return std::find(NEVER_OFFERED.begin(), NEVER_OFFERED.end(), model) != NEVER_OFFERED.end();
}

// x to the nearest integer (halves to the even one), in single precision, times 10.
int32_t RoundToTens(float x) { return static_cast<int32_t>(std::nearbyint(x)) * 10; }

float InventoryValue(const Economy* economy) {
  return economy ? static_cast<float>(economy->GetAllInventoryValue(false)) : 0.0f;
}

// The progression's balls without the selected one and the special ones, in progression order.
std::vector<VantuSphereModels> OpponentOptions(Economy& economy) {
  const VantuSphereModels selected = economy.GetSelectedSphere();
  std::vector<VantuSphereModels> options;
  for (VantuSphereModels model : economy.GetSpheresProgression()) {
    if (model != selected && !EconomySettings::IsSpecialSphere(model)) options.push_back(model);
  }
  return options;
}

bool SeasonPrizeHeld(const Economy* economy) {
  if (!economy || !SeasonDetails::currentSeasonDetails()) return false;
  return economy->Season_UserUnlockedPrize() ||
         (SeasonDetails::currentSeasonStatus() == SeasonStatus::Open &&
          economy->Season_UserJoined());
}

}  // namespace

void SharedData::RecalculateRewardCoinsAmount() {
  const float value = InventoryValue(economy);
  const float reward = engine::Random::Range(0.2f * value, 0.3f * value);
  const int32_t cap = engine::Random::Range(CAP_FROM, CAP_TO);
  const int32_t coins = RoundToTens(reward * 0.1f);
  rewardCoinsAmount = coins < MIN_COINS ? MIN_COINS : std::min(coins, cap);
}

int32_t SharedData::GetRewardCoinsAmount() {
  if (economy && rewardCoinsAmount == 0) RecalculateRewardCoinsAmount();
  return rewardCoinsAmount;
}

int32_t SharedData::GetCoinPotCoinsCount() const {
  const float value = InventoryValue(economy);
  const float pot = engine::Random::Range(0.01f * value, 0.1f * value);
  const int32_t cap = engine::Random::Range(CAP_FROM, CAP_TO);
  const int32_t coins = RoundToTens(pot * 0.1f);
  return coins < MIN_COIN_POT ? MIN_COINS : std::min(coins, cap) / 10;
}

bool SharedData::IsChestAvailable() const {
  return HalvaneController::GetMissions() < MISSIONS_REPLACE_CHEST && !chestCollected;
}

int32_t SharedData::GetChestCoinsAmount() const {
  const float value = InventoryValue(economy);
  const float chest = engine::Random::Range(0.2f * value, 0.3f * value);
  return std::clamp(RoundToTens(2 * chest * 0.1f), MIN_COINS, MAX_CHEST_COINS);
}

VantuSphereModels SharedData::GetRewardSphere(VantuSphereModels& stored, bool reset) {
  if (reset || (economy && stored != VantuSphereModels::none && economy->HasSphere(stored))) {
    stored = VantuSphereModels::none;
  } else if (stored != VantuSphereModels::none) {
    return stored;
  }
  // Taken after the reset, so the flow's own old ball is no exception.
  const std::vector<VantuSphereModels> exceptions = GetRewardExceptions();
  stored = GetNextRewardSphere(&exceptions);
  return stored;
}

VantuSphereModels SharedData::GetRewardSphereChests(bool reset) {
  return GetRewardSphere(rewardSphereChests, reset);
}
VantuSphereModels SharedData::GetRewardSphereGift(bool reset) {
  return GetRewardSphere(rewardSphereGift, reset);
}
VantuSphereModels SharedData::GetRewardSpherePachinko(bool reset) {
  return GetRewardSphere(rewardSpherePachinko, reset);
}
VantuSphereModels SharedData::GetRewardSphereMatchThree(bool reset) {
  return GetRewardSphere(rewardSphereMatchThree, reset);
}
VantuSphereModels SharedData::GetRewardSphereRollingOffer1(bool reset) {
  return GetRewardSphere(rewardSphereRollingOffer1, reset);
}
VantuSphereModels SharedData::GetRewardSphereRollingOffer2(bool reset) {
  return GetRewardSphere(rewardSphereRollingOffer2, reset);
}

VantuSphereModels SharedData::GetNextRewardSphere(
    const std::vector<VantuSphereModels>* exceptions) const {
  if (!economy || !exceptions) return VantuSphereModels::none;
  std::vector<VantuSphereModels> candidates;
  for (VantuSphereModels model : economy->GetSpheresProgression()) {
    if (economy->HasSphere(model) || EconomySettings::IsSpecialSphere(model) ||
        IsNeverOffered(model) ||
        std::find(exceptions->begin(), exceptions->end(), model) != exceptions->end()) {
      continue;
    }
    candidates.push_back(model);
    // Always one of the next two: the collection grows in its own order.
    if (candidates.size() == 2) return candidates[engine::Random::Range(0, 2)];
  }
  return candidates.empty() ? VantuSphereModels::none : candidates.front();
}

VantuSphereModels SharedData::GetSpecialSphere() const {
  return SeasonPrizeHeld(economy) ? SeasonDetails::currentSeasonDetails()->prizeSphereModel
                                  : VantuSphereModels::none;
}

int32_t SharedData::GetSpecialEnvironment() const {
  return SeasonPrizeHeld(economy) ? SeasonDetails::currentSeasonDetails()->prizeEnvironmentID : -1;
}

void SharedData::ResetOpponentsDetails() {
  opponentsNames.clear();
  opponentsSpheres.clear();
  opponentsVantuTargets.clear();
  const std::vector<VantuSphereModels> options =
      economy ? OpponentOptions(*economy) : std::vector<VantuSphereModels>();
  for (int i = 0; i < OPPONENTS_COUNT; ++i) {
    opponentsNames.push_back(NorvexX::NameGenerator::GetRandomName());
    // Once every option is taken the later opponents get none.
    opponentsSpheres.push_back(Utils::RandomFromArray(options, opponentsSpheres));
  }
}

VantuSphereModels SharedData::GetRandomSphereModel() const {
  if (!economy) return VantuSphereModels::none;
  return Utils::RandomFromArray(OpponentOptions(*economy));
}

}  // namespace game
