/*
 * Builds input components on demand: every accessor passes its cached slot and its InputConfig
 * switch to Get, which adds the component to one shared object on first use.
 */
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
  // The cache is tested before the switch, so a component made earlier is still returned after its
  // switch goes off. Null means that nothing is cached and the switch is off.
  if (cached) return cached.Get();
  if (!allowed) return nullptr;
  cached = parentObject()->AddComponent<T>();
  return cached.Get();
}

engine::GameObject* GeneralInput::parentObject() {
  engine::Ref<engine::GameObject>& parent = S()._parentObject;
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
