/*
 * Supplies the turn GetSurfacePoint() applies within a path node's frame.
 */
#include "src/authoring/items/LevelSkinableSlider.h"

#include "engine/math/Quat.h"

namespace game {

engine::Quaternion LevelSkinableSlider::SurfaceTurn() const {
  return engine::Quat::Euler(-90, 0, 90);
}

}  // namespace game
