#pragma once

#include <string_view>
#include <vector>

#include "src/authoring/items/PlacedItem.h"

namespace game {

// The designer's own start pose for trying a level: its "Arrow" becomes the level's debug spawn
// pose, which play prefers to the start's; nothing of the marker stays in the level.
class LevelDebugSpawn : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelDebugSpawn";
  static constexpr std::string_view BAKED_NAME = "Debug Spawnpoint";
  static constexpr std::string_view ARROW_NAME = "Arrow";

  void Init() override;
  void PrepareForGame() override;
  // Half a metre below the level object, facing up with +z as its up: the marker stands on what
  // it is anchored to.
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;

  static constexpr auto Fields() { return PlacedItem::Fields(); }

 protected:
  std::vector<std::string_view> LevelObjectNames() const override {
    return {"SpawnPoint", "DebugSpawnPoint"};
  }
};

}  // namespace game
