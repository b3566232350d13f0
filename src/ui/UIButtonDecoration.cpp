/*
 * Keeps a decoration lined up behind its angled button and places four line images on it. Refresh
 * copies the button's parent, pivot, anchors, position, scale and size, then fixes the sibling
 * order, and only then lays out the lines, because they depend on the scale just copied. Nothing
 * here follows the button by itself, so Refresh has to run again after the button changes.
 */
#include "src/ui/UIButtonDecoration.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

struct LinePlace {
  bool firstSibling;
  engine::Vector2 pivot;
  engine::Vector2 anchor;
  engine::Vector2 position;
  engine::Vector2 size;
  float rotation;
};

void Place(engine::Image& line, const LinePlace& place, const engine::Vector3& ownScale) {
  engine::RectTransform* rect = line.GetRectTransform();
  if (!rect) return;
  engine::Transform* transform = rect->GetTransform();
  if (place.firstSibling) transform->SetAsFirstSibling();
  rect->SetPivot(place.pivot);
  rect->SetAnchorMin(place.anchor);
  rect->SetAnchorMax(place.anchor);
  rect->SetAnchoredPosition(place.position);
  rect->SetSizeDelta(place.size);
  transform->SetLocalEulerAngles(engine::Vector3(0, 0, place.rotation));
  // Undo the decoration's scale, so the line keeps its size in pixels.
  transform->SetLocalScale(engine::Vector3(ownScale.x != 0 ? 1 / ownScale.x : 1,
                                           ownScale.y != 0 ? 1 / ownScale.y : 1, 1));
}

}  // namespace

void UIButtonDecoration::Refresh() {
  if (!parentButton) return;
  UIButtonAngled& button = *parentButton;
  GetGameObject()->SetName(button.GetName() + std::string(NAME_SUFFIX));

  auto* own = GetGameObject()->GetComponent<engine::RectTransform>();
  auto* target = button.GetGameObject()->GetComponent<engine::RectTransform>();
  if (!own || !target) return;
  engine::Transform* transform = GetTransform();
  engine::Transform* buttonTransform = button.GetTransform();
  // The parent has to be shared before the rest is copied, since anchors and anchored position are
  // relative to it.
  transform->SetParent(buttonTransform->GetParent(), false);
  own->SetPivot(target->GetPivot());
  own->SetAnchorMin(target->GetAnchorMin());
  own->SetAnchorMax(target->GetAnchorMax());
  own->SetAnchoredPosition(target->GetAnchoredPosition());
  transform->SetLocalScale(buttonTransform->GetLocalScale());
  own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, button.GetTotalWidth());
  own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, target->GetRect().height);

  // Directly behind the button: before it among its siblings.
  const int index = transform->GetSiblingIndex();
  const int buttonIndex = buttonTransform->GetSiblingIndex();
  if (index != buttonIndex - 1) {
    // Taking the decoration out shifts later siblings down by one. From 1 with the button at 4,
    // the button drops to 3 and the decoration takes 3, just before it. From 5 with the button at
    // 2, it takes 2 and pushes the button to 3.
    transform->SetSiblingIndex(index < buttonIndex ? buttonIndex - 1 : buttonIndex);
  }
  LayOutLines();
}

// Relies on Refresh having checked the button and its rectangle. Unless all four images are set,
// none is placed.
void UIButtonDecoration::LayOutLines() {
  if (!rightLine || !rightLineCover || !leftLine || !leftLineCover) return;
  const UIButtonAngled& button = *parentButton;
  const auto* target = button.GetGameObject()->GetComponent<engine::RectTransform>();
  // Three quarters of the height seen on screen: 102 units at a scale of 42 / 102 give 31.5. It
  // becomes the length of the slanted lines, whose own scale is cancelled in Place.
  const float h = target->GetRect().height * button.GetTransform()->GetLocalScale().y * 0.75f;
  const engine::Vector3 ownScale = GetTransform()->GetLocalScale();
  const engine::Vector2 right(1, 0.5f);
  const engine::Vector2 left(0, 0.5f);
  const engine::Vector2 centre(0.5f, 0.5f);
  Place(*rightLine, {false, centre, right, {1, 0}, {h, 3}, LINE_ANGLE}, ownScale);
  // Pivot and anchor sit on the same side, so a cover extends inward from its edge, and as a first
  // sibling it is drawn before the slanted lines.
  Place(*rightLineCover, {true, right, right, {1, 0}, {20, 2}, 0}, ownScale);
  Place(*leftLine, {false, centre, left, {-1, 0}, {h, 3}, LINE_ANGLE}, ownScale);
  Place(*leftLineCover, {true, left, left, {-1, 0}, {20, 2}, 0}, ownScale);
}

}  // namespace game
