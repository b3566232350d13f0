/*
 * Turns a speed into a step per frame toward the desired point.
 */
#include "src/ball/camera/ConstantSpeedFollowMode.h"

#include "engine/core/Time.h"
#include "engine/math/Vec3.h"

namespace game {

engine::Vector3 ConstantSpeedFollowMode::GetIntermediateValue(const engine::Vector3& current,
                                                              const engine::Vector3& desired) {
  // At speed 6, a 0.5 s frame allows 3 m.
  return engine::Vec3::MoveTowards(current, desired, speed * engine::Time::DeltaTime());
}

}  // namespace game
