/*
 * Hands out the input components, adding each to one shared object the first time it is asked for.
 * The public getters differ only in the cached reference and the InputConfig switch they pass to
 * Get.
 */
#include "src/ball/input/GeneralInput.h"

#include "engine/core/GameObject.h"
#include "src/ball/input/DPadInput.h"
#include "src/ball/input/InputConfig.h"
#include "src/ball/input/KeyboardInput.h"
#include "src/ball/input/MouseInput.h"
#include "src/ball/input/TouchInput.h"
#include "src/ball/input/TrackpadTouchInput.h"

namespace game {

template <class T>
T* GeneralInput::Get(engine::Ref<T>& cached, bool allowed) {
  // The cache is looked at before the switch, so turning a switch off later does not take away a
  // source that already exists.
  if (cached) return cached.Get();
  if (!allowed) return nullptr;
  cached = parentObject()->AddComponent<T>();
  return cached.Get();
}

engine::GameObject* GeneralInput::parentObject() {
  engine::Ref<engine::GameObject>& parent = S()._parentObject;
  // A lost parent is replaced here, and sources created from then on go onto the new object.
  if (!parent) parent = engine::GameObject::Create("GeneralInput");
  return parent.Get();
}

TouchInput* GeneralInput::touchInput() { return Get(S()._touchInput, InputConfig::useTouchInput); }

MouseInput* GeneralInput::mouseInput() { return Get(S()._mouseInput, InputConfig::useMouseInput); }

KeyboardInput* GeneralInput::keyboardInput() {
  return Get(S()._keyboardInput, InputConfig::useKeyboardInput);
}

TrackpadTouchInput* GeneralInput::trackpadTouchInput() {
  return Get(S()._trackpadTouchInput, InputConfig::useTrackpadTouchInput);
}

DPadInput* GeneralInput::dPadInput() { return Get(S()._dPadInput, InputConfig::useDPadInput); }

}  // namespace game
