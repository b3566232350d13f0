/*
 * Runs the stored action on pointer down, if one is set.
 */
#include "src/ui/TouchButton.h"

namespace game {

void TouchButton::OnPointerDown(engine::PointerEventData&) {
  if (action) action();
}

}  // namespace game
