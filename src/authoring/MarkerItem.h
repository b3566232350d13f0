#pragma once

#include "src/authoring/LevelItem.h"

namespace game {

// What the checkpoint and spawnpoint markers share until their full items land: one surface at
// the level object's origin (the item's own without one), so they can be anchored and pivoted,
// and the base bake.
class MarkerItem : public LevelItem {
 public:
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  int GetSurfacesCount() override { return 1; }

  static constexpr auto Fields() { return LevelItem::Fields(); }
};

}  // namespace game
