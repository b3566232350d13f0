/*
 * Passes size to a loaded look, skipping one without a SkinSlider.
 */
#include "src/level/SkinableSlider.h"

#include "src/level/SkinSlider.h"

namespace game {

void SkinableSlider::SizeSkin(engine::GameObject& loaded) {
  if (SkinSlider* part = SkinPart<SkinSlider>(loaded)) part->SetSize(size);
}

}  // namespace game
