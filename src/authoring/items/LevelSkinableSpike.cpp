/*
 * Keeps surface poses at the path node's own rotation; the default y of 0 picks the path's start.
 */
#include "src/authoring/items/LevelSkinableSpike.h"

#include "engine/math/Quat.h"

namespace game {

engine::Quaternion LevelSkinableSpike::SurfaceTurn() const { return engine::Quat::IDENTITY; }

engine::Vector2 LevelSkinableSpike::GetSurfaceDefaultRelativePosition(int surfaceIndex) {
  (void)surfaceIndex;
  return engine::Vector2(0.5f, 0.0f);
}

}  // namespace game
