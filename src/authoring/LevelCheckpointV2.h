#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/authoring/MarkerItem.h"

namespace game {

// A checkpoint marker of the second style, numbered apart from the first style's.
class LevelCheckpointV2 : public MarkerItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelCheckpointV2";

  int32_t checkpointNumber = 0;

  // "CP <number> V2".
  void UpdateName();

  static constexpr auto Fields() {
    return std::tuple_cat(
        MarkerItem::Fields(),
        std::make_tuple(engine::Field("checkpointNumber", &LevelCheckpointV2::checkpointNumber)));
  }
};

}  // namespace game
