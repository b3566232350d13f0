/*
 * Gives marker items their single surface pose and a bake that logs a warning before the base
 * class's bake step.
 */
#include "src/authoring/MarkerItem.h"

#include <string>

#include "engine/base/Log.h"

namespace game {

void MarkerItem::PrepareForGame() {
  engine::Log::Warning("[" + GetType().name + "] '" + GetName() +
                       "' has no runtime part yet: left out of the baked level");
  LevelItem::PrepareForGame();
}

OrientedPoint MarkerItem::GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                          engine::Space relativeTo) {
  (void)surfaceIndex;
  (void)relativePosition;
  const OrientedPoint& origin = OrientedPoint::zero();
  // The zero pose is transformed only for world space; other spaces get it as it is.
  return relativeTo == engine::Space::World ? TransformOrientedPoint(origin) : origin;
}

}  // namespace game
