#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/Field.h"

namespace game {

// A mission of format one; its type is stored by value of the old mission-type list.
struct v1_Mission {
  int32_t type = 0;
  int levelID = 0;

  static auto Fields() {
    return std::tuple{engine::Field("type", &v1_Mission::type),
                      engine::Field("levelID", &v1_Mission::levelID)};
  }
};

}  // namespace game
