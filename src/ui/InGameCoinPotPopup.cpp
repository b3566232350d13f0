/*
 * Shows an amount and passes the claim press to a callback that can be set before or after Init.
 */
#include "src/ui/InGameCoinPotPopup.h"

#include <string>
#include <utility>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace game {

void InGameCoinPotPopup::Init() {
  UIItem::Init();
  if (buttonClaim) buttonClaim->AddListener(this, &InGameCoinPotPopup::OnButtonClaim);
}

void InGameCoinPotPopup::SetDetails(int coinsAmount) {
  if (!coinsLabel) return;
  coinsLabel->SetText("+" + std::to_string(coinsAmount));
  // The new text can change the label's width, so its parent row is laid out now rather than
  // later.
  if (engine::RectTransform* row = coinsLabel->GetRectTransform()->GetParentRectTransform()) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  }
}

void InGameCoinPotPopup::SetAction(std::function<void()> onClaim) { OnClaim = std::move(onClaim); }

void InGameCoinPotPopup::OnButtonClaim() {
  // Calling an empty std::function would throw.
  if (OnClaim) OnClaim();
}

}  // namespace game
