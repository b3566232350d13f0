/*
 * One upgrade step: the value, its cost and a separate whole number for display, used for speed,
 * handling and energy capacity alike.
 */
#pragma once

#include <tuple>

#include "engine/json/Field.h"

namespace game {

struct v1_UpgradeData {
  float value = 0.0f;
  int cost = 0;
  int displayValue = 0;

  static auto Fields() {
    return std::tuple{engine::Field("value", &v1_UpgradeData::value),
                      engine::Field("cost", &v1_UpgradeData::cost),
                      engine::Field("displayValue", &v1_UpgradeData::displayValue)};
  }
};

}  // namespace game
