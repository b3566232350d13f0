#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/authoring/items/PlacedItem.h"

namespace game {

// The start platform. Its bake leaves the slab "StartPlatform" in the level and makes the
// template's "Arrow" the ball's start pose; no runtime part is bound.
class LevelStart : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelStart";
  static constexpr std::string_view PLATFORM_NAME = "StartPlatform";

  void Init() override;
  void PrepareForGame() override;

 protected:
  std::vector<std::string_view> LevelObjectNames() const override { return {PLATFORM_NAME}; }
  std::string MissingPiece() override;
};

}  // namespace game
