/*
 * Polls the observed keys each frame and passes their state to the listeners, each Verify method
 * asking the engine and its Fire method raising the event.
 */
#include "src/ball/input/KeyboardInput.h"

#include "engine/input/Input.h"

namespace game {

void KeyboardInput::Update() {
  // A copy: a handler may change the observed keys.
  keysThisFrame = observedKeys;
  // Events come grouped by key: if two keys go down together, the first gets down and stay before
  // the second gets down.
  for (engine::KeyCode key : keysThisFrame) {
    VerifyKeyDown(key);
    VerifyKeyStay(key);
    VerifyKeyUp(key);
  }
}

void KeyboardInput::FireKeyDown(engine::KeyCode key) {
  if (OnKeyDown.HasListeners()) OnKeyDown.Raise(key);
}
void KeyboardInput::FireKeyStay(engine::KeyCode key) {
  if (OnKeyStay.HasListeners()) OnKeyStay.Raise(key);
}
void KeyboardInput::FireKeyUp(engine::KeyCode key) {
  if (OnKeyUp.HasListeners()) OnKeyUp.Raise(key);
}

void KeyboardInput::VerifyKeyDown(engine::KeyCode key) {
  if (engine::Input::GetKeyDown(key)) FireKeyDown(key);
}
void KeyboardInput::VerifyKeyStay(engine::KeyCode key) {
  if (engine::Input::GetKey(key)) FireKeyStay(key);
}
void KeyboardInput::VerifyKeyUp(engine::KeyCode key) {
  if (engine::Input::GetKeyUp(key)) FireKeyUp(key);
}

}  // namespace game
