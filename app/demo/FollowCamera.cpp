/*
 * Follows the target with a smoothed yaw and focus point, both kept between frames. Start seeds
 * them, then LateUpdate eases them through Place, which puts the view behind the focus.
 */
#include "app/demo/FollowCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "src/ball/VantuTarget.h"
#include "src/foundation/GameConfig.h"

namespace vantu {

void FollowCamera::Start() {
  if (const game::VantuTarget* t = target.Get()) focus = t->position;
  yaw = GetTransform()->GetEulerAngles().y;
  // A turn blend of 0 keeps the yaw just read, and a follow blend of 1 puts the focus right on the
  // ball.
  Place(0, 1);
}

void FollowCamera::LateUpdate() {
  // Frame-rate independent easing towards the wanted pose.
  const float dt = engine::Time::DeltaTime();
  // At 60 frames per second, a followRate of 8 closes about 12% of the gap each frame.
  Place(1 - std::exp(-turnRate * dt), 1 - std::exp(-followRate * dt));
}

void FollowCamera::Place(float turnBlend, float followBlend) {
  const game::VantuTarget* t = target.Get();
  if (!t) return;
  const engine::Vector3 velocity = t->velocity;
  if (velocity.x * velocity.x + velocity.z * velocity.z > turnSpeed * turnSpeed) {
    const float travel = glm::degrees(std::atan2(velocity.x, velocity.z));
    // DeltaAngle takes the short way round: from 350 to 10 degrees the yaw turns by +20, not -340.
    yaw += engine::Mathf::DeltaAngle(yaw, travel) * turnBlend;
  }
  focus = glm::mix(focus, t->position, followBlend);
  const engine::Quaternion rotation =
      engine::Quat::Euler(game::GameConfig::CAMERA_ANGLE_VERTICAL(), yaw, 0);
  const engine::Vector3 back =
      rotation * engine::Vector3(0, 0, -game::GameConfig::CAMERA_DISTANCE());
  GetTransform()->SetPositionAndRotation(focus + back, rotation);
}

}  // namespace vantu
