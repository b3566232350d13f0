#include "src/ball/body/VantuTarget.h"

#include <cmath>

namespace game {

int32_t VantuTarget::CompareStartToFinishProgress(const VantuTarget* x, const VantuTarget* y) {
  if (!x) return y ? -1 : 0;
  if (!y) return 1;
  const float a = x->levelStartToFinishProgress;
  const float b = y->levelStartToFinishProgress;
  // Not-a-number sorts below every number, and equal to itself.
  const bool aNan = std::isnan(a);
  const bool bNan = std::isnan(b);
  if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? -1 : 1);
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace game
