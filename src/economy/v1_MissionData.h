/*
 * Groups one energy, one coin and one key mission into a single stored record. Energy and coin
 * share one type, so only the member and its JSON key tell them apart.
 */
#pragma once

#include <tuple>

#include "engine/json/Field.h"
#include "src/economy/v1_EnergyMission.h"
#include "src/economy/v1_KeyMission.h"

namespace game {

struct v1_MissionData {
  v1_EnergyMission energyMission;
  v1_CoinMission coinMission;
  v1_KeyMission keyMission;

  static auto Fields() {
    return std::tuple{engine::Field("energyMission", &v1_MissionData::energyMission),
                      engine::Field("coinMission", &v1_MissionData::coinMission),
                      engine::Field("keyMission", &v1_MissionData::keyMission)};
  }
};

}  // namespace game
