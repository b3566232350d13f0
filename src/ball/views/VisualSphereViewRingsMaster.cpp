/*
 * Holds the ring count and hands it to the rings component under the body part, whichever comes
 * last, the count or the loads.
 */
#include "src/ball/views/VisualSphereViewRingsMaster.h"

#include "engine/core/GameObject.h"
#include "src/ball/views/VisualSphereViewRingsMasterRings.h"

namespace game {

void VisualSphereViewRingsMaster::UpdateAfterLoad() {
  VisualSphereView::UpdateAfterLoad();
  // Effects changes come through here too, and each one re-rolls the rings.
  ApplyRingCount();
}

void VisualSphereViewRingsMaster::SetRingsCount(int count) {
  ringsCount = count;
  ApplyRingCount();
}

void VisualSphereViewRingsMaster::ApplyRingCount() {
  const engine::GameObject* body = bodyPart.Get();
  if (!AllPartsLoaded() || !body) return;
  if (auto* rings = body->GetComponentInChildren<VisualSphereViewRingsMasterRings>(true)) {
    rings->SetRingsCount(ringsCount);
  }
}

}  // namespace game
