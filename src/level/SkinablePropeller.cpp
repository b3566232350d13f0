/*
 * Feeds the swing angle for the current time and direction to ApplyAngle, and sizes a loaded look
 * when it has a SkinPropeller.
 */
#include "src/level/SkinablePropeller.h"

#include "src/level/SkinPropeller.h"

namespace game {

void SkinablePropeller::UpdateObject(float currentT, int currentDirection) {
  ApplyAngle(SwingAngle(currentT, currentDirection));
}

void SkinablePropeller::SizeSkin(engine::GameObject& loaded) {
  if (SkinPropeller* part = SkinPart<SkinPropeller>(loaded)) {
    part->SetSize(bladesCount, length, hubSize);
  }
}

}  // namespace game
