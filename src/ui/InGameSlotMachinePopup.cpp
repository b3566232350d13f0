/*
 * Init hooks up the claim button, and a press runs the callback last given to SetAction, or does
 * nothing if there is none.
 */
#include "src/ui/InGameSlotMachinePopup.h"

#include <utility>

namespace game {

void InGameSlotMachinePopup::Init() {
  UIItem::Init();
  if (buttonClaim) buttonClaim->AddListener(this, &InGameSlotMachinePopup::OnButtonClaim);
}

void InGameSlotMachinePopup::SetAction(std::function<void()> onClaim) {
  OnClaim = std::move(onClaim);
}

void InGameSlotMachinePopup::OnButtonClaim() {
  if (OnClaim) OnClaim();
}

}  // namespace game
