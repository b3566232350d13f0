#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/Field.h"

namespace game {

// The head of every stored inventory: read alone first to learn the record's format version.
struct UserInventoryBase {
  int32_t version = 0;
  std::string appVersion;
  // UTC ticks of the last serialisation.
  int64_t modified = 0;

  static auto Fields() {
    return std::tuple{engine::Field("version", &UserInventoryBase::version),
                      engine::Field("appVersion", &UserInventoryBase::appVersion),
                      engine::Field("modified", &UserInventoryBase::modified)};
  }
};

}  // namespace game
