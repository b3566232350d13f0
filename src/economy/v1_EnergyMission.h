#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/Field.h"
#include "src/economy/v1_TimedMission.h"

namespace game {

// A timed format-one mission to collect pickups of one group; the coin mission has the same form.
struct v1_EnergyMission : v1_TimedMission {
  // The pickup group, by value.
  int32_t collectableGroup = 0;
  int totalCollectableValue = 0;

  static auto Fields() {
    using V = v1_EnergyMission;
    return std::tuple_cat(
        v1_TimedMission::Fields(),
        std::tuple{engine::Field("collectableGroup", &V::collectableGroup),
                   engine::Field("totalCollectableValue", &V::totalCollectableValue)});
  }
};

using v1_CoinMission = v1_EnergyMission;

}  // namespace game
