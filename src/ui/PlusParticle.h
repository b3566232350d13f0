#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A decorative sparkle that rises `targetOffset` from where it rests at `speed` units a second
// (for at most `cycleDuration`), swaying, fading in and out and shrinking, again and again while
// its object is enabled. The sway follows game time.
class PlusParticle : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "PlusParticle";
  static constexpr float SWAY = 10;
  static constexpr float SWAY_RATE = 3;
  static constexpr float START_SPREAD = 0.2f;
  static constexpr float FADE = 0.2f;

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Image> image;
  engine::Vector2 targetOffset{0, 100};
  float cycleDuration = 3;
  float delay = 0.2f;
  float speed = 100;
  float rand = 0;
  engine::Sequence sequence;
  bool initialized = false;
  engine::Vector2 posStart{0, 0};

  PlusParticle() = default;
  PlusParticle(const PlusParticle& other);

  engine::RectTransform* rectTransform();

  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void StartAnimation();
  void StopAnimation();
  // Hidden at its rest position, with a new random phase.
  void ResetAnimation();
  void SetPosition(float value);
  void SetScale(float value);
  void SetAlpha(float value);

  // One rise: the offset's height at `speed`, at most `cycleDuration`; 0 when it cannot rise.
  float RiseDuration() const;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("targetOffset", &PlusParticle::targetOffset),
                           engine::Field("cycleDuration", &PlusParticle::cycleDuration),
                           engine::Field("delay", &PlusParticle::delay),
                           engine::Field("speed", &PlusParticle::speed));
  }
};

}  // namespace game
