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

// Carries the ball state back onto the last spawnpoint in 0.666 s: from 30 m ahead of it and
// 10 m up, rising to 20 m at half time, landing on it.
class RewindAnimator : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "RewindAnimator";
  static constexpr float SECONDS = 0.666f;

  engine::Ref<VantuTarget> vantuTarget;
  OrientedPoint destination;
  engine::Ref<VisualSphereGameController> visualSphereGameController;
  bool playing = false;
  engine::Tween tweenMove;

  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }

  // The arc's offset in the destination's frame at value v, and the world position.
  static engine::Vector3 Offset(float v);
  engine::Vector3 PositionAt(float v) const;
};

}  // namespace game
