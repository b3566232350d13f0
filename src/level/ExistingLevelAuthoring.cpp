/*
 * Hands out the one shared hook holder; prepareAuthoredLevel is empty until set, so test it before
 * calling.
 */
#include "src/level/ExistingLevelAuthoring.h"

#include "src/foundation/Single.h"

namespace game {

ExistingLevelAuthoring& ExistingLevelAuthoring::Hooks() {
  return Single<ExistingLevelAuthoring>::State();
}

}  // namespace game
