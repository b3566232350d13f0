#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/foundation/CollectableTypes.h"
#include "src/level/CollectableContainer.h"

namespace game {

// A pickup place of one collectable group. What it holds is the root's choice for the group, so
// the preview follows the root's group settings: a new type (or an empty container) loads a new
// pickup, a switched-off group only hides it. The bake keeps the container, with a fresh id.
class LevelCollectable : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelCollectable";
  static constexpr std::string_view BAKED_NAME = "CollectableContainer";

  CollectableGroups collectableGroup = CollectableGroups::Group0;
  // The type of the preview pickup the container holds.
  CollectableTypes collectablePlaceholderType = CollectableTypes::coin;
  // Whether the item's authoring panel is unfolded.
  bool expandTabOwn = true;
  engine::Ref<CollectableContainer> _collectableContainer;

  // Added to the level object when missing.
  CollectableContainer* collectableContainer();
  // The root's type and visibility for the item's group (coin and shown while the root has no
  // entry for it).
  CollectableTypes GetCollectableType();
  bool GetCollectableVisibility();
  void RefreshCollectablePlaceholder();

  void Refresh() override;
  void PrepareForGame() override;

  static constexpr auto Fields() {
    using L = LevelCollectable;
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("collectableGroup", &L::collectableGroup),
                        engine::Field("collectablePlaceholderType", &L::collectablePlaceholderType),
                        engine::Field("expandTabOwn", &L::expandTabOwn),
                        engine::Field("_collectableContainer", &L::_collectableContainer)));
  }
};

}  // namespace game
