/*
 * Turns a portal count into a bar share: 3 gives 1/3.
 */
#include "src/ui/LevelProgressDisplayPortals.h"

namespace game {

void LevelProgressDisplayPortals::SetProgress(int portals) {
  LevelProgressDisplay::SetProgress(static_cast<float>(portals) / PORTALS);
}

}  // namespace game
