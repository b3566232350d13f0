/*
 * Strokes a hand across the screen as a hint by looping one value from 0 to 1 through
 * SetHandTransition, which turns it into position and opacity. Show aims the container at once,
 * and Update then eases it towards the current angle. Hide stops the loop with the value at 1,
 * where the hand is transparent.
 */
#include "src/ui/ScreenGameplayHelp.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

engine::Quaternion AboutScreenNormal(float degrees) {
  return glm::angleAxis(glm::radians(degrees), engine::Vector3(0, 0, 1));
}

}  // namespace

void ScreenGameplayHelp::Show(bool instant) {
  UIItem::Show(instant);
  if (rotate && handContainer)
    handContainer->GetTransform()->SetLocalRotation(AboutScreenNormal(GetAngle()));
  // Cleared before StartHand, which first passes through SetHandTransition(1): with doHide still
  // set, the hint would hide itself there.
  doHide = false;
  ShowLabel(true);
  StartHand();
}

void ScreenGameplayHelp::Hide(bool instant) {
  // The base hides first, because StopHand ends in SetHandTransition(1), which calls Hide again
  // while doHide and isVisible both hold.
  UIItem::Hide(instant);
  StopHand();
}

void ScreenGameplayHelp::Update() {
  if (!rotate || !ball || !target || !gameCamera || !handContainer) return;
  engine::Transform* container = handContainer->GetTransform();
  // A 0.05 s frame covers a fifth of the remaining turn; the clamp stops frames over 0.25 s from
  // overshooting.
  const float fraction = engine::Mathf::Clamp(4 * engine::Time::DeltaTime(), 0.0f, 1.0f);
  container->SetLocalRotation(
      glm::slerp(container->GetLocalRotation(), AboutScreenNormal(GetAngle()), fraction));
}

void ScreenGameplayHelp::ShowLabel(bool state) {
  if (label) label->GetGameObject()->SetActive(state);
}

float ScreenGameplayHelp::GetAngle() const {
  if (!ball || !target || !gameCamera) return 0;
  const engine::Vector3 b = gameCamera->WorldToScreenPoint(ball->GetTransform()->GetPosition());
  const engine::Vector3 t = gameCamera->WorldToScreenPoint(target->GetTransform()->GetPosition());
  const engine::Vector3 direction = t - b;
  const float length = glm::length(direction);
  if (length < 1e-15f) return 0;
  // Rounding can push the ratio just past 1, where acos gives NaN.
  const float cosine = engine::Mathf::Clamp(direction.x / length, -1.0f, 1.0f);
  float angle = glm::degrees(std::acos(cosine));
  if (t.z < 0) angle -= 180;
  return angle;
}

void ScreenGameplayHelp::StartHand() {
  StopHand();
  handTween = engine::Tweens::CreateSequence();
  handTween
      .Append(engine::Tweens::To([this] { return handTransition; },
                                 [this](const float& value) { SetHandTransition(value); }, 1.0f,
                                 STROKE_SECONDS)
                  .From(0.0f))
      .AppendCallback([this] {
        // The trail is cleared after the jump back, so no streak joins two strokes.
        SetHandTransition(0);
        if (handTrail) handTrail->Clear();
      })
      .AppendInterval(STROKE_PAUSE_SECONDS)
      .SetLoops(-1)
      .SetLink(GetGameObject());
}

void ScreenGameplayHelp::StopHand() {
  handTween.Kill();
  SetHandTransition(1);
}

void ScreenGameplayHelp::SetHandTransition(float value) {
  handTransition = value;
  if (hand) {
    const float x = engine::Tweens::EasedValue(-STROKE_HALF_WIDTH, STROKE_HALF_WIDTH, value,
                                               engine::EaseType::OutQuad);
    hand->SetAnchoredPosition({x, 0});
  }
  float alpha = 1;
  if (value < 0.1f) {
    alpha = value / 0.1f;
  } else if (value > 0.95f) {
    alpha = (1 - value) / 0.05f;
  }
  alpha = engine::Mathf::Clamp(alpha, 0.0f, 1.0f);
  if (alpha < 0.001f) alpha = 0;
  if (handImage) {
    engine::Color color = handImage->GetColor();
    color.a = alpha;
    handImage->SetColor(color);
  }
  if (value > 0.998f && doHide && isVisible) Hide(false);
}

}  // namespace game
