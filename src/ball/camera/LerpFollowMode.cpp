/*
 * Stateless linear step; with a factor of 0.25, 0 toward 8 gives 2, and the next call 3.5.
 */
#include "src/ball/camera/LerpFollowMode.h"

#include "engine/math/Mathf.h"

namespace game {

engine::Vector3 LerpFollowMode::GetIntermediateValue(const engine::Vector3& current,
                                                     const engine::Vector3& desired) {
  return current + (desired - current) * engine::Mathf::Clamp01(easeFactor);
}

}  // namespace game
