/*
 * Moves a point one smoothing step toward the desired one over the frame's delta time; the
 * velocity SmoothDamp updates is a local, dropped on return.
 */
#include "src/ball/camera/SmoothDampFollowMode.h"

#include "engine/core/Time.h"
#include "engine/math/Vec3.h"

namespace game {

engine::Vector3 SmoothDampFollowMode::GetIntermediateValue(const engine::Vector3& current,
                                                           const engine::Vector3& desired) {
  engine::Vector3 velocity(0, 0, 0);
  return engine::Vec3::SmoothDamp(current, desired, velocity, smoothTime, maxSpeed,
                                  engine::Time::DeltaTime());
}

}  // namespace game
