/*
 * Finds the camera behind the current hit or the press hit through its raycaster, or null when
 * none is recorded.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/BaseRaycaster.h"

namespace engine {

Camera* PointerEventData::EnterEventCamera() const {
  return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->EventCamera() : nullptr;
}

Camera* PointerEventData::PressEventCamera() const {
  return pointerPressRaycast.module ? pointerPressRaycast.module->EventCamera() : nullptr;
}

}  // namespace engine
