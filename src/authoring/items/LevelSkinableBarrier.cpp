/*
 * Turns the preview in proportion to t, so 0.5 of 90 gives 45, and hands the authored sizes to the
 * runtime part.
 */
#include "src/authoring/items/LevelSkinableBarrier.h"

namespace game {

float LevelSkinableBarrier::PreviewYaw(float t) const { return t * rotationAngle; }

void LevelSkinableBarrier::GiveSizes(SkinableBarrier& part) const {
  part.length = length;
  part.scale = scale;
}

}  // namespace game
