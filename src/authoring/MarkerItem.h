#pragma once

#include "src/authoring/LevelItem.h"

namespace game {

// What the checkpoint and spawnpoint markers share until their full items land: one surface at
// the level object's origin (the item's own without one), so they can be anchored, pivoted and
// numbered. They have no runtime part yet: their bake says so (a level must not ship silently
// without its markers) and removes them.
class MarkerItem : public LevelItem {
 public:
  void PrepareForGame() override;
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  int GetSurfacesCount() override { return 1; }

  static constexpr auto Fields() { return LevelItem::Fields(); }
};

}  // namespace game
