/*
 * Keeps an element's visible flag and turns a change of it into either switching the object or
 * driving its transition, where 1 is shown and 0 is hidden. Init, run by Awake, finds the
 * transition; until then Show and Hide switch the object itself. The flag records what was last
 * asked for, so it changes before an animated transition has finished.
 */
#include "src/ui/UIItem.h"

#include "engine/core/GameObject.h"
#include "src/ui/UIHighlightAnimation.h"
#include "src/ui/UIShowHideTransition.h"

namespace game {

void UIItem::Awake() { Init(); }

void UIItem::OnDisable() { StopHightlight(); }

void UIItem::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(shTransition);
  map.Remap(highlightAnimation);
  map.Remap(_rectTransform);
}

void UIItem::Init() {
  shTransition = GetComponent<UIShowHideTransition>();
  highlightAnimation = GetComponent<UIHighlightAnimation>();
}

void UIItem::Show(bool instant) {
  if (isVisible) return;
  isVisible = true;
  UIShowHideTransition* transition = shTransition.Get();
  if (!transition) {
    GetGameObject()->SetActive(true);
    return;
  }
  if (instant) {
    // A tween still running would overwrite the value set next.
    transition->StopTween();
    transition->SetTransitionValue(1);
  } else {
    transition->Show();
  }
}

void UIItem::Hide(bool instant) {
  if (!isVisible) return;
  isVisible = false;
  StopHightlight();
  UIShowHideTransition* transition = shTransition.Get();
  if (!transition) {
    GetGameObject()->SetActive(false);
    return;
  }
  if (instant) {
    transition->StopTween();
    transition->SetTransitionValue(0);
  } else {
    transition->Hide();
  }
}

void UIItem::Show(bool state, bool instant) {
  if (state) {
    Show(instant);
  } else {
    Hide(instant);
  }
}

void UIItem::StartHightlight() {
  if (isVisible && highlightAnimation) highlightAnimation->Play();
}

void UIItem::StopHightlight() {
  if (highlightAnimation) highlightAnimation->Stop();
}

engine::RectTransform* UIItem::rectTransform() {
  // A failed lookup is not remembered, so the next call searches again and may return null again.
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

}  // namespace game
