/*
 * Marks the vertices of the graphic on the same object dirty when the effect is enabled, disabled
 * or destroyed; with no object or no graphic there, these calls do nothing.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::GetGraphic() const {
  return GetGameObject() ? GetGameObject()->GetComponent<Graphic>() : nullptr;
}

void BaseMeshEffect::OnEnable() {
  if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
  if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void BaseMeshEffect::OnDestroy() {
  if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace engine
