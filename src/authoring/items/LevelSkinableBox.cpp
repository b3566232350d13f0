/*
 * Copies the authored size into the runtime part.
 */
#include "src/authoring/items/LevelSkinableBox.h"

namespace game {

void LevelSkinableBox::GiveSizes(SkinableBox& part) const { part.size = size; }

}  // namespace game
