/*
 * Passes the crate's width and height to its loaded skin's component.
 */
#include "src/level/SkinableCrate.h"

#include "src/level/SkinCrate.h"

namespace game {

void SkinableCrate::SizeSkin(engine::GameObject& loaded) {
  if (SkinCrate* part = SkinPart<SkinCrate>(loaded)) part->SetSize(size);
}

}  // namespace game
