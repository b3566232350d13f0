/*
 * Applies the shared swing law to the hammer's body: at rotationAngle 60, a quarter of a forward
 * leg gives 30 degrees.
 */
#include "src/level/SkinableHammer.h"

#include "src/level/SkinHammer.h"

namespace game {

void SkinableHammer::UpdateObject(float currentT, int currentDirection) {
  ApplyAngle(SwingAngle(currentT, currentDirection));
}

void SkinableHammer::SizeSkin(engine::GameObject& loaded) {
  if (SkinHammer* part = SkinPart<SkinHammer>(loaded)) part->SetSize(lenght, headSize);
}

}  // namespace game
