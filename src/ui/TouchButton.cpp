#include "src/ui/TouchButton.h"

#include "src/ui/ScreenParts.h"

namespace game {

void TouchButton::OnPointerDown(engine::PointerEventData&) { screen_parts::Invoke(action); }

}  // namespace game
