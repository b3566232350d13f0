/*
 * Gives the slanted button its height, colour and click callback. Refresh runs the steps in order:
 * listener and transition, then size and scale, then style, and last the base class, whose hotspot
 * layout reads the rectangle that the size step has just set. oldScale carries the applied scale
 * from one Refresh to the next.
 */
#include "src/ui/UIButtonAngled.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/UIStyle.h"

namespace game {

// oldScale goes along because the copied rectangle was already widened for that scale; starting
// again from 1 would widen it twice. The image reference is left for Init to find.
UIButtonAngled::UIButtonAngled(const UIButtonAngled& other)
    : UIButton(other),
      angledImage(other.angledImage),
      style(other.style),
      verticalSize(other.verticalSize),
      heights(other.heights),
      oldScale(other.oldScale) {}

engine::Color UIButtonAngled::StyleColor(Style style) {
  switch (style) {
    case Style::Default:
      return UIStyle::ANGLED_DEFAULT;
    case Style::Primary:
      return UIStyle::ANGLED_PRIMARY;
    case Style::Disabled:
      return UIStyle::ANGLED_DISABLED;
  }
  return engine::Color(1, 1, 1, 1);
}

void UIButtonAngled::Init() {
  image = GetGameObject()->GetComponent<engine::Image>();
  UIButton::Init();
}

void UIButtonAngled::Refresh() {
  ConfigureButton();
  RefreshVerticalSize();
  RefreshStyle();
  UIButton::Refresh();
}

void UIButtonAngled::ConfigureButton() {
  // The key is the same at every Refresh, so the callback is replaced and does not pile up. This
  // call also wires the button, so the next line can find it even before Init has run.
  AddListener(this, &UIButtonAngled::RaiseClicked);
  if (button) button->transition = engine::Selectable::Transition::None;
}

void UIButtonAngled::RaiseClicked() { UIPublicEvents::FireOnUIButtonClicked(); }

float UIButtonAngled::GetHeight(VerticalSize) {
  // A negative value becomes a huge index here, so it fails the range test too and ends at Medium.
  const auto index = static_cast<size_t>(verticalSize);
  if (index < heights.size()) return heights[index];
  engine::Log::Warning("[UIButtonAngled] " + GetGameObject()->GetName() + ": no height " +
                       std::to_string(static_cast<int>(verticalSize)) + "; drawn at Medium");
  return heights[static_cast<size_t>(VerticalSize::Medium)];
}

float UIButtonAngled::GetTotalWidth() {
  const auto* rect = GetGameObject()->GetComponent<engine::RectTransform>();
  return rect ? rect->GetRect().width : 0;
}

void UIButtonAngled::RefreshVerticalSize() {
  auto* rect = GetGameObject()->GetComponent<engine::RectTransform>();
  if (!rect) return;
  const float scale = GetHeight(verticalSize) / spriteHeight;
  float width = rect->GetRect().width;
  // Width times scale stays constant. At Medium the scale is 42 / 102, about 0.412, so a width of
  // 200 at scale 1 becomes about 486 and still shows as 200. A repeated Refresh finds the scale
  // unchanged and leaves the width alone.
  if (!engine::Mathf::Approximately(scale, oldScale)) {
    width *= oldScale / scale;
    oldScale = scale;
  }
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                  std::max(width, spriteWidth));
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, spriteHeight);
  engine::Transform* transform = GetTransform();
  const engine::Vector3 current = transform->GetLocalScale();
  // Keeping each sign preserves a button mirrored by a negative scale.
  transform->SetLocalScale(engine::Vector3(scale * engine::Mathf::Sign(current.x),
                                           scale * engine::Mathf::Sign(current.y), 1));
}

void UIButtonAngled::RefreshStyle() {
  if (!image) return;
  image->SetType(engine::Image::Type::Sliced);
  image->SetColor(StyleColor(style));
}

}  // namespace game
