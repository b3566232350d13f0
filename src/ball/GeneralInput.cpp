#include "src/ball/GeneralInput.h"

#include "engine/core/GameObject.h"
#include "src/ball/DPadInput.h"
#include "src/ball/InputConfig.h"
#include "src/ball/KeyboardInput.h"
#include "src/ball/MouseInput.h"
#include "src/ball/TouchInput.h"
#include "src/ball/TrackpadTouchInput.h"

namespace game {

template <class T>
T* GeneralInput::Get(engine::Ref<T>& cached, bool allowed) {
  if (cached) return cached.Get();
  if (!allowed) return nullptr;
  cached = parentObject()->AddComponent<T>();
  return cached.Get();
}

engine::GameObject* GeneralInput::parentObject() {
  if (!_parentObject) _parentObject = engine::GameObject::Create("GeneralInput");
  return _parentObject.Get();
}

TouchInput* GeneralInput::touchInput() { return Get(_touchInput, InputConfig::useTouchInput); }

MouseInput* GeneralInput::mouseInput() { return Get(_mouseInput, InputConfig::useMouseInput); }

KeyboardInput* GeneralInput::keyboardInput() {
  return Get(_keyboardInput, InputConfig::useKeyboardInput);
}

TrackpadTouchInput* GeneralInput::trackpadTouchInput() {
  return Get(_trackpadTouchInput, InputConfig::useTrackpadTouchInput);
}

DPadInput* GeneralInput::dPadInput() { return Get(_dPadInput, InputConfig::useDPadInput); }

}  // namespace game
