/*
 * Hands over the pending push and clears it, so it is spent once; one shorter than 1e-5 stays
 * pending.
 */
#include "src/ball/input/AIInputProcessor.h"

#include "engine/math/Vec3.h"

namespace game {

engine::Vector3 AIInputProcessor::ConsumeVantuInput() {
  if (engine::Vec3::SqrMagnitude(vantuInput) < 1e-10f) return engine::Vec3::ZERO;
  const engine::Vector3 taken = vantuInput;
  vantuInput = engine::Vec3::ZERO;
  return taken;
}

}  // namespace game
