#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/Field.h"
#include "src/economy/v1_Mission.h"

namespace game {

// A format-one mission that opens at a wall-clock time.
struct v1_TimedMission : v1_Mission {
  // A packed date-time (kind in the top bits).
  int64_t unlockTime = 0;
  bool helpPresented = false;

  // Seconds until it opens; 0 or less once open.
  double GetRemainingSeconds() const;
  bool IsUnlocked() const { return GetRemainingSeconds() <= 0; }

  static auto Fields() {
    return std::tuple_cat(
        v1_Mission::Fields(),
        std::tuple{engine::Field("unlockTime", &v1_TimedMission::unlockTime),
                   engine::Field("helpPresented", &v1_TimedMission::helpPresented)});
  }
};

}  // namespace game
