/*
 * Turns two anchor points into an elbow of three stretched, rotated segments and can grow them one
 * after another. Refresh maps both anchors into this object's local space and lays the segments
 * out; ShowAnimated then scales them up, timed by the lengths Refresh left in their sizes. A new
 * animation and OnDisable both stop the running sequence before they touch the scales it drives.
 */
#include "src/ui/RectConnectLine.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

void Place(engine::RectTransform& segment, const engine::Vector2& at, float length, float height,
           float degrees) {
  segment.SetAnchoredPosition(at);
  segment.SetSizeDelta({length, height});
  segment.GetTransform()->SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace

engine::RectTransform* RectConnectLine::rectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

void RectConnectLine::SetTargetFrom(engine::RectTransform* rect, const engine::Vector2& anchor) {
  rectFrom = rect;
  rectFromAnchor = anchor;
}

void RectConnectLine::SetTargetTo(engine::RectTransform* rect, const engine::Vector2& anchor) {
  rectTo = rect;
  rectToAnchor = anchor;
}

bool RectConnectLine::IsValid() const {
  return lineFrom && lineMiddle && lineTo && rectFrom && rectTo;
}

engine::Vector3 RectConnectLine::AnchorPoint(const engine::RectTransform& rect,
                                             const engine::Vector2& anchor) const {
  const engine::Rect r = rect.GetRect();
  const engine::Vector2 centre = r.Center();
  // Measured from the centre, so the pivot does not matter: a rectangle 200 wide with its pivot on
  // the left edge has its centre at x = 100, and an anchor x of -1 gives 0.
  const engine::Vector3 local(centre.x + anchor.x * r.width / 2, centre.y + anchor.y * r.height / 2,
                              0);
  // Goes through world space because the rectangle may sit under another parent with its own
  // scale.
  const engine::Vector3 world = rect.GetTransform()->TransformPoint(local);
  return GetTransform()->InverseTransformPoint(world);
}

void RectConnectLine::Refresh() {
  if (!IsValid()) return;
  const engine::Vector3 f = AnchorPoint(*rectFrom, rectFromAnchor);
  const engine::Vector3 t = AnchorPoint(*rectTo, rectToAnchor);
  // With f = (-120, 40) and t = (80, -10) the first segment is 120 long at 0 degrees, the middle
  // one 50 long at -90, and the last 80 long at 0. The first runs towards the axis and the last
  // away from it, so their angle tests are opposite.
  Place(*lineFrom, {f.x, f.y}, std::fabs(f.x), lineHeight, f.x > 0 ? 180.0f : 0.0f);
  Place(*lineMiddle, {0, f.y}, std::fabs(f.y - t.y), lineHeight, f.y - t.y > 0 ? -90.0f : 90.0f);
  Place(*lineTo, {0, t.y}, std::fabs(t.x), lineHeight, t.x > 0 ? 0.0f : 180.0f);
}

void RectConnectLine::RefreshAnimated(float duration) {
  if (!IsValid()) return;
  Refresh();
  ShowAnimated(duration);
}

void RectConnectLine::ShowAnimated(float duration) {
  // The two target rectangles are not needed here, so an existing layout can be replayed without a
  // Refresh.
  if (!lineFrom || !lineMiddle || !lineTo) return;
  GetGameObject()->SetActive(true);
  StopAnimation();
  engine::RectTransform* segments[] = {lineFrom.Get(), lineMiddle.Get(), lineTo.Get()};
  float total = 0;
  for (const engine::RectTransform* segment : segments) total += segment->GetSizeDelta().x;
  if (total <= 0) {
    SetScales({1, 1, 1});
    return;
  }
  // Only the length collapses; the thickness stays at full scale while a segment grows.
  SetScales({0, 1, 1});
  sequence = engine::Tweens::CreateSequence();
  for (engine::RectTransform* segment : segments) {
    // Segments of 120, 50 and 80 over 1 second get 0.48, 0.2 and 0.32 seconds.
    const float share = duration * (segment->GetSizeDelta().x / total);
    sequence.Append(
        engine::Tweens::Scale(segment->GetTransform(), engine::Vector3(1, 1, 1), share));
  }
  sequence.Play();
}

// Deactivating the object leads to OnDisable, which ends the animation.
void RectConnectLine::Hide() { GetGameObject()->SetActive(false); }

void RectConnectLine::StopAnimation() {
  sequence.Kill();
  sequence = {};
}

void RectConnectLine::OnDisable() {
  StopAnimation();
  SetScales({1, 1, 1});
}

void RectConnectLine::SetScales(const engine::Vector3& scale) {
  for (const engine::Ref<engine::RectTransform>& segment : {lineFrom, lineMiddle, lineTo}) {
    // OnDisable comes here without checking the segments, so an unset one is skipped.
    if (segment) segment->GetTransform()->SetLocalScale(scale);
  }
}

}  // namespace game
