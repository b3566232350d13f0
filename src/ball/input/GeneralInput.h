#pragma once

#include "engine/core/Ref.h"
#include "src/foundation/Single.h"

namespace engine {
class GameObject;
}

namespace game {

class DPadInput;
class KeyboardInput;
class MouseInput;
class TouchInput;
class TrackpadTouchInput;

// The input sources, each created on first request on one shared object "GeneralInput" as the
// InputConfig switches allow. A switched-off source is none (and creates nothing); a destroyed
// one is created again on the next request.
class GeneralInput {
 public:
  GeneralInput() = delete;

  static engine::GameObject* parentObject();
  static TouchInput* touchInput();
  static MouseInput* mouseInput();
  static KeyboardInput* keyboardInput();
  static TrackpadTouchInput* trackpadTouchInput();
  static DPadInput* dPadInput();

 private:
  template <class T>
  static T* Get(engine::Ref<T>& cached, bool allowed);

  struct Statics {
    engine::Ref<engine::GameObject> _parentObject;
    engine::Ref<TouchInput> _touchInput;
    engine::Ref<MouseInput> _mouseInput;
    engine::Ref<KeyboardInput> _keyboardInput;
    engine::Ref<TrackpadTouchInput> _trackpadTouchInput;
    engine::Ref<DPadInput> _dPadInput;
  };
  static Statics& S() { return Single<Statics>::State(); }
};

}  // namespace game
