/*
 * Draws the whole column on each OnGUI call, seven buttons from y 270 down to 760, and triggers an
 * entry's haptic when its button reports true.
 */
#include "src/services/HapticTester.h"

#include "engine/gui/Gui.h"

namespace game {

void HapticTester::OnGUI() {
  engine::GuiStyle style = engine::Gui::Skin().button;
  style.fontSize = FONT_SIZE;
  float y = TOP;
  for (const Button& button : BUTTONS) {
    if (engine::Gui::Button(engine::Rect(X, y, SIDE, SIDE), button.text, style)) {
      HapticFeedback::Trigger(button.type);
    }
    y += SIDE;
  }
}

}  // namespace game
