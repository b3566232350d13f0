/*
 * Turns single-touch taps into a toggle: Update feeds each frame to Step, which remembers where
 * the touch began and flips the listed objects when it ends.
 */
#include "src/devtools/menu/CornerClickDisabler.h"

#include "engine/input/Screen.h"

namespace game {

bool CornerClickDisabler::IsInTheZone(engine::Vector2 position, int screenWidth, int screenHeight) {
  const float w = static_cast<float>(screenWidth);
  const float h = static_cast<float>(screenHeight);
  // On a 1000 by 2000 screen, x must lie between 400 and 600 and y above 1800.
  return position.x > 0.4f * w && position.x < 0.6f * w && position.y > 0.9f * h;
}

void CornerClickDisabler::Start() { Apply(); }

void CornerClickDisabler::Update() {
  Step(SecretGesture::FromInput(), engine::Screen::Width(), engine::Screen::Height());
}

void CornerClickDisabler::Step(const SecretGesture::Frame& frame, int screenWidth,
                               int screenHeight) {
  if (frame.touchCount != 1) return;
  if (frame.phase == engine::TouchPhase::Began) {
    clickStartedInTheZone = IsInTheZone(frame.position, screenWidth, screenHeight);
    return;
  }
  if (frame.phase != engine::TouchPhase::Ended || !clickStartedInTheZone) return;
  // Cleared before the end position is tested, so a tap that slid out is used up as well.
  clickStartedInTheZone = false;
  if (!IsInTheZone(frame.position, screenWidth, screenHeight)) return;
  active = !active;
  Apply();
}

void CornerClickDisabler::Apply() {
  for (const auto& listed : affectedObjects) {
    if (engine::GameObject* object = listed.Get()) object->SetActive(active);
  }
}

}  // namespace game
