/*
 * Slides its own rect across the parent with an endlessly looping sequence. Enabling measures the
 * parent and starts the loop; disabling kills it and parks the shine one parent width to the left.
 */
#include "src/ui/widgets/ButtonMissionsShine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::RectTransform* ButtonMissionsShine::rectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

engine::Image* ButtonMissionsShine::image() {
  if (!_image) _image = GetComponent<engine::Image>();
  return _image.Get();
}

void ButtonMissionsShine::PlaceAt(float x) {
  engine::RectTransform* rect = rectTransform();
  if (rect) rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y});
}

void ButtonMissionsShine::OnEnable() {
  engine::RectTransform* rect = rectTransform();
  engine::RectTransform* parent = rect ? rect->GetParentRectTransform() : nullptr;
  // Measured once per enable, so a parent resized later counts only after the next enable.
  parentRect = parent ? parent->GetRect() : engine::Rect();
  StartShineMove();
}

void ButtonMissionsShine::OnDisable() { StopShineMove(); }

void ButtonMissionsShine::StartShineMove() {
  // Makes a repeated start safe to call: the old loop ends before a new one moves the same rect.
  StopShineMove();
  if (!rectTransform()) return;
  const float width = parentRect.width;
  PlaceAt(-width);
  tweenShine = engine::Tweens::CreateSequence();
  tweenShine.SetLink(GetGameObject());
  tweenShine.AppendInterval(REST);
  // For a parent 200 wide, x rests at -200 for a second, speeds up to 200 over two, then jumps
  // back.
  tweenShine.Append(engine::Tweens::To([width] { return -width; },
                                       [this](const float& x) { PlaceAt(x); }, width, SWEEP)
                        .SetEase(engine::EaseType::InQuad));
  tweenShine.SetLoops(-1, engine::LoopType::Restart);
}

void ButtonMissionsShine::StopShineMove() {
  tweenShine.Kill();
  tweenShine = engine::Sequence();
  PlaceAt(-parentRect.width);
}

}  // namespace game
