#pragma once

#include <string_view>

#include "src/authoring/items/PlacedItem.h"

namespace game {

// Where play puts the season's collectable pack: the bake leaves only this pose in the level, and
// the preview goes with the item.
class LevelSeasonCollectPack : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSeasonCollectPack";

  void Init() override;
  void Refresh() override;
  void PrepareForGame() override;

  static constexpr auto Fields() { return PlacedItem::Fields(); }
};

}  // namespace game
