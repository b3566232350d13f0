#pragma once

namespace engine {

class GameObject;
class RectTransform;

// What the enabled layout elements on an object answer, per axis (0 horizontal, 1 vertical):
// the highest priority with an opinion wins, ties take the largest value; no opinion gives 0
// (flexible: 0). The preferred size is never below the minimum.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  // Left out of its parent's layout by an enabled LayoutElement.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
