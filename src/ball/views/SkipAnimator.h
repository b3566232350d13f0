#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"
#include "src/foundation/OrientedPoint.h"

namespace game {

class VantuTarget;
class VisualSphereGameController;

// Carries the ball state forward onto the next spawnpoint in 0.75 s: from 50 m behind it in a
// 10 m high arc.
class SkipAnimator : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SkipAnimator";
  static constexpr float SECONDS = 0.75f;

  engine::Ref<VantuTarget> vantuTarget;
  OrientedPoint destination;
  engine::Vector3 initialPosition{0, 0, 0};
  engine::Ref<VisualSphereGameController> visualSphereGameController;
  bool playing = false;
  engine::Tween tweenMove;

  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }

  static engine::Vector3 Offset(float v);
  engine::Vector3 PositionAt(float v) const;
};

}  // namespace game
