/*
 * Presents an earned reward with two ways out, claim and a late continue. SetDetails fills the
 * amounts on its own, apart from Show, which handles the captions and the continue button's delay.
 * Presses are forwarded to the owner, and no amount is credited or multiplied here.
 */
#include "src/ui/ScreenOEReward.h"

#include <string>
#include <utility>

#include "engine/base/Text.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/Localization.h"
#include "src/ui/ScreenParts.h"

namespace game {

void ScreenOEReward::Init() {
  UIWindow::Init();
  screen_parts::Hook(buttonClaim.Get(), this, &ScreenOEReward::OnButtonClaim, TYPE_NAME,
                     "buttonClaim");
  screen_parts::Hook(buttonContinue.Get(), this, &ScreenOEReward::OnButtonContinue, TYPE_NAME,
                     "buttonContinue");
}

void ScreenOEReward::Show(bool instant) {
  UIWindow::Show(instant);
  if (const Localization* texts = Localization::instance()) {
    screen_parts::SetText(labelTitle.Get(), texts->txtYouEarnedCoinsWhileYouWereOffline);
    // The factor only fills the caption's placeholder; the amount shown by SetDetails stays the
    // plain one.
    screen_parts::SetText(labelClaim.Get(), engine::Text::Format(texts->txtClaimXNo, CLAIM_FACTOR));
    screen_parts::SetText(labelContinue.Get(), texts->txtNoThanks);
  }
  screen_parts::StartLateButton(
      tweenShowContinue, buttonContinue.Get(), [this] { ShowButtonContinue(); }, GetGameObject());
}

void ScreenOEReward::Hide(bool instant) {
  // The pending call goes first, so it cannot show the button while the window is hiding.
  screen_parts::CancelLateButton(tweenShowContinue);
  UIWindow::Hide(instant);
}

void ScreenOEReward::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
  OnClaim = std::move(onClaim);
  OnContinue = std::move(onContinue);
}

// SetDetails(150, 0) gives "+150" and switches the ticket object off, though its label is still
// set to "+0"; SetDetails(150, 1) switches it on with "+1".
void ScreenOEReward::SetDetails(int coinsAmount, int rvTicketsAmount) {
  if (engine::Label* label = rewardLabel.Get()) {
    label->SetText(engine::Text::Format("+{0}", coinsAmount));
    // The coin icon sits in the same row and follows the amount's width.
    engine::Transform* parent = label->GetTransform()->GetParent();
    // A label without a parent, or a parent without a RectTransform, skips the rebuild and still
    // shows the new amount.
    auto* row = parent ? parent->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (row) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  }
  if (rewardRVTicket) rewardRVTicket->SetActive(rvTicketsAmount > 0);
  screen_parts::SetText(rewardRVTicketLabel.Get(), "+" + std::to_string(rvTicketsAmount));
}

void ScreenOEReward::ShowButtonContinue() {
  if (buttonContinue) buttonContinue->Show(false);
}

void ScreenOEReward::OnButtonClaim() { screen_parts::Invoke(OnClaim); }

void ScreenOEReward::OnButtonContinue() { screen_parts::Invoke(OnContinue); }

}  // namespace game
