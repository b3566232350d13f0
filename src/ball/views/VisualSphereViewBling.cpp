/*
 * Names the Bling controller as the one to attach for play, and stores the tire's first child in
 * spinPart when all three loads have settled.
 */
#include "src/ball/views/VisualSphereViewBling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/ball/views/VisualSphereGameControllerBling.h"

namespace game {

const engine::ComponentType& VisualSphereViewBling::GetGameControllerType() const {
  return engine::ComponentType::Of<VisualSphereGameControllerBling>();
}

void VisualSphereViewBling::UpdateAfterLoad() {
  VisualSphereView::UpdateAfterLoad();
  const engine::GameObject* tire = tirePart.Get();
  // Settled also covers failed loads, so the tire may still be null.
  if (!AllPartsLoaded() || !tire || tire->GetTransform()->GetChildCount() < 1) return;
  spinPart = tire->GetTransform()->GetChild(0);
}

}  // namespace game
