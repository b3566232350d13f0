#include "src/foundation/Single.h"

#include <vector>

namespace game {

namespace {

// Built on first use: a Single may be touched during static initialisation.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void Singles::ResetForTests() {
  for (void (*reset)() : Resets()) reset();
}

void Singles::Track(void (*reset)()) { Resets().push_back(reset); }

}  // namespace game
