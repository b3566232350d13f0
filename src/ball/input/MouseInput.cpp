/*
 * Turns the engine's polled mouse state into events. Each press leaves a record in
 * infoForMouseDownDictionary, which the release reads to decide whether it was a tap and then
 * removes. Movement is measured against previousMousePosition, which moves forward once, near the
 * end of Update, after the buttons are done.
 */
#include "src/ball/input/MouseInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

void MouseInput::Update() {
  if (!engine::Input::MousePresent()) return;
  for (int32_t button = 0; button < 3; ++button) {
    // Up comes before down, so if a button is released and pressed again within one frame, the old
    // press is judged by its own record before the new one replaces it.
    VerifyMouseButtonUp(button);
    VerifyMouseButtonDown(button);
    VerifyMouseButton(button);
  }
  // This has to follow the button loop: it moves previousMousePosition to the current position,
  // after which GetDeltaPosition would give the button events zero.
  VerifyMouseMove();
  VerifyMouseScrollWheel();
}

void MouseInput::FireMouseButtonDown(const MouseButtonInfo& info) {
  if (OnMouseButtonDown.HasListeners()) OnMouseButtonDown.Raise(info);
}
void MouseInput::FireMouseButtonDrag(const MouseButtonInfo& info) {
  if (OnMouseButtonDrag.HasListeners()) OnMouseButtonDrag.Raise(info);
}
void MouseInput::FireMouseButtonUp(const MouseButtonInfo& info) {
  if (OnMouseButtonUp.HasListeners()) OnMouseButtonUp.Raise(info);
}
void MouseInput::FireMouseButtonTap(const MouseButtonInfo& info) {
  if (OnMouseButtonTap.HasListeners()) OnMouseButtonTap.Raise(info);
}
void MouseInput::FireMouseMove(const MouseButtonInfo& info) {
  if (OnMouseMove.HasListeners()) OnMouseMove.Raise(info);
}
void MouseInput::FireMouseScrollWheel(const engine::Vector2& delta) {
  if (OnMouseScrollWheel.HasListeners()) OnMouseScrollWheel.Raise(delta);
}

void MouseInput::VerifyMouseButtonUp(int32_t button) {
  if (!engine::Input::GetMouseButtonUp(button)) return;
  const engine::Vector2 position = PointerPosition();
  const engine::Vector2 delta = GetDeltaPosition();
  auto record = infoForMouseDownDictionary.find(button);
  if (record != infoForMouseDownDictionary.end()) {
    const int64_t frames = static_cast<int64_t>(engine::Time::FrameCount()) - record->second.frame;
    // Both limits are inclusive. With tapMaxFrameDuration 20, a press in frame 100 released in
    // frame 120 can be a tap, while frame 121 is too late.
    if (frames <= tapMaxFrameDuration &&
        MouseRemainedStationary(record->second.position, position, static_cast<float>(radius))) {
      // The tap is raised before the up event of the same release, so listeners hear down, drags,
      // tap, up.
      FireMouseButtonTap(MouseButtonInfo(button, position, delta));
    }
    infoForMouseDownDictionary.erase(record);
  }
  // Up is raised even when no press was recorded for the button; only the tap needs the record.
  FireMouseButtonUp(MouseButtonInfo(button, position, delta));
}

void MouseInput::VerifyMouseButtonDown(int32_t button) {
  if (!engine::Input::GetMouseButtonDown(button)) return;
  const engine::Vector2 position = PointerPosition();
  // Overwrites any record left by a press whose release was not seen, so the tap test uses the
  // latest press.
  infoForMouseDownDictionary.insert_or_assign(button, InputInfo(button, position));
  FireMouseButtonDown(MouseButtonInfo(button, position, GetDeltaPosition()));
}

void MouseInput::VerifyMouseButton(int32_t button) {
  if (!engine::Input::GetMouseButton(button)) return;
  FireMouseButtonDrag(MouseButtonInfo(button, PointerPosition(), GetDeltaPosition()));
}

void MouseInput::VerifyMouseMove() {
  const engine::Vector2 position = PointerPosition();
  const engine::Vector2 delta = GetDeltaPosition();
  // Compares squared length, so the smallest movement reported is about 0.00001 pixels.
  if (delta.x * delta.x + delta.y * delta.y >= 1e-10f) {
    FireMouseMove(MouseButtonInfo(MouseButtonInfo::MOVE, position, delta));
  }
  // The baseline advances even when the movement was too small to report.
  previousMousePosition = position;
}

void MouseInput::VerifyMouseScrollWheel() {
  const engine::Vector2 delta = engine::Input::MouseScrollDelta();
  if (delta.x != 0 || delta.y != 0) FireMouseScrollWheel(delta);
}

engine::Vector2 MouseInput::GetDeltaPosition() {
  const engine::Vector2 position = PointerPosition();
  // The first call has nothing to compare with, so it takes the current position as baseline and
  // returns zero instead of a jump from the origin.
  if (previousMousePositionNotSet) {
    previousMousePositionNotSet = false;
    previousMousePosition = position;
  }
  return position - previousMousePosition;
}

bool MouseInput::MouseRemainedStationary(const engine::Vector2& startPosition,
                                         const engine::Vector2& currentPosition, float radius) {
  const engine::Vector2 d = currentPosition - startPosition;
  // Squares avoid a root. With radius 10, an offset of (6, 8) gives 100 <= 100 and still counts as
  // stationary. Only the end points are compared, not the path between them.
  return d.x * d.x + d.y * d.y <= radius * radius;
}

engine::Vector2 MouseInput::PointerPosition() {
  const engine::Vector3 position = engine::Input::MousePosition();
  return {position.x, position.y};
}

}  // namespace game
