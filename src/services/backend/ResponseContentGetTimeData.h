#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/Field.h"

namespace game {

// The server's clock: 100-ns ticks since 1 January of year 1, UTC.
struct ResponseContentGetTimeData {
  int64_t Ticks = 0;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("Ticks", &ResponseContentGetTimeData::Ticks));
  }
};

}  // namespace game
