/*
 * Stores a range as start and length rather than start and end, both zero by default.
 */
#pragma once

#include <tuple>

#include "engine/json/Field.h"

namespace game {

struct v1_TierInterval {
  int start = 0;
  int length = 0;

  static auto Fields() {
    return std::tuple{engine::Field("start", &v1_TierInterval::start),
                      engine::Field("length", &v1_TierInterval::length)};
  }
};

}  // namespace game
