/*
 * Keeps the sticker list and passes it to the painter under the tire part, at once if the parts
 * have settled, otherwise from UpdateAfterLoad.
 */
#include "src/ball/views/VisualSphereViewRoadTrip.h"

#include "engine/core/GameObject.h"
#include "src/ball/views/VisualSphereViewRoadTripStickers.h"

namespace game {

void VisualSphereViewRoadTrip::UpdateAfterLoad() {
  VisualSphereView::UpdateAfterLoad();
  ApplyStickers();
}

void VisualSphereViewRoadTrip::SetStickers(const std::vector<int32_t>& list, bool forced) {
  stickers = list;
  forcedUpdate = forced;
  stickersSet = true;
  ApplyStickers();
}

void VisualSphereViewRoadTrip::ApplyStickers() {
  const engine::GameObject* tire = tirePart.Get();
  // stickersSet tells an empty list, which is still applied, from no list at all.
  if (!AllPartsLoaded() || !stickersSet || !tire) return;
  if (auto* painter = tire->GetComponentInChildren<VisualSphereViewRoadTripStickers>(true)) {
    painter->SetStickers(stickers, forcedUpdate);
  }
}

}  // namespace game
