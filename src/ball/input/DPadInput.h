#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/MathTypes.h"

namespace game {

// The on-screen pad: a direction built from registered pad buttons (input type 2) or sliders
// (input type 3), raised every frame, also when it is zero. Registrations are shared by every
// pad; a control that goes away registers null in its place.
class DPadInput : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "DPadInput";

  enum class Direction { up = 0, down = 1, left = 2, right = 3 };

  class DPadButton {
   public:
    virtual ~DPadButton() = default;
    virtual bool IsPressed() const = 0;
  };

  class DPadSlider {
   public:
    virtual ~DPadSlider() = default;
    virtual engine::Vector2 GetValue() const = 0;
  };

  using DPadHandler = std::function<void(const engine::Vector2&)>;

  engine::Event<const engine::Vector2&> OnDPad;
  // The direction last computed.
  engine::Vector2 input{0, 0};
  static inline DPadButton* buttonUp = nullptr;
  static inline DPadButton* buttonDown = nullptr;
  static inline DPadButton* buttonLeft = nullptr;
  static inline DPadButton* buttonRight = nullptr;
  static inline DPadSlider* sliderUpDown = nullptr;
  static inline DPadSlider* sliderLeftRight = nullptr;

  void Update() override;

  // A direction value outside the four stores nothing.
  static void RegisterButton(DPadButton* button, Direction direction);
  // Up or down is the vertical slider, anything else the horizontal one.
  static void RegisterSlider(DPadSlider* slider, Direction direction);

  static engine::Vector2 GetDPadButtonsInput();
  static engine::Vector2 GetDPadSlidersInput();
  static engine::Vector2 GetArrowKeysInput();
  static bool IsPressed(Direction direction);
  void FireDPadEvent(const engine::Vector2& direction);
};

}  // namespace game
