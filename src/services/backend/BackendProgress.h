#pragma once

#include <string>
#include <tuple>

#include "engine/json/Field.h"
#include "src/services/backend/BackendRace.h"

namespace game {

// A progress upload: a run with the inventory it left behind. The offline queue keeps these in
// files until the server confirms them.
struct BackendProgress {
  BackendRace race;
  // The sealed inventory text, as the preference store holds it.
  std::string userInventory;

  static constexpr auto Fields() {
    using D = BackendProgress;
    return std::make_tuple(engine::Field("race", &D::race),
                           engine::Field("userInventory", &D::userInventory));
  }
};

}  // namespace game
