/*
 * Holds a canvas marker over a world target, shrinking it with distance and keeping it inside the
 * canvas. Prepare must return true before CanvasPoint or Place is called, because both use the
 * target, camera and canvas references without testing them. CanvasPoint turns the target's
 * position into a point on the canvas, Outside tells whether a point lies beyond the canvas's half
 * size, and Place sizes the marker and clamps it there.
 */
#include "src/ui/WorldAnchoredMarker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

void WorldAnchoredMarker::Awake() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
}

float WorldAnchoredMarker::SizeScale(float distance) {
  // Full size below 2 units, then a straight fall to half size at 12 and beyond: a distance of 7
  // gives 1 - 0.5 * 0.5 = 0.75.
  if (distance < 2) return 1;
  return 1 - 0.5f * engine::Mathf::Clamp((distance - 2) / 10, 0.0f, 1.0f);
}

bool WorldAnchoredMarker::Prepare() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  // The starting size is read only until setup succeeds. Place overwrites the size delta, so
  // reading it again later would shrink the marker further with each call.
  if (!prepared) {
    engine::Transform* parent = GetTransform()->GetParent();
    engine::Canvas* found =
        parent ? parent->GetGameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    if (found) {
      canvas = found;
      canvasRT = found->GetRectTransform();
    }
    if (_rectTransform) initialSize = _rectTransform->GetSizeDelta();
    prepared = _rectTransform && canvas && canvasRT;
  }
  // The references are tested on every call, so a camera or target lost after setup stops the
  // placing again.
  const bool ready =
      prepared && canvas && canvasRT && theCamera && vantuTarget && vantuTargetPlayer;
  if (!ready && !reportedMissing) {
    reportedMissing = true;
    std::string missing;
    const auto add = [&missing](bool absent, const char* name) {
      if (!absent) return;
      if (!missing.empty()) missing += ", ";
      missing += name;
    };
    add(!_rectTransform, "own rectangle");
    add(!canvas || !canvasRT, "canvas");
    add(!theCamera, "theCamera");
    add(!vantuTarget, "vantuTarget");
    add(!vantuTargetPlayer, "vantuTargetPlayer");
    engine::Log::Error("[" + std::string(Tag()) + "] '" + GetGameObject()->GetName() +
                       "' is not placed: its template leaves " + missing + " unset");
  }
  return ready;
}

std::optional<engine::Vector2> WorldAnchoredMarker::CanvasPoint(float up) const {
  const engine::Vector3 world = vantuTarget->position + engine::Vector3(0, up, 0);
  engine::Vector3 screen = theCamera->WorldToScreenPoint(world);
  // Behind the camera the projection mirrors through the centre of view; negating brings the
  // marker to the side the ball is on, where the clamp then holds it at the edge.
  if (screen.z < 0) {
    screen.x = -screen.x;
    screen.y = -screen.y;
  }
  return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *canvasRT, {screen.x, screen.y}, canvas->EventCamera());
}

bool WorldAnchoredMarker::Outside(const engine::Vector2& point, const engine::Vector2& canvasSize) {
  return std::abs(point.x) > canvasSize.x / 2 || std::abs(point.y) > canvasSize.y / 2;
}

void WorldAnchoredMarker::Place(const engine::Vector2& point) {
  const engine::Vector3 delta = vantuTarget->position - vantuTargetPlayer->position;
  // Depth is left out: only x and y count towards the distance.
  const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  const engine::Vector2 size = initialSize * SizeScale(distance);
  _rectTransform->SetSizeDelta(size);

  const engine::Rect area = canvasRT->GetRect();
  const engine::Vector2 half{area.width / 2, area.height / 2};
  // A marker wider than the canvas sits in the middle rather than flipping the bounds.
  const float limitX = std::max(0.0f, half.x - size.x / 2);
  const float limitY = std::max(0.0f, half.y - size.y / 2);
  // The limits keep the whole marker visible: a canvas 1000 wide and a marker 100 wide allow x
  // from -450 to 450.
  _rectTransform->SetAnchoredPosition({engine::Mathf::Clamp(point.x, -limitX, limitX),
                                       engine::Mathf::Clamp(point.y, -limitY, limitY)});
}

float WorldAnchoredMarker::GetOnScreenHeight() {
  if (!Prepare()) return 0;
  // Projects points half a unit above and below the target, so the result is the height of one
  // world unit there, in canvas units.
  const std::optional<engine::Vector2> top = CanvasPoint(0.5f);
  const std::optional<engine::Vector2> bottom = CanvasPoint(-0.5f);
  if (!top || !bottom) return 0;
  return std::abs(top->y - bottom->y);
}

}  // namespace game
