/*
 * Swings the previewed hammer from +angle to -angle: with rotationAngle 15, t 0.25 gives 7.5
 * degrees.
 */
#include "src/authoring/items/LevelSkinableHammer.h"

namespace game {

float LevelSkinableHammer::PreviewYaw(float t) const {
  return rotationAngle - 2 * rotationAngle * t;
}

void LevelSkinableHammer::GiveSizes(SkinableHammer& part) const {
  part.lenght = lenght;
  part.headSize = headSize;
}

}  // namespace game
