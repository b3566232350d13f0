#pragma once

namespace engine {

class RectTransform;

// Runs the layout elements and controllers of a rectangle's subtree: widths for the whole tree
// first (children's sizes before parents', then parents place children), then heights. The
// canvas update does this every frame; call it directly to read laid-out sizes at once.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  static void RebuildTree(RectTransform& rect);
};

}  // namespace engine
