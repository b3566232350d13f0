#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class VisualSphereView;

// The one controller a ball view carries: the pool's preparing operations attach one and remove
// the one before. This base only holds the view (a plain, "misc" use).
class VisualSphereBaseController : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "VisualSphereBaseController";

  engine::Ref<VisualSphereView> view;

  virtual void Hide();
  virtual void SetView(VisualSphereView* sphereView);
  void Show();
  void SetVisible(bool state);

 protected:
  // The turn of the interface, render-texture and spawnpoint views: about the view's own up axis.
  void TurnView(float degreesPerSecond);
};

}  // namespace game
