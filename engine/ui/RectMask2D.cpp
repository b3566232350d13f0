/*
 * Looks up the rectangle to clip to, null without an object or rectangle.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* RectMask2D::GetRectTransform() const {
  return GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace engine
