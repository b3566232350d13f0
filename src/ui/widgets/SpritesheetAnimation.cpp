/*
 * Adds up unscaled frame time and swaps the image's sprite when a full frame's worth has passed,
 * wrapping at the end of the list.
 */
#include "src/ui/widgets/SpritesheetAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void SpritesheetAnimation::Awake() {
  target = GetComponent<engine::Image>();
  ShowCurrent();
}

void SpritesheetAnimation::Update() {
  frameTime += engine::Time::UnscaledDeltaTime();
  // No rate, no frames: the first picture stays.
  if (fps <= 0 || sprites.empty()) return;
  if (frameTime < 1.0f / static_cast<float>(fps)) return;
  // Time beyond the frame's length is dropped, not carried into the next frame.
  frameTime = 0;
  currentSprite = (currentSprite + 1) % static_cast<int>(sprites.size());
  ShowCurrent();
}

void SpritesheetAnimation::ShowCurrent() {
  // currentSprite can be set from data, so its range is checked here.
  if (!target || currentSprite < 0 || currentSprite >= static_cast<int>(sprites.size())) return;
  target->SetSprite(sprites[static_cast<size_t>(currentSprite)]);
}

}  // namespace game
