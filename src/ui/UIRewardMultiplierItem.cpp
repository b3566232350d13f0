/*
 * Recolours a cell's two images and its label together whenever the highlight flag flips. Awake
 * fills in whichever of the three references are unset and then paints the normal colours, so flag
 * and colours agree before SetHighlighted starts skipping calls that change nothing.
 */
#include "src/ui/UIRewardMultiplierItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

engine::Transform* FirstChild(engine::Transform* transform) {
  return transform && transform->GetChildCount() > 0 ? transform->GetChild(0) : nullptr;
}

}  // namespace

void UIRewardMultiplierItem::Awake() {
  engine::Transform* own = GetTransform();
  engine::Transform* child = FirstChild(own);
  if (!bg) bg = GetGameObject()->GetComponent<engine::Image>();
  if (!fg && child) fg = child->GetGameObject()->GetComponent<engine::Image>();
  if (engine::Transform* grandChild = FirstChild(child); !label && grandChild) {
    label = grandChild->GetGameObject()->GetComponent<engine::Label>();
  }
  isHighlighted = false;
  ApplyColours();
}

void UIRewardMultiplierItem::SetHighlighted(bool state) {
  // Relies on the colours on show already matching the flag: a colour field changed later appears
  // only at the next real change of state.
  if (state == isHighlighted) return;
  isHighlighted = state;
  ApplyColours();
}

engine::RectTransform* UIRewardMultiplierItem::rectTransform() {
  if (!_rectTransform) _rectTransform = GetGameObject()->GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

void UIRewardMultiplierItem::ApplyColours() {
  if (bg) bg->SetColor(isHighlighted ? bgColorHighlight : bgColorNormal);
  if (fg) fg->SetColor(isHighlighted ? fgColorHighlight : fgColorNormal);
  if (label) label->SetColor(isHighlighted ? labelColorHighlight : labelColorNormal);
}

}  // namespace game
