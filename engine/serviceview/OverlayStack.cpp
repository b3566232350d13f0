/*
 * Takes a view off the list, keeping the others in order.
 */
#include "engine/serviceview/OverlayStack.h"

#include <algorithm>

namespace engine {

void OverlayStack::Remove(OverlayView* view) { std::erase(views, view); }

}  // namespace engine
