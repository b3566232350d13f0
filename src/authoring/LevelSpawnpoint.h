#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/authoring/MarkerItem.h"

namespace game {

// A respawn marker; the root numbers the spawnpoints of each level in chain order.
class LevelSpawnpoint : public MarkerItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSpawnpoint";

  int32_t spawnpointNumber = 0;

  // Stores the number and names the item "SP <number>".
  void SetSpawnpointNumber(int32_t number);

  static constexpr auto Fields() {
    return std::tuple_cat(
        MarkerItem::Fields(),
        std::make_tuple(engine::Field("spawnpointNumber", &LevelSpawnpoint::spawnpointNumber)));
  }
};

}  // namespace game
