#include "src/foundation/SharedData.h"

namespace game {

void SharedData::SetCurrentSphereView(VisualSphereView* view) { currentSphereView = view; }

}  // namespace game
