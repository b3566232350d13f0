#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/CollectableKey.h"

namespace game {

// A key of one difficulty. The root's bake checks that a level's keys hold each difficulty 0 to
// n - 1 once.
class LevelCollectableKey : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelCollectableKey";
  static constexpr std::string_view BAKED_NAME = "CollectableKey";

  int32_t difficulty = 0;
  // Whether the item's authoring panel is unfolded.
  bool expandTabOwn = true;
  engine::Ref<CollectableKey> _collectableKey;

  CollectableKey* collectableKey() { return LevelObjectPart(_collectableKey); }

  void Refresh() override;
  void PrepareForGame() override;

  static constexpr auto Fields() {
    using L = LevelCollectableKey;
    return std::tuple_cat(PlacedItem::Fields(),
                          std::make_tuple(engine::Field("difficulty", &L::difficulty),
                                          engine::Field("expandTabOwn", &L::expandTabOwn),
                                          engine::Field("_collectableKey", &L::_collectableKey)));
  }

 protected:
  std::string MissingPiece() override;
  std::vector<std::string_view> LevelObjectNames() const override { return {BAKED_NAME}; }
};

}  // namespace game
