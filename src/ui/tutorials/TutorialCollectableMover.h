#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace game {

// Sways a pickup `offset` either way of where it first stood, one leg in `duration`, for ever.
class TutorialCollectableMover : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialCollectableMover";

  engine::Vector3 offset{0, 0, 0};
  float duration = 1;
  engine::EaseType ease = engine::EaseType::InOutSine;
  bool intialized = false;
  engine::Vector3 initialPosition{0, 0, 0};
  engine::Sequence ani;

  TutorialCollectableMover() = default;
  TutorialCollectableMover(const TutorialCollectableMover& other);

  // Records the world position once.
  void Init();
  void StartAni();
  // 0 is initialPosition - offset, 1 initialPosition + offset; clamped.
  void SetPos(float value);
  void StopAni();
  void OnDestroy() override { StopAni(); }

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("offset", &TutorialCollectableMover::offset),
                           engine::Field("duration", &TutorialCollectableMover::duration),
                           engine::Field("ease", &TutorialCollectableMover::ease));
  }
};

}  // namespace game
