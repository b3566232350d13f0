/*
 * Turns a stream of input events into one frame's view of keys, mouse, typed text, touches and
 * axes. BeginFrame clears what belongs to a single frame and ages the touches, Apply routes each
 * event to the key, button, pointer or touch handler, and EndFrame moves the smoothed axes by the
 * keys held at that point. Held flags, the pointer position and the touch list carry over between
 * frames, while down and up flags, deltas and text start afresh. A touch can also drive the
 * pointer and button 0, so touch events may change the mouse state too.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key); }
bool ValidButton(int button) { return button >= 0 && button < InputState::MOUSE_BUTTONS; }
}  // namespace

// Held flags are left alone, since a key stays down until its KeyUp arrives. The deltas are sums
// over the frame and would keep growing if this call were left out.
void InputState::BeginFrame() {
  keysDown.fill(false);
  keysUp.fill(false);
  buttonsDown.fill(false);
  buttonsUp.fill(false);
  mouseDelta = {0, 0};
  scrollDelta = {0, 0};
  inputString.clear();
  // Finished touches leave before the loop below publishes pending ends; in the other order a
  // short tap would vanish without its end being seen. A tap that begins and ends in frame 10
  // reads Began in 10, Ended in 11 and is gone in 12.
  std::erase_if(tracked, [](const TrackedTouch& t) {
    return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
  });
  for (TrackedTouch& t : tracked) {
    t.touch.deltaPosition = {0, 0};
    if (t.endPending) {
      t.touch.phase = t.pendingPhase;
      t.endPending = false;
    } else {
      t.touch.phase = TouchPhase::Stationary;
    }
  }
}

void InputState::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
      ApplyKey(event.key, event.type == InputEventType::KeyDown);
      break;
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
      mousePresent = true;
      if (event.hasPosition) MovePointer(event.position, nullptr);
      ApplyMouseButton(event.button, event.type == InputEventType::MouseDown);
      break;
    case InputEventType::MouseMove:
      mousePresent = true;
      MovePointer(event.position, event.hasDelta ? &event.delta : nullptr);
      break;
    case InputEventType::MouseWheel:
      mousePresent = true;
      scrollDelta += event.delta;
      break;
    case InputEventType::TextInput:
      inputString += event.text;
      textInputDelivered = true;
      break;
    case InputEventType::TouchBegin:
    case InputEventType::TouchMove:
    case InputEventType::TouchEnd:
    case InputEventType::TouchCancel:
      ApplyTouch(event);
      break;
    case InputEventType::MousePresence:
      mousePresent = event.present;
      break;
    case InputEventType::ApplicationPause:
      break;  // the engine's business; the input system hands it on
  }
}

void InputState::EndFrame(float unscaledDeltaTime) {
  const float dt = std::max(unscaledDeltaTime, 0.0f);
  // The target is read from the held flags, so a key pressed and released within one frame sets
  // its down and up flags but does not push the axis.
  horizontal = SmoothAxis(
      horizontal,
      DigitalAxisTarget(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A), dt);
  vertical = SmoothAxis(
      vertical, DigitalAxisTarget(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S),
      dt);
}

// Builds the list without changing any state; the releases take effect only when the caller passes
// the events to Apply.
std::vector<InputEvent> InputState::ReleaseEverything() const {
  std::vector<InputEvent> events;
  for (size_t i = 0; i < KEY_COUNT; ++i) {
    if (!keysHeld[i]) continue;
    InputEvent e;
    e.type = InputEventType::KeyUp;
    e.key = static_cast<KeyCode>(i);
    events.push_back(e);
  }
  for (const TrackedTouch& t : tracked) {
    // These touches have already ended or have an end waiting, so they need no cancel.
    if (t.endPending || t.touch.phase == TouchPhase::Ended ||
        t.touch.phase == TouchPhase::Canceled) {
      continue;
    }
    InputEvent e;
    e.type = InputEventType::TouchCancel;
    e.fingerId = t.touch.fingerId;
    e.hasPosition = true;
    e.position = t.touch.position;
    events.push_back(e);
  }
  // Buttons last: a cancelled finger that stood in for the mouse has released its button above.
  for (int b = 0; b < MOUSE_BUTTONS; ++b) {
    if (!buttonsHeld[b] || (b == 0 && mouseFinger >= 0)) continue;
    InputEvent e;
    e.type = InputEventType::MouseUp;
    e.button = b;
    events.push_back(e);
  }
  return events;
}

bool InputState::GetKey(KeyCode key) const {
  // The range test must come first, because Count is one past the last valid index. KeyCode::None
  // reads false, as ApplyKey never stores it.
  return key < KeyCode::Count && keysHeld[KeyIndex(key)];
}
bool InputState::GetKeyDown(KeyCode key) const {
  return key < KeyCode::Count && keysDown[KeyIndex(key)];
}
bool InputState::GetKeyUp(KeyCode key) const {
  return key < KeyCode::Count && keysUp[KeyIndex(key)];
}

bool InputState::GetMouseButton(int button) const {
  return ValidButton(button) && buttonsHeld[button];
}
bool InputState::GetMouseButtonDown(int button) const {
  return ValidButton(button) && buttonsDown[button];
}
bool InputState::GetMouseButtonUp(int button) const {
  return ValidButton(button) && buttonsUp[button];
}

Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) {
    Log::Error("Input: touch index " + std::to_string(index) + " out of range (" +
               std::to_string(TouchCount()) + " touches)");
    return Touch{};
  }
  return tracked[static_cast<size_t>(index)].touch;
}

float InputState::GetAxis(std::string_view name) const {
  // Only the returned value snaps to 0 inside the dead zone; the stored one goes on moving. The
  // mouse axes are not smoothed and fall through to GetAxisRaw.
  if (name == "Horizontal") return std::abs(horizontal) < AXIS_DEAD_ZONE ? 0 : horizontal;
  if (name == "Vertical") return std::abs(vertical) < AXIS_DEAD_ZONE ? 0 : vertical;
  return GetAxisRaw(name);
}

float InputState::GetAxisRaw(std::string_view name) const {
  if (name == "Horizontal") {
    return DigitalAxisTarget(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A);
  }
  if (name == "Vertical") {
    return DigitalAxisTarget(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S);
  }
  // Not limited to the range -1 to 1: a movement of 20 in one frame reads as 2.
  if (name == "Mouse X") return mouseDelta.x * MOUSE_AXIS_SENSITIVITY;
  if (name == "Mouse Y") return mouseDelta.y * MOUSE_AXIS_SENSITIVITY;
  // insert reports true only for a name not yet in the set, so a bad name polled every frame is
  // logged once.
  if (reportedAxes.insert(std::string(name)).second) {
    Log::Error("Input: axis \"" + std::string(name) + "\" is not set up");
  }
  return 0;
}

// A press and release within one frame leave both the down and up flags set with the held flag
// false, so a quick tap is not lost.
void InputState::ApplyKey(KeyCode key, bool down) {
  if (key == KeyCode::None || key >= KeyCode::Count) return;
  const size_t i = KeyIndex(key);
  if (down) {
    // Auto-repeat arrives as further downs of a held key; they are not new presses.
    if (keysHeld[i]) return;
    keysHeld[i] = true;
    keysDown[i] = true;
  } else {
    if (!keysHeld[i]) return;
    keysHeld[i] = false;
    keysUp[i] = true;
  }
}

// A mouse and a finger share button 0. If both press it, the second down is no new press, and the
// first release lets go for both.
void InputState::ApplyMouseButton(int button, bool down) {
  if (!ValidButton(button)) return;
  if (down) {
    if (buttonsHeld[button]) return;
    buttonsHeld[button] = true;
    buttonsDown[button] = true;
  } else {
    if (!buttonsHeld[button]) return;
    buttonsHeld[button] = false;
    buttonsUp[button] = true;
  }
}

// Without an explicit delta the movement is the distance from the last position, so it has to be
// taken before that position is overwritten.
void InputState::MovePointer(Vector2 position, const Vector2* delta) {
  mouseDelta += delta ? *delta : position - mousePosition;
  mousePosition = position;
}

InputState::TrackedTouch* InputState::FindTouch(int fingerId) {
  for (TrackedTouch& t : tracked) {
    if (t.touch.fingerId == fingerId) return &t;
  }
  return nullptr;
}

void InputState::ApplyTouch(const InputEvent& event) {
  TrackedTouch* existing = FindTouch(event.fingerId);
  const bool finished =
      existing && (existing->endPending || existing->touch.phase == TouchPhase::Ended ||
                   existing->touch.phase == TouchPhase::Canceled);
  if (event.type == InputEventType::TouchBegin) {
    // A finger id is reused only once its previous touch has left the list.
    if (existing) {
      Log::Warning("Input: touch " + std::to_string(event.fingerId) +
                   (finished ? " began again in the frame it ended" : " began while down") +
                   "; the new touch is ignored");
      return;
    }
    // Any touch still listed blocks a new one, even one that ended in this frame. The refused
    // finger gets no entry, so its later moves and end are ignored as well.
    if (!multiTouchEnabled && !tracked.empty()) return;
    TrackedTouch t;
    t.touch.fingerId = event.fingerId;
    t.touch.position = event.position;
    t.touch.phase = TouchPhase::Began;
    t.touch.radius = event.radius;
    t.touch.radiusVariance = event.radiusVariance;
    tracked.push_back(t);
    // The finger keeps the mouse role until it ends or is cancelled. A second finger already down
    // does not inherit it; the next one to begin does.
    if (simulateMouseWithTouches && mouseFinger < 0) {
      mouseFinger = event.fingerId;
      MovePointer(event.position, nullptr);
      ApplyMouseButton(0, true);
    }
    return;
  }
  if (!existing || finished) return;
  Touch& touch = existing->touch;
  // Several moves in one frame add up: x going from 100 to 104 to 110 gives a delta of 10.
  touch.deltaPosition += event.position - touch.position;
  const bool moved = event.position != touch.position;
  touch.position = event.position;
  touch.radius = event.radius;
  touch.radiusVariance = event.radiusVariance;
  if (event.type == InputEventType::TouchMove) {
    // Began wins over Moved for the whole frame, so the start of a touch is not hidden by an early
    // move; the movement still shows in deltaPosition.
    if (moved && touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
  } else {
    const TouchPhase end =
        event.type == InputEventType::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
    // A touch shows one phase per frame, so an end that follows Began in the same frame waits for
    // the next BeginFrame.
    if (touch.phase == TouchPhase::Began) {
      existing->endPending = true;
      existing->pendingPhase = end;
    } else {
      touch.phase = end;
    }
  }
  if (mouseFinger == event.fingerId) {
    MovePointer(event.position, nullptr);
    // The button is released at once even if the touch's own end is pending, so a tap gives button
    // down and up in one frame, a frame before the touch reads Ended.
    if (event.type != InputEventType::TouchMove) {
      ApplyMouseButton(0, false);
      mouseFinger = -1;
    }
  }
}

float InputState::DigitalAxisTarget(KeyCode positive, KeyCode positiveAlt, KeyCode negative,
                                    KeyCode negativeAlt) const {
  float value = 0;
  // Both keys of one direction count once, and opposite directions cancel to 0.
  if (GetKey(positive) || GetKey(positiveAlt)) value += 1;
  if (GetKey(negative) || GetKey(negativeAlt)) value -= 1;
  return value;
}

float InputState::SmoothAxis(float value, float target, float dt) {
  if (target == 0) return Mathf::MoveTowards(value, 0, AXIS_GRAVITY * dt);
  // A reversal drops the old deflection first. With value -0.6, target 1 and dt 0.1 the result is
  // 0 + 3 * 0.1 = 0.3, not -0.3.
  if (value != 0 && (value > 0) != (target > 0)) value = 0;
  return Mathf::MoveTowards(value, target, AXIS_SENSITIVITY * dt);
}

}  // namespace engine
