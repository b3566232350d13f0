#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace game {
class VantuTarget;
}

namespace vantu {

// A plain follow view until the game's camera lands: behind the ball along its direction of
// travel, looking down at the game's camera pitch with no roll, so swipes map onto the ground
// the way the input processor expects. It reads the ball's record, never its body.
class FollowCamera : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "FollowCamera";

  engine::Ref<game::VantuTarget> target;
  float turnRate = 2.5f;  // 1/s: how quickly the view swings behind the direction of travel
  float followRate = 8;   // 1/s: how quickly it catches up with the ball
  float turnSpeed = 2;    // m/s: slower than this the view keeps its direction

  void Start() override;
  void LateUpdate() override;

 private:
  void Place(float turnBlend, float followBlend);

  float yaw = 0;  // degrees about world up, 0 along +z
  engine::Vector3 focus{0};
};

}  // namespace vantu
