/*
 * Adds a level and a difficulty for a key to the common mission record; the base fields come first
 * in the joined list.
 */
#pragma once

#include <tuple>

#include "engine/json/Field.h"
#include "src/economy/v1_Mission.h"

namespace game {

struct v1_KeyMission : v1_Mission {
  int keyLevelID = 0;
  int keyDifficulty = 0;

  static auto Fields() {
    return std::tuple_cat(
        v1_Mission::Fields(),
        std::tuple{engine::Field("keyLevelID", &v1_KeyMission::keyLevelID),
                   engine::Field("keyDifficulty", &v1_KeyMission::keyDifficulty)});
  }
};

}  // namespace game
