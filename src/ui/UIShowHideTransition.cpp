/*
 * Makes an element appear and vanish by tweening one number, transitionValue, which the variants
 * turn into alpha, scale or position. Show and Hide each kill the running tween and start another
 * from the current value, so either can interrupt the other midway. Tween steps go through the
 * virtual SetTransitionValue, where a variant makes sure its setup has run, lets the base switch
 * the object and store the value, and then applies its own effect. The setup also runs from Start,
 * and a flag keeps whichever comes second from repeating it.
 */
#include "src/ui/UIShowHideTransition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/ObjectExtensions.h"

namespace game {

namespace {

engine::CanvasGroup* FindOrAddGroup(engine::Component& component) {
  return ObjectExtensions::GetOrAddComponent_<engine::CanvasGroup>(*component.GetGameObject());
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

engine::Tween UIShowHideTransition::MakeTween(float to, float duration, engine::EaseType ease) {
  // Both lambdas hold a bare this, so the tween must not outlive the component; OnDestroy stops
  // it.
  return engine::Tweens::To([this] { return transitionValue; },
                            [this](float value) { SetTransitionValue(value); }, to, duration)
      .SetEase(ease)
      .SetUpdate(true)
      .SetTarget(this);
}

void UIShowHideTransition::Show() {
  StopTween();
  if (transitionValue < SHOW_START_VALUE) SetTransitionValue(SHOW_START_VALUE);
  const float from = transitionValue;
  // From 0.5 with a showDuration of 0.1 the tween lasts (1 - 0.5) * 0.1 = 0.05 seconds, while
  // showDelay still applies in full.
  tween = MakeTween(1, (1 - from) * showDuration, showEase)
              .SetDelay(showDelay)
              .OnStart([this] { OnShowStarted.Raise(); })
              .OnComplete([this] { OnShowFinished.Raise(); });
}

void UIShowHideTransition::Hide() {
  StopTween();
  tween = MakeTween(0, transitionValue * hideDuration, hideEase)
              .OnStart([this] { OnHideStarted.Raise(); })
              .OnComplete([this] { OnHideFinished.Raise(); });
}

void UIShowHideTransition::SetTransitionValue(float value) {
  // An ease that dips to 0 or below partway switches the object off for that moment too.
  GetGameObject()->SetActive(value > 0);
  transitionValue = value;
}

void UIShowHideTransition::StopTween() {
  tween.Kill(false);
  tween = engine::Tween();
}

engine::RectTransform* UIShowHideTransition::rectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

void UIShowHideTransition::OnDestroy() { StopTween(); }

void UIShowHideTransition::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(_rectTransform);
  // Only the handle is dropped. StopTween here could kill the original's running tween through the
  // copied handle.
  tween = engine::Tween();
}

// Alpha.

void UISHTAlpha::RemapReferences(const engine::ReferenceMap& map) {
  UIShowHideTransition::RemapReferences(map);
  map.Remap(canvasGroup);
}

void UISHTAlpha::Start() { OnFirstFrame(); }

void UISHTAlpha::OnFirstFrame() {
  if (initialized) return;
  canvasGroup = FindOrAddGroup(*this);
  initialized = true;
}

void UISHTAlpha::SetTransitionValue(float value) {
  if (!initialized) OnFirstFrame();
  UIShowHideTransition::SetTransitionValue(value);
  if (canvasGroup) canvasGroup->alpha = value;
}

// Scale with alpha.

void UISHTScaleWithAlpha::RemapReferences(const engine::ReferenceMap& map) {
  UIShowHideTransition::RemapReferences(map);
  map.Remap(canvasGroup);
}

void UISHTScaleWithAlpha::Start() { OnFirstFrame(); }

void UISHTScaleWithAlpha::OnFirstFrame() {
  if (initialized) return;
  canvasGroup = FindOrAddGroup(*this);
  initialized = true;
}

void UISHTScaleWithAlpha::SetTransitionValue(float value) {
  if (!initialized) OnFirstFrame();
  UIShowHideTransition::SetTransitionValue(value);
  if (canvasGroup) canvasGroup->alpha = value;
  GetTransform()->SetLocalScale(engine::Vector3(value, value, 1));
}

// Scale with alpha from a point.

void UISHTScaleWithAlphaFromPoint::OnFirstFrame() {
  // Needed although the base has the same guard: a repeated call would otherwise take a position
  // from mid-travel as finalPosition.
  if (initialized) return;
  UISHTScaleWithAlpha::OnFirstFrame();
  finalPosition = GetTransform()->GetLocalPosition();
  // With both points equal the element does not travel until SetStartPosition gives another start.
  startPosition = finalPosition;
}

void UISHTScaleWithAlphaFromPoint::SetTransitionValue(float value) {
  // Goes first because its setup check reaches the OnFirstFrame override above, which records the
  // positions used below.
  UISHTScaleWithAlpha::SetTransitionValue(value);
  GetTransform()->SetLocalPosition(startPosition +
                                   (finalPosition - startPosition) * Clamp01(value));
}

// Takes lasting effect only after the first-frame setup, which overwrites startPosition.
void UISHTScaleWithAlphaFromPoint::SetStartPosition(const engine::Vector3& position) {
  startPosition = position;
}

void UISHTScaleWithAlphaFromPoint::ResetStartPosition() { startPosition = finalPosition; }

// Horizontal slide.

void UISHTSlideHorizontalWithAlpha::RemapReferences(const engine::ReferenceMap& map) {
  UIShowHideTransition::RemapReferences(map);
  map.Remap(canvasGroup);
}

void UISHTSlideHorizontalWithAlpha::Start() {
  if (!positionsTaken) TakePositions();
}

// Takes the element's present place as its rest position, so it must not run while the element is
// displaced by a slide.
void UISHTSlideHorizontalWithAlpha::TakePositions() {
  canvasGroup = FindOrAddGroup(*this);
  if (engine::RectTransform* rect = rectTransform()) {
    initialAnchoredPosition = rect->GetAnchoredPosition();
  }
  finalAnchoredPosition = initialAnchoredPosition + engine::Vector2(xOffset, 0);
  positionsTaken = true;
}

void UISHTSlideHorizontalWithAlpha::ChangeAnchoredPosition(const engine::Vector2& position) {
  if (engine::RectTransform* rect = rectTransform()) rect->SetAnchoredPosition(position);
  // Follows the move so that the new place is read back; the next transition value then slides
  // relative to it.
  TakePositions();
}

void UISHTSlideHorizontalWithAlpha::SetTransitionValue(float value) {
  if (!positionsTaken) TakePositions();
  UIShowHideTransition::SetTransitionValue(value);
  if (canvasGroup) canvasGroup->alpha = value;
  if (engine::RectTransform* rect = rectTransform()) {
    // With a rest x of 20 and an xOffset of 100 the hidden x is 120, and a value of 0.25 gives 120
    // + (20 - 120) * 0.25 = 95.
    rect->SetAnchoredPosition(finalAnchoredPosition +
                              (initialAnchoredPosition - finalAnchoredPosition) * Clamp01(value));
  }
}

// Vertical slide.

void UISHTSlideVerticalWithAlpha::RemapReferences(const engine::ReferenceMap& map) {
  UIShowHideTransition::RemapReferences(map);
  map.Remap(canvasGroup);
}

void UISHTSlideVerticalWithAlpha::Start() {
  if (!positionsTaken) TakePositions();
}

void UISHTSlideVerticalWithAlpha::TakePositions() {
  canvasGroup = FindOrAddGroup(*this);
  if (engine::RectTransform* rect = rectTransform()) {
    initialAnchoredPosition = rect->GetAnchoredPosition();
  }
  finalAnchoredPosition = initialAnchoredPosition + engine::Vector2(0, yOffset);
  positionsTaken = true;
}

void UISHTSlideVerticalWithAlpha::SetTransitionValue(float value) {
  // The rest position has to be read before the first move below, or the offset place would be
  // taken for it.
  if (!positionsTaken) TakePositions();
  UIShowHideTransition::SetTransitionValue(value);
  if (canvasGroup) canvasGroup->alpha = value;
  if (engine::RectTransform* rect = rectTransform()) {
    // With a rest y of 0 and a yOffset of 100, a value of 0.75 gives 100 + (0 - 100) * 0.75 = 25.
    rect->SetAnchoredPosition(finalAnchoredPosition +
                              (initialAnchoredPosition - finalAnchoredPosition) * Clamp01(value));
  }
}

}  // namespace game
