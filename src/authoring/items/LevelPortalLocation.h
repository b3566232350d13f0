#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"

namespace game {

// Where the portal into another world stands. The template's first child under the level object
// previews it; the bake leaves only the pose in the level.
class LevelPortalLocation : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelPortalLocation";
  // Where the portal goes by default, from the dummy start: the gate 6 m ahead of it, the portal
  // 30 m past a point 8.5 m back from there.
  static constexpr float DEFAULT_GATE_AHEAD = 6;
  static constexpr float DEFAULT_GATE_BACK = 8.5f;
  static constexpr float DEFAULT_PORTAL_AHEAD = 30;

  bool showPortal = true;

  void Init() override;
  void Refresh() override;
  // Places the item relative to the scene's dummy start; nothing without one.
  void SetDefaultLocation();
  void PrepareForGame() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("showPortal", &LevelPortalLocation::showPortal)));
  }
};

}  // namespace game
