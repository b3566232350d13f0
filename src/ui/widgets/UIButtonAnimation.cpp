/*
 * Runs endless tweens on up to three transforms: the button, its label and its shine. Each enable
 * first puts them at their rest positions, then starts the motions from there; a disable or a
 * press kills them by transform, as no tween handles are kept.
 */
#include "src/ui/widgets/UIButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"

namespace game {

// `captured` is not copied, so a copy records its own rest positions.
UIButtonAnimation::UIButtonAnimation(const UIButtonAnimation& other)
    : engine::Component(other), shine(other.shine), labelRT(other.labelRT) {}

void UIButtonAnimation::resetPositions() {
  // Taken once only: a disable can leave the button in mid-bob, and reading the position again
  // would make that the new rest height.
  if (!captured) {
    captured = true;
    rectTransform = GetComponent<engine::RectTransform>();
    const engine::Vector3 at = GetTransform()->GetLocalPosition();
    initialPosition = {at.x, at.y};
    if (labelRT) {
      const engine::Vector3 label = labelRT->GetTransform()->GetLocalPosition();
      initialPositionLabel = {label.x, label.y};
    }
  }
  GetTransform()->SetLocalPosition(engine::Vector3(initialPosition, 0));
  const float width = rectTransform ? rectTransform->GetRect().width : 0;
  // For a width of 200 the shine starts at x 230 and OnEnable sends it to -230.
  if (shine) shine->GetTransform()->SetLocalPosition(engine::Vector3(width + SHINE_MARGIN, 0, 0));
  if (labelRT) labelRT->GetTransform()->SetLocalPosition(engine::Vector3(initialPositionLabel, 0));
}

void UIButtonAnimation::OnEnable() {
  resetPositions();
  engine::Tweens::LocalMoveY(GetTransform(), initialPosition.y + BOB, BOB_HALF_PERIOD)
      .SetEase(engine::EaseType::InSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  if (shine) {
    const float width = rectTransform ? rectTransform->GetRect().width : 0;
    engine::Tweens::LocalMoveX(shine->GetTransform(), -(width + SHINE_MARGIN), SHINE_DURATION)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetDelay(SHINE_DELAY);
  }
  if (labelRT) {
    engine::Tweens::LocalMoveY(labelRT->GetTransform(), initialPositionLabel.y + BOB,
                               BOB_HALF_PERIOD)
        .SetEase(engine::EaseType::InSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void UIButtonAnimation::StopMotions() {
  engine::Tweens::Kill(GetTransform());
  if (shine) engine::Tweens::Kill(shine->GetTransform());
  if (labelRT) engine::Tweens::Kill(labelRT->GetTransform());
}

void UIButtonAnimation::OnDisable() { StopMotions(); }

void UIButtonAnimation::DoPressAnimation() {
  // Tweens go first, or they would move the parts off their rest positions again. The button then
  // stays still until the next OnEnable.
  StopMotions();
  resetPositions();
}

}  // namespace game
