/*
 * Forwards static calls to the InputSystem of the running engine and keeps no state of its own.
 * Keys, typed text and the mouse position come straight from InputState, while touches, mouse
 * buttons and scroll go through PointerCapture, which can hold them back. The axes draw on both.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
const InputState& State() { return Input::System().State(); }
const PointerCapture& Pointer() { return Input::System().Pointer(); }
bool IsMouseAxis(std::string_view name) { return name == "Mouse X" || name == "Mouse Y"; }
}  // namespace

InputSystem& Input::System() { return Engine::Require().GetOrAddSystem<InputSystem>(); }

int Input::TouchCount() { return Pointer().TouchCount(); }
Touch Input::GetTouch(int index) { return Pointer().GetTouch(index); }
bool Input::MultiTouchEnabled() { return State().multiTouchEnabled; }
// Goes through System() because the State() helper hands out a const reference.
void Input::SetMultiTouchEnabled(bool enabled) { System().State().multiTouchEnabled = enabled; }
bool Input::SimulateMouseWithTouches() { return State().simulateMouseWithTouches; }
void Input::SetSimulateMouseWithTouches(bool enabled) {
  System().State().simulateMouseWithTouches = enabled;
}

bool Input::MousePresent() { return State().MousePresent(); }
bool Input::GetMouseButton(int button) { return Pointer().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return Pointer().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return Pointer().GetMouseButtonUp(button); }
// Read from the state, not through the capture, so the position stays available while an overlay
// holds the pointer.
Vector3 Input::MousePosition() { return State().MousePosition(); }
Vector2 Input::MouseScrollDelta() { return Pointer().MouseScrollDelta(); }

// Capture silences only the two mouse axes: with the pointer held, "Mouse X" gives 0 while
// "Horizontal" still comes from the state.
float Input::GetAxis(std::string_view name) {
  return Pointer().IsCaptured() && IsMouseAxis(name) ? 0 : State().GetAxis(name);
}
float Input::GetAxisRaw(std::string_view name) {
  return Pointer().IsCaptured() && IsMouseAxis(name) ? 0 : State().GetAxisRaw(name);
}

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }

const std::string& Input::InputString() { return State().InputString(); }
bool Input::TextInputDelivered() { return State().TextInputDelivered(); }

}  // namespace engine
