/*
 * Hands the authored size to the wall, in preview and bake alike.
 */
#include "src/authoring/items/LevelSkinableWall.h"

namespace game {

void LevelSkinableWall::GiveSizes(SkinableWall& part) const { part.size = size; }

}  // namespace game
