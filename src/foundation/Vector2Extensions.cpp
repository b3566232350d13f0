/*
 * Rounds x and y independently with the same decimals, so the result's length and direction can
 * shift slightly.
 */
#include "src/foundation/Vector2Extensions.h"

#include "src/foundation/FloatExtensions.h"

namespace game {

engine::Vector2 Vector2Extensions::Round_(const engine::Vector2& vector, int decimals) {
  return {FloatExtensions::Round_(vector.x, decimals), FloatExtensions::Round_(vector.y, decimals)};
}

}  // namespace game
