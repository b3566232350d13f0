/*
 * Hands size to a loaded look's SkinWall, if it has one.
 */
#include "src/level/SkinableWall.h"

#include "src/level/SkinWall.h"

namespace game {

void SkinableWall::SizeSkin(engine::GameObject& loaded) {
  if (SkinWall* part = SkinPart<SkinWall>(loaded)) part->SetSize(size);
}

}  // namespace game
