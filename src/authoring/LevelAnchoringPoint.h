#pragma once

#include <string_view>

#include "src/authoring/LevelItem.h"

namespace game {

// Marks where the level's hardcore section attaches: its level object (the child
// "LevelObject") is the pose. It never belongs to an alternative setup.
class LevelAnchoringPoint : public LevelItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelAnchoringPoint";
  static constexpr std::string_view LEVEL_OBJECT_NAME = "LevelObject";

  engine::GameObject* levelObject() override;
  void Init() override;
  // Hands the pose to the baked level. Without a level object the level's location stays as it
  // was and the item says so; the item is destroyed either way.
  void PrepareForGame() override;
  // One surface: the level object's own origin, whatever index and position.
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  int GetSurfacesCount() override { return 1; }

  static constexpr auto Fields() { return LevelItem::Fields(); }
};

}  // namespace game
