#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/BezierCurveComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"

namespace game {

// A point travelling a Bezier path on the same object, by fraction of the path's length.
class BezierCurveMover : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BezierCurveMover";
  // Samples per segment when measuring the path.
  static constexpr int SEGMENT_SAMPLES = 10;

  float pauseDuration = 0.5f;
  float duration = 1;
  engine::EaseType ease = engine::EaseType::Linear;
  int loops = -1;
  engine::LoopType loopType = engine::LoopType::Restart;
  float currentT = 0;
  engine::Vector3 currentPosition{0, 0, 0};
  engine::Sequence ani;

  BezierCurveMover() = default;
  BezierCurveMover(const BezierCurveMover& other);

  // The path beside it, found on first use; none when the object has none.
  engine::BezierCurveComponent* curve();

  // The first point at t <= 0, the last at t >= 1.
  void SetPositionAt(float t);
  void StartAni();
  void StopAni();
  void OnDestroy() override { StopAni(); }

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("pauseDuration", &BezierCurveMover::pauseDuration),
                           engine::Field("duration", &BezierCurveMover::duration),
                           engine::Field("ease", &BezierCurveMover::ease),
                           engine::Field("loops", &BezierCurveMover::loops),
                           engine::Field("loopType", &BezierCurveMover::loopType));
  }

 private:
  engine::Ref<engine::BezierCurveComponent> _curve;
};

}  // namespace game
