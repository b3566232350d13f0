#pragma once

#include <string_view>
#include <tuple>

#include "engine/math/MathTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Camera;
class RectTransform;

// A value between minValue and maxValue picked by pressing or dragging along its area. The fill
// rectangle stretches from the start to the value (a Filled image there takes the amount
// instead), and the handle sits at the value. Pressing the handle keeps the grip where it was
// taken, so the value does not jump.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  static constexpr std::string_view TYPE_NAME = "Slider";

  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float GetValue() const { return value; }
  // Clamped to the range (and rounded for whole numbers); raises onValueChanged when it changes.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  // 0 at minValue, 1 at maxValue (0 when the range is empty).
  float GetNormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnEnable() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        Selectable::Fields(),
        std::make_tuple(
            Field("fillRect", &Slider::fillRect), Field("handleRect", &Slider::handleRect),
            Field("direction", &Slider::direction), Field("minValue", &Slider::minValue),
            Field("maxValue", &Slider::maxValue), Field("wholeNumbers", &Slider::wholeNumbers),
            Field("value", &Slider::value)));
  }

 private:
  void Set(float newValue, bool notify);
  float ClampValue(float input) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
  bool MayDrag(const PointerEventData& eventData) const;
  int Axis() const;
  bool Reversed() const;
  RectTransform* ClickRect() const;

  float value = 0;
  Vector2 offset{0, 0};
};

}  // namespace engine
