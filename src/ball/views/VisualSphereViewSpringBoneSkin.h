#pragma once

#include "src/ball/views/VisualSphereView.h"

namespace game {

// A skin with dangling parts on the tire part's first child (ears, tail feathers): their spring
// bones run while the view's effects are on and rest otherwise. Each chain carries its own
// spring bone below that child, so all of the child's hierarchy is switched.
class VisualSphereViewSpringBoneSkin : public VisualSphereView {
 public:
  void UpdateAfterLoad() override;
};

}  // namespace game
