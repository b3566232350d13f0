#pragma once

#include <tuple>

#include "engine/json/Field.h"

namespace engine::testing {

// The base record the tests derive their saved records from, to show base fields come first.
struct Base {
  int level = 1;
  float speed = 0.5f;
  static constexpr auto Fields() {
    return std::make_tuple(Field("level", &Base::level), Field("speed", &Base::speed));
  }
};

}  // namespace engine::testing
