#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/MathTypes.h"
#include "src/ball/input/InputInfo.h"
#include "src/ball/input/MouseButtonInfo.h"

namespace game {

// Polls the mouse once per frame, while one is present, and raises down, drag (every frame a
// button is held, the press frame included), tap and up for buttons 0 to 2, pointer moves and
// the wheel. Every event of one frame carries the same pointer movement.
class MouseInput : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "MouseInput";

  using MouseButtonDownHandler = std::function<void(const MouseButtonInfo&)>;
  using MouseButtonDragHandler = std::function<void(const MouseButtonInfo&)>;
  using MouseMoveHandler = std::function<void(const MouseButtonInfo&)>;
  using MouseButtonUpHandler = std::function<void(const MouseButtonInfo&)>;
  using MouseButtonTapHandler = std::function<void(const MouseButtonInfo&)>;
  using MouseScrollWheelHandler = std::function<void(const engine::Vector2&)>;

  engine::Event<const MouseButtonInfo&> OnMouseButtonDown;
  engine::Event<const MouseButtonInfo&> OnMouseButtonDrag;
  engine::Event<const MouseButtonInfo&> OnMouseMove;
  engine::Event<const MouseButtonInfo&> OnMouseButtonUp;
  engine::Event<const MouseButtonInfo&> OnMouseButtonTap;
  engine::Event<const engine::Vector2&> OnMouseScrollWheel;

  int32_t tapMaxFrameDuration = 20;
  // Pixels the pointer may travel during a click.
  int32_t radius = 10;
  std::map<int32_t, InputInfo> infoForMouseDownDictionary;
  engine::Vector2 previousMousePosition{0, 0};
  bool previousMousePositionNotSet = true;

  void Update() override;

  void FireMouseButtonDown(const MouseButtonInfo& info);
  void FireMouseButtonDrag(const MouseButtonInfo& info);
  void FireMouseButtonUp(const MouseButtonInfo& info);
  void FireMouseButtonTap(const MouseButtonInfo& info);
  void FireMouseMove(const MouseButtonInfo& info);
  void FireMouseScrollWheel(const engine::Vector2& delta);

  void VerifyMouseButtonUp(int32_t button);
  void VerifyMouseButtonDown(int32_t button);
  void VerifyMouseButton(int32_t button);
  void VerifyMouseMove();
  void VerifyMouseScrollWheel();
  engine::Vector2 GetDeltaPosition();
  static bool MouseRemainedStationary(const engine::Vector2& startPosition,
                                      const engine::Vector2& currentPosition, float radius);

 private:
  static engine::Vector2 PointerPosition();
};

}  // namespace game
