#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A pointing arrow that swings `offset` units to the right of where it rests and back, one way in
// `duration` seconds, while its object is enabled. The arrow is the first child when there is
// one, else the `arrow` field.
class HelpArrow : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "HelpArrow";

  bool initialized = false;
  engine::Ref<engine::RectTransform> arrow;
  engine::Vector2 initPos{0, 0};
  engine::Tween tween;
  float offset = 30;
  float duration = 0.5f;
  engine::EaseType ease = engine::EaseType::InQuad;

  HelpArrow() = default;
  HelpArrow(const HelpArrow& other);

  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void StartAnimation();
  void StopAnimation();
  void SetTransition(float value);

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("arrow", &HelpArrow::arrow), engine::Field("offset", &HelpArrow::offset),
        engine::Field("duration", &HelpArrow::duration), engine::Field("ease", &HelpArrow::ease));
  }
};

}  // namespace game
