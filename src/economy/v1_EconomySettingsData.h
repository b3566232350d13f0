/*
 * Holds the tuning numbers of format one as plain data, with a field list that pairs every member
 * with its JSON key. Upgrades, duel stakes and tier intervals are nested records with field lists
 * of their own. There is no logic here: numbers stay at zero and lists stay empty until something
 * fills them.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/economy/v1_PVPCostAndReward.h"
#include "src/economy/v1_TierInterval.h"
#include "src/economy/v1_UpgradeData.h"

namespace game {

// The economy table of format one: energy, diamonds, slots, upgrades and duels.
struct v1_EconomySettingsData {
  // Both path and filename are in the field list, so they are part of the stored data and a read
  // can replace the default name.
  std::string path;
  std::string filename = "EconomySettingsData";
  float energyUnitsChargingPerSecond = 0.0f;
  float diamondCostPerEnergyUnit = 0.0f;
  float diamondValueInCoins = 0.0f;
  int ticketCost = 0;
  // The lists may differ in length; check the size of the one in use before indexing it.
  std::vector<int> xpLevelForSlot;
  std::vector<int> coinCostForSlot;
  std::vector<int> xpPointsForLevel;
  std::vector<int> collectableCoinValueForLevel;
  std::vector<int> collectableEnergyValueForLevel;
  std::vector<v1_UpgradeData> topSpeedUpgrades;
  std::vector<v1_UpgradeData> handlingUpgrades;
  std::vector<v1_UpgradeData> energyCapacityUpgrades;
  // Plain ints, unlike the packed 64-bit date-time in v1_TimedMission::unlockTime, which would not
  // fit here.
  std::vector<int> unlockTimeForCollectCoinsMissions;
  std::vector<int> unlockTimeForCollectEnergyMissions;
  std::vector<v1_PVPCostAndReward> pvpCostAndReward;
  std::vector<int> energyDrainPerTier;
  std::vector<v1_TierInterval> tierInterval;
  int pvpOpenSpan = 0;
  int triesPerTicket = 0;

  static auto Fields() {
    using V = v1_EconomySettingsData;
    using engine::Field;
    // The strings are the stored keys: a member can be renamed freely, but a changed string no
    // longer matches existing data.
    return std::tuple{
        Field("path", &V::path),
        Field("filename", &V::filename),
        Field("energyUnitsChargingPerSecond", &V::energyUnitsChargingPerSecond),
        Field("diamondCostPerEnergyUnit", &V::diamondCostPerEnergyUnit),
        Field("diamondValueInCoins", &V::diamondValueInCoins),
        Field("ticketCost", &V::ticketCost),
        Field("xpLevelForSlot", &V::xpLevelForSlot),
        Field("coinCostForSlot", &V::coinCostForSlot),
        Field("xpPointsForLevel", &V::xpPointsForLevel),
        Field("collectableCoinValueForLevel", &V::collectableCoinValueForLevel),
        Field("collectableEnergyValueForLevel", &V::collectableEnergyValueForLevel),
        Field("topSpeedUpgrades", &V::topSpeedUpgrades),
        Field("handlingUpgrades", &V::handlingUpgrades),
        Field("energyCapacityUpgrades", &V::energyCapacityUpgrades),
        Field("unlockTimeForCollectCoinsMissions", &V::unlockTimeForCollectCoinsMissions),
        Field("unlockTimeForCollectEnergyMissions", &V::unlockTimeForCollectEnergyMissions),
        Field("pvpCostAndReward", &V::pvpCostAndReward),
        Field("energyDrainPerTier", &V::energyDrainPerTier),
        Field("tierInterval", &V::tierInterval),
        Field("pvpOpenSpan", &V::pvpOpenSpan),
        Field("triesPerTicket", &V::triesPerTicket)};
  }
};

}  // namespace game
