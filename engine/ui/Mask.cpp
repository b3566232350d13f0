/*
 * Finds the graphic that shapes the mask and decides whether masking applies, looking it up anew
 * on each call.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Mask::GetGraphic() const {
  return GetGameObject() ? GetGameObject()->GetComponent<Graphic>() : nullptr;
}

bool Mask::IsMaskActive() const {
  Graphic* graphic = GetGraphic();
  return IsActiveAndEnabled() && graphic && graphic->IsEnabled();
}

}  // namespace engine
