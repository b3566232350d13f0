#pragma once

#include <tuple>

#include "engine/json/Field.h"

namespace game {

// Whether the server kept the progress upload.
struct ResponseContentSaveProgressData {
  bool Success = false;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("Success", &ResponseContentSaveProgressData::Success));
  }
};

}  // namespace game
