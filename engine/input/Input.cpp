#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
const InputState& State() { return Input::System().State(); }
}  // namespace

InputSystem& Input::System() { return Engine::Require().GetOrAddSystem<InputSystem>(); }

int Input::TouchCount() { return State().TouchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }
bool Input::MultiTouchEnabled() { return State().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { System().State().multiTouchEnabled = enabled; }
bool Input::SimulateMouseWithTouches() { return State().simulateMouseWithTouches; }
void Input::SetSimulateMouseWithTouches(bool enabled) {
  System().State().simulateMouseWithTouches = enabled;
}

bool Input::MousePresent() { return State().MousePresent(); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
Vector3 Input::MousePosition() { return State().MousePosition(); }
Vector2 Input::MouseScrollDelta() { return State().MouseScrollDelta(); }

float Input::GetAxis(std::string_view name) { return State().GetAxis(name); }
float Input::GetAxisRaw(std::string_view name) { return State().GetAxisRaw(name); }

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }

}  // namespace engine
