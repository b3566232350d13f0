#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

namespace game {

// Reports the observed keys once per frame: down and stay in the frame a key goes down, stay
// while held, up in the frame it is released. A key observed twice is reported twice.
class KeyboardInput : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "KeyboardInput";

  using KeyDownHandler = std::function<void(engine::KeyCode)>;
  using KeyStayHandler = std::function<void(engine::KeyCode)>;
  using KeyUpHandler = std::function<void(engine::KeyCode)>;

  engine::Event<engine::KeyCode> OnKeyDown;
  engine::Event<engine::KeyCode> OnKeyStay;
  engine::Event<engine::KeyCode> OnKeyUp;
  std::vector<engine::KeyCode> observedKeys;

  void Update() override;

  // Appends, without looking for a copy.
  void AddTrackedKey(engine::KeyCode key) { observedKeys.push_back(key); }
  void ResetTrackedKeys() { observedKeys.clear(); }

  void FireKeyDown(engine::KeyCode key);
  void FireKeyStay(engine::KeyCode key);
  void FireKeyUp(engine::KeyCode key);

  void VerifyKeyDown(engine::KeyCode key);
  void VerifyKeyStay(engine::KeyCode key);
  void VerifyKeyUp(engine::KeyCode key);

 private:
  // A member, so the per-frame copy of observedKeys reuses its storage.
  std::vector<engine::KeyCode> keysThisFrame;
};

}  // namespace game
