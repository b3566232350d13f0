/*
 * Hooks the gift's claim button to the owner's callback and writes the amount into its label.
 */
#include "src/ui/ScreenRVTicketFree.h"

#include <string>
#include <utility>

#include "src/ui/ScreenParts.h"

namespace game {

void ScreenRVTicketFree::Init() {
  screen_parts::Hook(buttonClaim.Get(), this, &ScreenRVTicketFree::OnButtonClaim, TYPE_NAME,
                     "buttonClaim");
  UIWindow::Init();
}

void ScreenRVTicketFree::SetActions(std::function<void()> onClaim) { OnClaim = std::move(onClaim); }

void ScreenRVTicketFree::SetAmount(int amount) {
  // An amount of 5 reads "+5"; std::to_string adds no thousands separators, so 1000 reads "+1000".
  screen_parts::SetText(amountLabel.Get(), "+" + std::to_string(amount));
}

void ScreenRVTicketFree::OnButtonClaim() { screen_parts::Invoke(OnClaim); }

}  // namespace game
