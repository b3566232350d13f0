// The skip-ticket hand-over and the skip-ticket counter's switch.

#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "src/economy/EconomySettings.h"
#include "src/ui/RewardedAdButton.h"
#include "src/ui/UI.h"

namespace game {

void UI::ConsumeRVTicket(int newAmount, std::function<void()> onComplete) {
  ConsumeRVTicket_OnComplete = onComplete;
  ConsumeRVTicket_IsTicketAvailable = newAmount > 0;
  // Fully clear: it only swallows input, so no second spend can start while this one plays.
  if (overlay) overlay->Show(engine::Color(0, 0, 0, 0), nullptr);
  ++pendingHandOvers;
  if (displayRVTickets) {
    displayRVTickets->SetValueAnimated(newAmount, 0);
    if (rewardedAdTicketAni) {
      engine::Transform* counter = displayRVTickets->GetTransform();
      if (counter->GetChildCount() > 0) {
        rewardedAdTicketAni->SetFromScreenPosition(GetScreenPoint(counter->GetChild(0)));
      } else {
        engine::Log::Error("[UI] the skip-ticket counter has no child to fly the ticket from");
        rewardedAdTicketAni->SetFromScreenPosition(GetScreenPoint(counter));
      }
    }
  }
  if (rewardedAdTicketAni) rewardedAdTicketAni->Show();
  // Real time: a paused game (time scale 0) still finishes the hand-over. Each hand-over keeps
  // its own continuation, so one started by code while another plays loses neither.
  StartRoutine(ConsumeRVTicketFinish(std::move(onComplete), newAmount > 0));
}

engine::Routine UI::ConsumeRVTicketFinish(std::function<void()> onComplete, bool ticketLeft) {
  co_await engine::WaitForSecondsRealtime(CONSUME_RV_TICKET_DELAY);
  if (--pendingHandOvers == 0) {
    if (overlay) overlay->Hide();
    ConsumeRVTicket_OnComplete = nullptr;
  }
  RewardedAdButton::rewardedAdTicketAvailable = ticketLeft;
  if (onComplete) onComplete();
}

void UI::SetActiveDisplayRVTickets(bool state, int amount, bool instant) {
  SetActiveDisplayRVTickets(displayRVTickets.Get(), EconomySettings::isActiveRVTickets, state,
                            amount, instant);
}

void UI::SetActiveDisplayRVTickets(CoinsDisplay* display, bool ticketsActive, bool state,
                                   int amount, bool instant) {
  if (!display) return;
  if (!ticketsActive) {
    display->Hide(true);
    return;
  }
  if (state) {
    display->Show(instant);
    if (amount >= 0) display->SetValue(amount);
  } else {
    display->Hide(instant);
  }
}

}  // namespace game
