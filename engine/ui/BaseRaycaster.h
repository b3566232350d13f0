#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class PointerEventData;

// Something that finds the objects under a pointer (the graphic raycaster of each canvas). The
// event system asks every enabled raycaster and orders their hits together.
class BaseRaycaster : public Component {
 public:
  // Appends the hits under the pointer; their order fields are filled in.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  // The camera whose view the hits are in; null for screen overlays.
  virtual Camera* EventCamera() const = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Enabled raycasters on active objects, in the order they were enabled.
  static std::vector<BaseRaycaster*> All();
};

}  // namespace engine
