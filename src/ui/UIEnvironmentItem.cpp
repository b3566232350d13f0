/*
 * Drives a card whose states differ in which of the selected line and the select, buy and try
 * buttons are on; each state setter passes one combination to Apply. Clicks travel the other way:
 * Init binds the buttons to handlers, which pass the card's environment number to the callbacks
 * stored by SetActions.
 */
#include "src/ui/UIEnvironmentItem.h"

#include <string>
#include <utility>

#include "engine/ui/LayoutRebuilder.h"

namespace game {

// SetActions has to be called on a copy before its clicks lead anywhere.
UIEnvironmentItem::UIEnvironmentItem(const UIEnvironmentItem& other)
    : UIItem(other),
      environment(other.environment),
      preview(other.preview),
      labelSelected(other.labelSelected),
      buttonSelect(other.buttonSelect),
      buttonBuy(other.buttonBuy),
      buttonTry(other.buttonTry),
      gradient(other.gradient),
      labelSelect(other.labelSelect),
      labelCoins(other.labelCoins),
      labelTry(other.labelTry) {}

void UIEnvironmentItem::Init() {
  if (buttonSelect) buttonSelect->AddListener(this, &UIEnvironmentItem::OnButtonSelect);
  if (buttonBuy) buttonBuy->AddListener(this, &UIEnvironmentItem::OnButtonBuy);
  if (buttonTry) buttonTry->AddListener(this, &UIEnvironmentItem::OnButtonTry);
  UIItem::Init();
}

// Replaces all three callbacks together; an empty one makes its button's click do nothing.
void UIEnvironmentItem::SetActions(WorldAction onSelect, WorldAction onBuy, WorldAction onTry) {
  OnSelect = std::move(onSelect);
  OnBuy = std::move(onBuy);
  OnTry = std::move(onTry);
}

void UIEnvironmentItem::OnButtonSelect() {
  if (OnSelect) OnSelect(environment);
}

void UIEnvironmentItem::OnButtonBuy() {
  if (OnBuy) OnBuy(environment);
}

void UIEnvironmentItem::OnButtonTry() {
  if (OnTry) OnTry(environment);
}

void UIEnvironmentItem::Apply(bool selectedLine, bool select, bool buy, bool tryIt) {
  if (labelSelected) labelSelected->GetGameObject()->SetActive(selectedLine);
  if (buttonSelect) buttonSelect->Show(select, true);
  if (buttonBuy) buttonBuy->Show(buy, true);
  if (buttonTry) buttonTry->Show(tryIt, true);
}

void UIEnvironmentItem::HideDetails() { Apply(false, false, false, false); }
void UIEnvironmentItem::SetSeleted() { Apply(true, false, false, false); }
void UIEnvironmentItem::SetSelectable() { Apply(false, true, false, false); }

void UIEnvironmentItem::SetBuyable(int coins, bool haveCoins, bool isTried) {
  // An untried world gets buy and try without the selected line; a tried one gets buy and the
  // selected line without try.
  Apply(isTried, false, true, !isTried);
  if (buttonBuy) buttonBuy->SetInteractable(haveCoins);
  if (!labelCoins) return;
  labelCoins->SetText(std::to_string(coins));
  // The new number can change the label's width, so the parent's layout is rebuilt at once rather
  // than left to a later layout pass.
  if (auto* parent = labelCoins->GetTransform()->GetParent()) {
    if (auto* rect = parent->GetGameObject()->GetComponent<engine::RectTransform>()) {
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
  }
}

}  // namespace game
