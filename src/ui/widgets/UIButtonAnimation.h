#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A button that bobs up and down with its label while its object is enabled, a shine sweeping
// across it every three seconds. All on game time.
class UIButtonAnimation : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "UIButtonAnimation";
  static constexpr float BOB = 20;
  static constexpr float BOB_HALF_PERIOD = 0.5f;
  // The shine starts and ends this far beyond the button's edges.
  static constexpr float SHINE_MARGIN = 30;
  static constexpr float SHINE_DURATION = 3;
  static constexpr float SHINE_DELAY = 0.5f;

  engine::Ref<engine::RectTransform> shine;
  engine::Ref<engine::RectTransform> labelRT;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Vector2 initialPosition{0, 0};
  engine::Vector2 initialPositionLabel{0, 0};

  UIButtonAnimation() = default;
  UIButtonAnimation(const UIButtonAnimation& other);

  void OnEnable() override;
  void OnDisable() override;

  // Back at rest (the rest positions are taken on first use).
  void resetPositions();
  void DoPressAnimation();

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("shine", &UIButtonAnimation::shine),
                           engine::Field("labelRT", &UIButtonAnimation::labelRT));
  }

 private:
  void StopMotions();
  bool captured = false;
};

}  // namespace game
