#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIButton.h"

namespace game {

// A button that asks to be pressed: a highlight stripe sweeps across it and its face bobs while
// it is enabled, shown and usable; its background turns grey while it cannot be used. A press
// parks the face until the release. The loops run on game time.
class UIButtonShine : public UIButton {
 public:
  static constexpr std::string_view TYPE_NAME = "UIButtonShine";
  // The stripe sweeps from this share of the button's width left of centre to as far right.
  static constexpr float SHINE_REACH = 0.7f;
  static constexpr float SHINE_DURATION = 2;
  static constexpr float AUTO_MOVE_HALF_PERIOD = 0.5f;

  bool autoMove = false;
  float autoMoveDelay = 0.5f;
  float shineDelay = 0.5f;
  engine::Ref<engine::RectTransform> shine;
  engine::Tween tweenAutoMove;
  engine::Tween tweenShine;
  engine::Ref<engine::Image> bg;
  // Read from bg by Init.
  engine::Color bgColor{1, 1, 1, 1};
  engine::Color notInteractableColor{1, 1, 1, 1};

  UIButtonShine() = default;
  UIButtonShine(const UIButtonShine& other);

  using UIButton::Show;

  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void Show(bool instant) override;
  void SetInteractable(bool state) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  void StartAutoMove();
  void StopAutoMove();
  void StartShineMove();
  void StopShineMove();
  void SetBgColor(const engine::Color& color);
  void SetNotInteractableColor(const engine::Color& color);

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIButton::Fields(),
        std::make_tuple(engine::Field("autoMove", &UIButtonShine::autoMove),
                        engine::Field("autoMoveDelay", &UIButtonShine::autoMoveDelay),
                        engine::Field("shineDelay", &UIButtonShine::shineDelay),
                        engine::Field("shine", &UIButtonShine::shine),
                        engine::Field("bg", &UIButtonShine::bg)));
  }

 private:
  float ShineStart() const;
  void PlaceShine(float x);
  void PaintBg();
};

}  // namespace game
