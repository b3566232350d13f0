/*
 * Plain record of what entering a duel costs and what winning or losing it pays, listed in
 * v1_EconomySettingsData; the amounts are zero until filled.
 */
#pragma once

#include <tuple>

#include "engine/json/Field.h"

namespace game {

struct v1_PVPCostAndReward {
  int entryCost = 0;
  int rewardWin = 0;
  int rewardLose = 0;

  static auto Fields() {
    return std::tuple{engine::Field("entryCost", &v1_PVPCostAndReward::entryCost),
                      engine::Field("rewardWin", &v1_PVPCostAndReward::rewardWin),
                      engine::Field("rewardLose", &v1_PVPCostAndReward::rewardLose)};
  }
};

}  // namespace game
