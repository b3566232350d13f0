#include "src/foundation/FloatExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace game {

float FloatExtensions::Round_(float number, int decimals) {
  const double value = number;
  // Beyond 2^53 every double is already whole; scaling would only overflow.
  if (!std::isfinite(value) || std::fabs(value) >= 1e16) return number;
  const double scale = std::pow(10.0, std::clamp(decimals, 0, 15));
  return static_cast<float>(engine::Mathf::RoundToEven(value * scale) / scale);
}

}  // namespace game
