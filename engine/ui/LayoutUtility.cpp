/*
 * Answers size queries for one object by asking its components and merging the replies. The size
 * getters differ only in the lambda they hand to Property, which does the walking and the priority
 * merge. Nothing is cached, so a call reflects what the components answer at that moment.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponentKinds.h"

namespace engine {

namespace {

// Replies of 50 at priority 0, then 80 and 60 at priority 1, give 80: the higher priority replaces
// the 50 and the tie keeps the larger value.
template <class F>
float Property(const RectTransform& rect, F&& read) {
  float result = 0;
  int bestPriority = -1000000;
  bool found = false;
  for (const auto& component : rect.GetGameObject()->Components()) {
    ILayoutElement* element = UiComponentKinds::AsLayoutElement(*component);
    if (!element || !component->IsEnabled()) continue;
    float value = read(*element);
    // A negative value means no opinion. It is dropped before its priority is looked at, so it
    // cannot shut out a lower-priority element.
    if (value < 0) continue;
    int priority = element->LayoutPriority();
    if (!found || priority > bestPriority) {
      result = value;
      bestPriority = priority;
      found = true;
    } else if (priority == bestPriority) {
      result = std::max(result, value);
    }
  }
  return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return Property(
      rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  float preferred = Property(rect, [axis](const ILayoutElement& e) {
    return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
  });
  // A preferred 80 with a minimum of 120 yields 120.
  return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Property(rect, [axis](const ILayoutElement& e) {
    return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
  });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (const auto& component : rect.GetGameObject()->Components()) {
    if (!(UiComponentKinds::Of(*component) & UiComponentKinds::LAYOUT_OVERRIDE)) continue;
    auto* e = static_cast<LayoutElement*>(component.get());
    if (e->IsEnabled() && e->ignoreLayout) return true;
  }
  return false;
}

}  // namespace engine
