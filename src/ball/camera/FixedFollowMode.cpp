/*
 * Returns the desired point unchanged, so the follower has no lag and no state.
 */
#include "src/ball/camera/FixedFollowMode.h"

namespace game {

engine::Vector3 FixedFollowMode::GetIntermediateValue(const engine::Vector3& current,
                                                      const engine::Vector3& desired) {
  (void)current;
  return desired;
}

}  // namespace game
