#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReferenceMap.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace game {

// Tweens one value between 0 (hidden, object off) and 1 (shown) for the element on the same
// object; the variants below map it onto alpha, scale and position. The tweens run on unscaled
// time, so a window that opens as the game pauses (time scale 0) still opens and closes.
//
// A show starts from the value reached (0.0001 when hidden, which switches the object on) and
// lasts the remaining share of showDuration after showDelay; a hide lasts the value's share of
// hideDuration, so a half-shown element hides in half the time.
class UIShowHideTransition : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "UIShowHideTransition";
  // The value a show starts from at least: above 0, so the object is on while it waits.
  static constexpr float SHOW_START_VALUE = 0.0001f;

  float showDelay = 0;
  float showDuration = 0.1f;
  engine::EaseType showEase = engine::EaseType::Linear;
  float hideDuration = 0.1f;
  engine::EaseType hideEase = engine::EaseType::Linear;

  // Started: when the tween leaves its delay; finished: when it completes (not when killed).
  engine::UiEvent<> OnShowStarted;
  engine::UiEvent<> OnShowFinished;
  engine::UiEvent<> OnHideStarted;
  engine::UiEvent<> OnHideFinished;

  engine::Tween tween;
  float transitionValue = 1;

  virtual void Show();
  virtual void Hide();
  // The object is on exactly while value > 0; variants then map the value.
  virtual void SetTransitionValue(float value);
  // Kills the running tween without completing it.
  void StopTween();

  engine::RectTransform* rectTransform();

  void OnDestroy() override;
  // A copy made by instantiation has its own rectangle and no tween of the original's.
  void RemapReferences(const engine::ReferenceMap& map) override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("showDelay", &UIShowHideTransition::showDelay),
                           engine::Field("showDuration", &UIShowHideTransition::showDuration),
                           engine::Field("showEase", &UIShowHideTransition::showEase),
                           engine::Field("hideDuration", &UIShowHideTransition::hideDuration),
                           engine::Field("hideEase", &UIShowHideTransition::hideEase));
  }

 private:
  engine::Tween MakeTween(float to, float duration, engine::EaseType ease);

  engine::Ref<engine::RectTransform> _rectTransform;
};

// Group alpha = value.
class UISHTAlpha : public UIShowHideTransition {
 public:
  static constexpr std::string_view TYPE_NAME = "UISHTAlpha";

  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool initialized = false;

  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
  void SetTransitionValue(float value) override;
  // Finds or adds the canvas group, once: on the first frame or the first value, whichever
  // comes first.
  virtual void OnFirstFrame();

  static constexpr auto Fields() { return UIShowHideTransition::Fields(); }
};

// Group alpha = value and local scale = (value, value, 1); an overshooting ease overshoots the
// scale.
class UISHTScaleWithAlpha : public UIShowHideTransition {
 public:
  static constexpr std::string_view TYPE_NAME = "UISHTScaleWithAlpha";

  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool initialized = false;

  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
  void SetTransitionValue(float value) override;
  virtual void OnFirstFrame();

  static constexpr auto Fields() { return UIShowHideTransition::Fields(); }
};

// As the scale with alpha, and the element travels from startPosition (hidden) to
// finalPosition (shown) with the value clamped to 0..1, so it never overshoots its place. Both
// are the element's local position on its first frame.
class UISHTScaleWithAlphaFromPoint : public UISHTScaleWithAlpha {
 public:
  static constexpr std::string_view TYPE_NAME = "UISHTScaleWithAlphaFromPoint";

  engine::Vector3 startPosition{0, 0, 0};
  engine::Vector3 finalPosition{0, 0, 0};

  void SetTransitionValue(float value) override;
  void OnFirstFrame() override;
  // The point the element grows from.
  void SetStartPosition(const engine::Vector3& position);
  void ResetStartPosition();

  static constexpr auto Fields() { return UISHTScaleWithAlpha::Fields(); }
};

// Group alpha = value (when the group exists); the element slides between its rest position
// (initialAnchoredPosition, shown) and the rest position plus (xOffset, 0) (hidden), the value
// clamped to 0..1. The rest position is taken on the first frame, or at the first value when
// that comes first: an element hidden before it ever ran keeps the place its layout gave it.
class UISHTSlideHorizontalWithAlpha : public UIShowHideTransition {
 public:
  static constexpr std::string_view TYPE_NAME = "UISHTSlideHorizontalWithAlpha";

  float xOffset = 100;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Vector2 initialAnchoredPosition{0, 0};
  engine::Vector2 finalAnchoredPosition{0, 0};

  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
  void SetTransitionValue(float value) override;
  // Moves the element to a new rest position and takes both positions afresh from it.
  void ChangeAnchoredPosition(const engine::Vector2& position);

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIShowHideTransition::Fields(),
        std::make_tuple(engine::Field("xOffset", &UISHTSlideHorizontalWithAlpha::xOffset)));
  }

 private:
  void TakePositions();
  bool positionsTaken = false;
};

// As the horizontal slide, offset (0, yOffset).
class UISHTSlideVerticalWithAlpha : public UIShowHideTransition {
 public:
  static constexpr std::string_view TYPE_NAME = "UISHTSlideVerticalWithAlpha";

  float yOffset = 100;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Vector2 initialAnchoredPosition{0, 0};
  engine::Vector2 finalAnchoredPosition{0, 0};

  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
  void SetTransitionValue(float value) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIShowHideTransition::Fields(),
        std::make_tuple(engine::Field("yOffset", &UISHTSlideVerticalWithAlpha::yOffset)));
  }

 private:
  void TakePositions();
  bool positionsTaken = false;
};

}  // namespace game
