/*
 * Reports presses and releases from mouse button 0 first, then from the first touch; no state is
 * kept between calls.
 */
#include "src/economy/PrimaryPointer.h"

#include "engine/input/Input.h"

namespace game {
namespace {

// The first finger, unless it already shows up as mouse button 0.
bool FirstTouchIn(bool (*phaseMatches)(engine::TouchPhase)) {
  // The count is tested before GetTouch(0), which needs a touch to read.
  if (engine::Input::SimulateMouseWithTouches() || engine::Input::TouchCount() == 0) return false;
  return phaseMatches(engine::Input::GetTouch(0).phase);
}

}  // namespace

bool PrimaryPointer::Pressed() {
  return engine::Input::GetMouseButtonDown(0) ||
         FirstTouchIn([](engine::TouchPhase phase) { return phase == engine::TouchPhase::Began; });
}

bool PrimaryPointer::Released() {
  return engine::Input::GetMouseButtonUp(0) || FirstTouchIn([](engine::TouchPhase phase) {
           // A cancelled touch counts as a release, so a press the system interrupts still ends.
           return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
         });
}

}  // namespace game
