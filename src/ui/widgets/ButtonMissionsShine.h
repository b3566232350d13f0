#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A shine that crosses its parent from left to right every three seconds while enabled: a
// second's rest, then two seconds' sweep.
class ButtonMissionsShine : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "ButtonMissionsShine";
  static constexpr float REST = 1;
  static constexpr float SWEEP = 2;

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Image> _image;
  engine::Sequence tweenShine;
  engine::Rect parentRect;

  ButtonMissionsShine() = default;
  ButtonMissionsShine(const ButtonMissionsShine& other) : engine::Component(other) {}

  engine::RectTransform* rectTransform();
  engine::Image* image();

  void OnEnable() override;
  void OnDisable() override;

  void StartShineMove();
  void StopShineMove();

  static constexpr auto Fields() { return std::make_tuple(); }

 private:
  void PlaceAt(float x);
};

}  // namespace game
