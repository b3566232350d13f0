/*
 * Swings an arrow sideways from its resting place with an endless yoyo tween. Init must find the
 * arrow and its resting place before the first swing moves it.
 */
#include "src/ui/widgets/HelpArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"

namespace game {

HelpArrow::HelpArrow(const HelpArrow& other)
    : engine::Component(other),
      arrow(other.arrow),
      offset(other.offset),
      duration(other.duration),
      ease(other.ease) {}

void HelpArrow::Init() {
  // The resting place is recorded once. StopAnimation leaves the arrow where it is, so recording
  // again on a later enable would take a shifted position and let the arrow drift.
  if (initialized) return;
  engine::Transform* own = GetTransform();
  if (own->GetChildCount() > 0) {
    arrow = own->GetChild(0)->GetGameObject()->GetComponent<engine::RectTransform>();
  }
  if (!arrow) return;
  initPos = arrow->GetAnchoredPosition();
  initialized = true;
}

void HelpArrow::OnEnable() {
  Init();
  StartAnimation();
}

void HelpArrow::OnDisable() {
  Init();
  StopAnimation();
}

void HelpArrow::StartAnimation() {
  tween.Kill();
  SetTransition(0);
  tween = engine::Tweens::To([] { return 0.0f; }, [this](const float& v) { SetTransition(v); },
                             1.0f, duration)
              .SetEase(ease)
              .SetLoops(-1, engine::LoopType::Yoyo)
              .SetLink(GetGameObject());
}

void HelpArrow::StopAnimation() {
  tween.Kill();
  tween = engine::Tween();
}

void HelpArrow::SetTransition(float value) {
  if (!arrow) return;
  // With an offset of 20, a value of 0.5 puts the arrow 10 to the right of its resting place.
  arrow->SetAnchoredPosition(initPos + engine::Vector2(offset * value, 0));
}

}  // namespace game
