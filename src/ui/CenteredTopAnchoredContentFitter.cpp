/*
 * Measures the active content rectangles and resizes its own to enclose them, once at once and
 * then over later frames if asked.
 */
#include "src/ui/CenteredTopAnchoredContentFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

engine::RectTransform* CenteredTopAnchoredContentFitter::rectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

void CenteredTopAnchoredContentFitter::Refresh(int multipleFrames) {
  Apply();
  if (multipleFrames <= 0) return;
  // A new multi-frame refresh replaces the previous one. A call with 0 frames returns earlier and
  // lets that one run on.
  StopAllRoutines();
  StartRoutine(ApplyOverFrames(multipleFrames));
}

void CenteredTopAnchoredContentFitter::Apply() {
  engine::RectTransform* own = rectTransform();
  if (!own) return;
  float maxBottom = 0;
  float maxWidth = 0;
  for (const engine::Ref<engine::RectTransform>& child : content) {
    if (!child || !child->GetGameObject()->IsActiveInHierarchy()) continue;
    const engine::Vector2 size = child->GetSizeDelta();
    // Distance from the parent's top down to the child's lower edge: pivot 1, height 100 and
    // position -50 give 100 + 50 = 150.
    const float bottom = child->GetPivot().y * size.y - child->GetAnchoredPosition().y;
    maxBottom = std::max(maxBottom, bottom);
    maxWidth = std::max(maxWidth, size.x);
  }
  own->SetSizeDelta({maxWidth + 2 * paddingLeftRight, maxBottom + paddingBottom});
}

engine::Routine CenteredTopAnchoredContentFitter::ApplyOverFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    co_await engine::NextFrame{};
    Apply();
  }
}

}  // namespace game
