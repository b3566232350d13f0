/*
 * Runs two endless tweens on a button, a vertical bob of its face and a stripe sweeping across it,
 * and starts or stops them as the button is enabled, disabled, shown, pressed or made unusable. A
 * start first stops the previous run, so loops of one kind do not pile up. Starts do nothing while
 * the button is not interactable.
 */
#include "src/ui/UIButtonShine.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/ui/UIStyle.h"

namespace game {

// Leaves out both tween handles: a copy begins with empty ones, so stopping its loops cannot kill
// the original's.
UIButtonShine::UIButtonShine(const UIButtonShine& other)
    : UIButton(other),
      autoMove(other.autoMove),
      autoMoveDelay(other.autoMoveDelay),
      shineDelay(other.shineDelay),
      shine(other.shine),
      bg(other.bg),
      bgColor(other.bgColor),
      notInteractableColor(other.notInteractableColor) {}

void UIButtonShine::Init() {
  UIButton::Init();
  if (bg) bgColor = bg->GetColor();
  // A colour given to SetNotInteractableColor before Init is replaced here.
  notInteractableColor = UIStyle::NOT_INTERACTABLE;
  if (autoMove && !moveTarget) {
    engine::Log::Warning("[UIButtonShine] " + GetGameObject()->GetName() +
                         ": bobs without a face to move; it stays still");
  }
}

void UIButtonShine::OnEnable() {
  StartAutoMove();
  StartShineMove();
}

void UIButtonShine::OnDisable() {
  UIButton::OnDisable();
  StopAutoMove();
  StopShineMove();
}

void UIButtonShine::Show(bool instant) {
  UIButton::Show(instant);
  // The explicit stops matter although the starts stop too: a start returns early on a button that
  // is not interactable, and then only these calls end the loops and park the parts.
  StopAutoMove();
  StartAutoMove();
  StopShineMove();
  StartShineMove();
}

void UIButtonShine::SetInteractable(bool state) {
  // The base takes the state first, because PaintBg and both starts read it back through
  // interactable().
  UIButton::SetInteractable(state);
  PaintBg();
  if (state) {
    StartAutoMove();
    StartShineMove();
  } else {
    StopAutoMove();
    StopShineMove();
  }
}

void UIButtonShine::OnPointerDown(engine::PointerEventData& eventData) {
  // Stopped before the base handles the press: StopAutoMove places the face at moveOffset, which
  // would overwrite a position set by the base.
  StopAutoMove();
  UIButton::OnPointerDown(eventData);
}

void UIButtonShine::OnPointerUp(engine::PointerEventData& eventData) {
  UIButton::OnPointerUp(eventData);
  StartAutoMove();
}

void UIButtonShine::StartAutoMove() {
  if (!autoMove || !interactable()) return;
  StopAutoMove();
  if (!moveTarget) return;
  engine::Ref<engine::RectTransform> face = moveTarget;
  // Goes from the face's current y to 0 and back, 0.5 s each way, so one bob lasts 1 s. The
  // lambdas hold their own reference and test it on each use, as the face may be gone while the
  // loop still runs.
  tweenAutoMove =
      engine::Tweens::To([face] { return face ? face->GetAnchoredPosition().y : 0.0f; },
                         [face](const float& y) {
                           if (face) face->SetAnchoredPosition({face->GetAnchoredPosition().x, y});
                         },
                         0.0f, AUTO_MOVE_HALF_PERIOD)
          .SetEase(engine::EaseType::InSine)
          .SetLoops(-1, engine::LoopType::Yoyo)
          .SetDelay(autoMoveDelay)
          .SetLink(GetGameObject());
}

void UIButtonShine::StopAutoMove() {
  // With autoMove off the face is left where it is, not put back to moveOffset.
  if (!autoMove) return;
  tweenAutoMove.Kill();
  tweenAutoMove = engine::Tween();
  if (moveTarget) PlaceFace(moveOffset);
}

// For a button 200 wide this gives -140, and the sweep ends at +140. Without a rectangle the width
// counts as 0 and the stripe has no distance to cover.
float UIButtonShine::ShineStart() const {
  const auto* rect = GetGameObject()->GetComponent<engine::RectTransform>();
  return -SHINE_REACH * (rect ? rect->GetRect().width : 0);
}

// Needs a non-null shine; both callers check it first.
void UIButtonShine::PlaceShine(float x) {
  const engine::Vector2 at = shine->GetAnchoredPosition();
  shine->SetAnchoredPosition({x, at.y});
}

void UIButtonShine::StartShineMove() {
  if (!shine || !interactable()) return;
  StopShineMove();
  PlaceShine(ShineStart());
  engine::Ref<engine::RectTransform> stripe = shine;
  // Restart makes the stripe jump back to its start after a 2 s pass instead of sweeping back.
  tweenShine =
      engine::Tweens::To([stripe] { return stripe ? stripe->GetAnchoredPosition().x : 0.0f; },
                         [stripe](const float& x) {
                           if (!stripe) return;
                           stripe->SetAnchoredPosition({x, stripe->GetAnchoredPosition().y});
                         },
                         -ShineStart(), SHINE_DURATION)
          .SetEase(engine::EaseType::InQuad)
          .SetLoops(-1, engine::LoopType::Restart)
          .SetDelay(shineDelay)
          .SetLink(GetGameObject());
}

void UIButtonShine::StopShineMove() {
  if (!shine) return;
  tweenShine.Kill();
  tweenShine = engine::Tween();
  PlaceShine(ShineStart());
}

void UIButtonShine::SetBgColor(const engine::Color& color) {
  bgColor = color;
  PaintBg();
}

// Only stores the colour; it appears the next time PaintBg runs while the button is not
// interactable.
void UIButtonShine::SetNotInteractableColor(const engine::Color& color) {
  notInteractableColor = color;
}

void UIButtonShine::PaintBg() {
  if (bg) bg->SetColor(interactable() ? bgColor : notInteractableColor);
}

}  // namespace game
