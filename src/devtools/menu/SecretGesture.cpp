/*
 * Reduces touch or mouse input to one pointer frame and counts taps that both start and end in the
 * expected zone. Step carries the count and the state of the current press from frame to frame, so
 * it needs the frames in order.
 */
#include "src/devtools/menu/SecretGesture.h"

#include "engine/input/Input.h"

namespace game {

SecretGesture::Frame SecretGesture::FromInput() {
  using engine::Input;
  Frame frame;
  frame.touchCount = Input::TouchCount();
  if (frame.touchCount == 1) {
    const engine::Touch touch = Input::GetTouch(0);
    frame.phase = touch.phase;
    frame.position = touch.position;
    return frame;
  }
  if (frame.touchCount != 0) return frame;
  // The left button as the one touch, in every build: otherwise nothing could open the menu.
  const bool down = Input::GetMouseButtonDown(0);
  const bool up = Input::GetMouseButtonUp(0);
  // A button merely held down yields no touch, so the frames between press and release leave the
  // sequence alone.
  if (!down && !up) return frame;
  const engine::Vector3 mouse = Input::MousePosition();
  frame.touchCount = 1;
  frame.phase = down ? engine::TouchPhase::Began : engine::TouchPhase::Ended;
  frame.position = {mouse.x, mouse.y};
  return frame;
}

bool SecretGesture::IsTapPositionInTheZone(engine::Vector2 position, int screenWidth,
                                           int screenHeight) const {
  const float w = static_cast<float>(screenWidth);
  const float h = static_cast<float>(screenHeight);
  // On a 1000 x 2000 screen y must exceed 1700; x must exceed 750 for the first two taps and lie
  // between 300 and 700 afterwards.
  if (!(position.y > 0.85f * h)) return false;
  if (consecutiveValidTaps < 2) return position.x > 0.75f * w;
  return position.x > 0.3f * w && position.x < 0.7f * w;
}

bool SecretGesture::Step(const Frame& frame, int screenWidth, int screenHeight) {
  if (frame.touchCount != 1) return false;
  if (frame.phase == engine::TouchPhase::Began) {
    clickStartedInTheZone = IsTapPositionInTheZone(frame.position, screenWidth, screenHeight);
    if (!clickStartedInTheZone) consecutiveValidTaps = 0;
    return false;
  }
  if (frame.phase != engine::TouchPhase::Ended || !clickStartedInTheZone) return false;
  // The count has not changed since the press, so the release is tested against the same zone.
  if (!IsTapPositionInTheZone(frame.position, screenWidth, screenHeight)) {
    consecutiveValidTaps = 0;
    return false;
  }
  ++consecutiveValidTaps;
  if (consecutiveValidTaps != consecutiveValidTapsNeeded) return false;
  consecutiveValidTaps = 0;
  return true;
}

}  // namespace game
