/*
 * Turns the engine's touches into single-finger events and two-finger gesture events. Each frame,
 * every touch is first handled by itself according to its phase, with a record per finger id kept
 * from begin to end to recognise taps. The two-finger state is then brought up to date:
 * trackedTouch0 and trackedTouch1 hold the pair a gesture began with, and doubleTouchTracked tells
 * whether one is running.
 */
#include "src/ball/input/TouchInput.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {
namespace {

// A lifted or cancelled finger is still listed by the engine in the frame it ends, so the
// two-finger code filters on phase.
bool IsActive(const engine::Touch& touch) {
  return touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
}

float SquaredLength(const engine::Vector2& v) { return v.x * v.x + v.y * v.y; }

}  // namespace

void TouchInput::Update() {
  const int count = engine::Input::TouchCount();
  for (int i = 0; i < count; ++i) {
    engine::Touch touch = engine::Input::GetTouch(i);
    // A touch has one phase per frame, so at most one of these three calls acts on it.
    VerifyTouchEnd(touch);
    VerifyTouchBegin(touch);
    VerifyTouchDrag(touch);
  }
  VerifyDoubleTouch();
}

void TouchInput::VerifyTouchEnd(const engine::Touch& touch) {
  const bool cancelled = touch.phase == engine::TouchPhase::Canceled;
  if (touch.phase != engine::TouchPhase::Ended && !cancelled) return;
  auto record = infoForMouseDownDictionary.find(touch.fingerId);
  if (record != infoForMouseDownDictionary.end()) {
    const int64_t frames = static_cast<int64_t>(engine::Time::FrameCount()) - record->second.frame;
    // The allowed travel grows with the contact size and its uncertainty: a radius of 10 with a
    // variance of 2 gives 14.
    const float radius = touch.radius + 2 * touch.radiusVariance;
    // A cancelled touch is never a tap, however short, but it still raises the end event below so
    // a drag does not stay open.
    if (!cancelled && frames <= tapMaxFrameDuration &&
        FingerRemainedStationary(record->second.position, touch, radius)) {
      FireTouchTap(GetTouchInfo(touch));
    }
    // Finger ids can be used again for later touches, so the record goes with its touch.
    infoForMouseDownDictionary.erase(record);
  }
  FireTouchEnd(GetTouchInfo(touch));
}

void TouchInput::VerifyTouchBegin(const engine::Touch& touch) {
  if (touch.phase != engine::TouchPhase::Began) return;
  infoForMouseDownDictionary.insert_or_assign(touch.fingerId,
                                              InputInfo(touch.fingerId, touch.position));
  FireTouchBegin(GetTouchInfo(touch));
}

void TouchInput::VerifyTouchDrag(const engine::Touch& touch) {
  // A resting finger also raises a drag, so listeners hear from a held finger every frame.
  if (touch.phase != engine::TouchPhase::Moved && touch.phase != engine::TouchPhase::Stationary) {
    return;
  }
  FireTouchDrag(GetTouchInfo(touch));
}

void TouchInput::VerifyDoubleTouch() {
  // This count includes touches ending in this frame, unlike the active touches used below.
  if (engine::Input::TouchCount() > 1) {
    if (!doubleTouchTracked) {
      engine::Touch first = GetActiveTouch(0);
      engine::Touch second = GetActiveTouch(1);
      FireDoubleTouchBegin(GetTouchInfo(first), GetTouchInfo(second));
      SetTrackedTouches(first, second);
      doubleTouchTracked = true;
      // The first frame of a gesture raises only begin; drags start with the next frame.
      return;
    }
    // With both fingers still down this is a drag. Otherwise control falls through to the end
    // below, even if other fingers keep the count above 1.
    if (VerifyIfTrackedTouchesAreStillPresent()) {
      // Only the finger ids of the stored pair are used; position and phase are looked up again
      // for this frame.
      FireDoubleTouchDrag(GetTouchInfo(GetTouchForFingerID(trackedTouch0.fingerId)),
                          GetTouchInfo(GetTouchForFingerID(trackedTouch1.fingerId)));
      return;
    }
  } else if (!doubleTouchTracked) {
    return;
  }
  std::optional<TouchInfo> remaining =
      GetStillPresentTouch(trackedTouch0.fingerId, trackedTouch1.fingerId, GetActiveTouches());
  // The pointer refers to a local value, so it is valid only during the call.
  FireDoubleTouchEnd(remaining ? &*remaining : nullptr);
  // Clearing the flag lets a new pair begin on the next frame if more than one touch is present
  // then.
  doubleTouchTracked = false;
}

TouchInfo TouchInput::GetTouchInfo(const engine::Touch& touch) {
  return TouchInfo(touch.fingerId, touch.position, touch.phase);
}

bool TouchInput::VerifyIfTrackedTouchesAreStillPresent() const {
  bool found0 = false;
  bool found1 = false;
  for (const engine::Touch& touch : GetActiveTouches()) {
    found0 = found0 || touch.fingerId == trackedTouch0.fingerId;
    found1 = found1 || touch.fingerId == trackedTouch1.fingerId;
  }
  return found0 && found1;
}

engine::Touch TouchInput::GetActiveTouch(int skip) {
  for (const engine::Touch& touch : GetActiveTouches()) {
    // Counts down through the active touches, so skip 0 returns the first and skip 1 the second.
    // With too few, a warning is logged and a default touch returned.
    if (skip-- == 0) return touch;
  }
  engine::Log::Warning(std::string(TOUCH_WARNING));
  return engine::Touch{};
}

std::vector<engine::Touch> TouchInput::GetActiveTouches() {
  std::vector<engine::Touch> active;
  const int count = engine::Input::TouchCount();
  // Stops at MAX_ACTIVE_TOUCHES active touches; ended ones are passed over and do not use up the
  // limit.
  for (int i = 0; i < count && static_cast<int>(active.size()) < MAX_ACTIVE_TOUCHES; ++i) {
    engine::Touch touch = engine::Input::GetTouch(i);
    if (IsActive(touch)) active.push_back(touch);
  }
  return active;
}

engine::Touch TouchInput::GetTouchForFingerID(int32_t fingerId) {
  for (const engine::Touch& touch : GetActiveTouches()) {
    if (touch.fingerId == fingerId) return touch;
  }
  engine::Log::Warning(std::string(TOUCH_WARNING));
  return engine::Touch{};
}

void TouchInput::SetTrackedTouches(const engine::Touch& touch0, const engine::Touch& touch1) {
  trackedTouch0 = touch0;
  trackedTouch1 = touch1;
}

std::optional<TouchInfo> TouchInput::GetStillPresentTouch(
    int32_t fingerId0, int32_t fingerId1, const std::vector<engine::Touch>& touches) {
  for (const engine::Touch& touch : touches) {
    // Returns the first touch in list order that belongs to the pair, whichever of the two it is.
    if (touch.fingerId == fingerId0 || touch.fingerId == fingerId1) return GetTouchInfo(touch);
  }
  return std::nullopt;
}

bool TouchInput::FingerRemainedStationary(const engine::Vector2& startPosition,
                                          const engine::Touch& touch, float radius) {
  // Two conditions: the last frame's movement must be below the radius, and the total distance
  // from the start at most the radius. With radius 14, a finger that ends 5 away but moved 20 in
  // its last frame is not stationary.
  return SquaredLength(touch.deltaPosition) < radius * radius &&
         SquaredLength(startPosition - touch.position) <= radius * radius;
}

}  // namespace game
