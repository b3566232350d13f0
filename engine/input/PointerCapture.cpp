/*
 * Filters the raw input state down to what the game may see, by remembering across frames which
 * buttons and fingers began as the game's. Queries combine the raw state, the capture flag and
 * that ownership. NextFrame has to run once per frame while the raw state still holds the finished
 * frame, since it derives the new ownership from it.
 */
#include "engine/input/PointerCapture.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

namespace engine {

namespace {
bool Finished(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}
}  // namespace

void PointerCapture::NextFrame() {
  for (int b = 0; b < InputState::MOUSE_BUTTONS; ++b) {
    gameButtons[b] = !captured && state.GetMouseButton(b) && GameOwns(b);
  }
  std::vector<int> kept;
  if (!captured) {
    // GameTouches reads gameFingers and captured, so the list is replaced and the flag cleared
    // only after this loop.
    for (const Touch& touch : GameTouches()) {
      if (!Finished(touch)) kept.push_back(touch.fingerId);
    }
  }
  gameFingers = std::move(kept);
  captured = false;
}

bool PointerCapture::GameOwns(int button) const {
  // A press that starts this frame is not in gameButtons until NextFrame, so the down edge counts
  // as ownership too; a click that starts and ends in one frame still reports its release.
  return gameButtons[button] || state.GetMouseButtonDown(button);
}

bool PointerCapture::GameOwnsFinger(int fingerId) const {
  return std::find(gameFingers.begin(), gameFingers.end(), fingerId) != gameFingers.end();
}

bool PointerCapture::GetMouseButton(int button) const {
  return !captured && state.GetMouseButton(button) && GameOwns(button);
}

bool PointerCapture::GetMouseButtonDown(int button) const {
  return !captured && state.GetMouseButtonDown(button);
}

bool PointerCapture::GetMouseButtonUp(int button) const {
  if (button < 0 || button >= InputState::MOUSE_BUTTONS) return false;
  // Under a capture the game's own press ends now, whatever the button does.
  if (captured) return gameButtons[button];
  return state.GetMouseButtonUp(button) && GameOwns(button);
}

Vector2 PointerCapture::MouseScrollDelta() const {
  return captured ? Vector2(0, 0) : state.MouseScrollDelta();
}

std::vector<Touch> PointerCapture::GameTouches() const {
  std::vector<Touch> touches;
  for (int i = 0; i < state.TouchCount(); ++i) {
    Touch touch = state.GetTouch(i);
    const bool owned = GameOwnsFinger(touch.fingerId);
    if (captured) {
      if (!owned) continue;
      if (!Finished(touch)) touch.phase = TouchPhase::Canceled;
    } else if (!owned && touch.phase != TouchPhase::Began) {
      // Finger 7 that touched down under a capture is Moved in the next frame and not owned, so it
      // stays hidden until it lifts.
      continue;
    }
    touches.push_back(touch);
  }
  return touches;
}

Touch PointerCapture::GetTouch(int index) const {
  const std::vector<Touch> touches = GameTouches();
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Error("Input: touch index " + std::to_string(index) + " out of range (" +
               std::to_string(touches.size()) + " touches)");
    return Touch{};
  }
  return touches[static_cast<size_t>(index)];
}

}  // namespace engine
