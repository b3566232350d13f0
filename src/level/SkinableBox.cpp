/*
 * Passes the box's size to its loaded skin's sizing component.
 */
#include "src/level/SkinableBox.h"

#include "src/level/SkinBox.h"

namespace game {

void SkinableBox::SizeSkin(engine::GameObject& loaded) {
  if (SkinBox* part = SkinPart<SkinBox>(loaded)) part->SetSize(size);
}

}  // namespace game
