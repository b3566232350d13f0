#pragma once

#include <optional>
#include <string_view>

namespace engine {

class AnimationCurve;

// The easing functions a tween can map its progress through. Linear is every tween's default.
enum class EaseType {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Progress curves: t in [0, 1] (clamped) maps to 0 at 0 and 1 at 1 exactly; Back and Elastic
// overshoot in between. Back uses the overshoot 1.70158 (scaled by 1.525 for InOut), Elastic an
// amplitude of 1 and a period of 0.3 (0.45 for InOut).
class Ease {
 public:
  static float Evaluate(EaseType ease, float t);
  // A custom ease: the curve read on [0, 1] (t clamped).
  static float Evaluate(const AnimationCurve& curve, float t);

  // Names are the enumerator names exactly ("InOutSine"); anything else gives nullopt.
  static std::optional<EaseType> FromName(std::string_view name);
  static std::string_view Name(EaseType ease);
};

}  // namespace engine
