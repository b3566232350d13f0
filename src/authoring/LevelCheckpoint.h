#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/authoring/MarkerItem.h"

namespace game {

// A checkpoint marker of the first style; the root numbers the checkpoints of each level in chain
// order.
class LevelCheckpoint : public MarkerItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelCheckpoint";

  int32_t checkpointNumber = 0;

  // "CP <number>".
  void UpdateName();

  static constexpr auto Fields() {
    return std::tuple_cat(
        MarkerItem::Fields(),
        std::make_tuple(engine::Field("checkpointNumber", &LevelCheckpoint::checkpointNumber)));
  }
};

}  // namespace game
