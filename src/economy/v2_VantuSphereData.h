#pragma once

#include <tuple>

#include "engine/json/Field.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// Format two's ball record; no inventory of that format holds one.
struct v2_VantuSphereData {
  int slotIndex = -1;
  VantuSphereModels model = VantuSphereModels::none;
  float topSpeed = 0.0f;
  float handling = 0.0f;

  static auto Fields() {
    return std::tuple{engine::Field("slotIndex", &v2_VantuSphereData::slotIndex),
                      engine::Field("model", &v2_VantuSphereData::model),
                      engine::Field("topSpeed", &v2_VantuSphereData::topSpeed),
                      engine::Field("handling", &v2_VantuSphereData::handling)};
  }
};

}  // namespace game
