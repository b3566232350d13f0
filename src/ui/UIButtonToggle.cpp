/*
 * Shows a setting by swapping the image's sprite; without an image it logs a warning and changes
 * nothing.
 */
#include "src/ui/UIButtonToggle.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace game {

void UIButtonToggle::SetToggle(bool isOn) {
  if (!image) {
    engine::Log::Warning("[UIButtonToggle] " + GetGameObject()->GetName() +
                         ": no image to show the setting on");
    return;
  }
  image->SetSprite(isOn ? spriteOn : spriteOff);
}

}  // namespace game
