/*
 * Numbers the stencil references of one view so that each fits the 8-bit buffer.
 */
#include "engine/render/StencilReferences.h"

#include <algorithm>

namespace engine {

void StencilReferences::Assign(std::vector<int> references) {
  values.clear();
  std::sort(references.begin(), references.end());
  references.erase(std::unique(references.begin(), references.end()), references.end());
  int next = 0;
  for (int reference : references) {
    if (reference == 0) continue;
    // References 900, 5, 0, 5 leave 5 with value 1 and 900 with 2; the 256th distinct one wraps to
    // 1.
    values[reference] = 1 + next % MAX_VALUES;
    ++next;
  }
}

int StencilReferences::Value(int reference) const {
  if (reference == 0) return 0;
  auto found = values.find(reference);
  return found != values.end() ? found->second : (reference & 0xFF);
}

}  // namespace engine
