/*
 * Turns leg progress into an opening angle and sizes the loaded barrier.
 */
#include "src/level/SkinableBarrier.h"

#include "src/level/SkinBarrier.h"

namespace game {

void SkinableBarrier::UpdateObject(float currentT, int currentDirection) {
  const float v = skinable_motion::SwingProgress(*this, currentT, currentDirection);
  // With a rotationAngle of 90 and v = 0.25, a forward leg gives 22.5 and a backward one 67.5.
  debugCurrAngle = rotationAngle * (currentDirection >= 1 ? v : 1 - v);
  ApplyAngle(debugCurrAngle);
}

void SkinableBarrier::SizeSkin(engine::GameObject& loaded) {
  if (SkinBarrier* part = SkinPart<SkinBarrier>(loaded)) part->SetSize(scale, length);
}

}  // namespace game
