/*
 * Forwards the claim button's press to a callback supplied through SetActions and writes the
 * ticket figures into whichever of its parts are set.
 */
#include "src/ui/ScreenGoToRaces.h"

#include <string>
#include <utility>

namespace game {

// OnClaim is left out of the list, so a copy's callback starts empty; a new part must be added
// here by hand or copies will lack it.
ScreenGoToRaces::ScreenGoToRaces(const ScreenGoToRaces& other)
    : UIWindow(other),
      ticketsDisplay(other.ticketsDisplay),
      amountLabel(other.amountLabel),
      buttonClaim(other.buttonClaim),
      buttonClaimLabel(other.buttonClaimLabel) {}

void ScreenGoToRaces::Init() {
  if (buttonClaim) buttonClaim->AddListener(this, &ScreenGoToRaces::OnButtonClaim);
  UIWindow::Init();
}

void ScreenGoToRaces::Show(bool instant) { UIWindow::Show(instant); }

void ScreenGoToRaces::SetActions(std::function<void()> onClaim) { OnClaim = std::move(onClaim); }

void ScreenGoToRaces::SetDetails(int ticketCost, int totalTickets, int maxTickets) {
  if (ticketsDisplay) ticketsDisplay->SetValue(totalTickets, maxTickets);
  if (amountLabel) amountLabel->SetText(std::to_string(ticketCost));
}

void ScreenGoToRaces::OnButtonClaim() {
  if (OnClaim) OnClaim();
}

}  // namespace game
