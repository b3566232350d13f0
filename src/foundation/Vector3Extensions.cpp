/*
 * Rounds x, y and z independently with one shared decimals and returns a new vector, leaving the
 * input as it was.
 */
#include "src/foundation/Vector3Extensions.h"

#include "src/foundation/FloatExtensions.h"

namespace game {

engine::Vector3 Vector3Extensions::Round_(const engine::Vector3& vector, int decimals) {
  return {FloatExtensions::Round_(vector.x, decimals), FloatExtensions::Round_(vector.y, decimals),
          FloatExtensions::Round_(vector.z, decimals)};
}

}  // namespace game
