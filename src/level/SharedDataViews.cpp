// The player's current ball view: the two skins that show the player's progress get it here.

#include "src/ball/views/VisualSphereView.h"
#include "src/ball/views/VisualSphereViewRingsMaster.h"
#include "src/ball/views/VisualSphereViewRoadTrip.h"
#include "src/economy/Economy.h"
#include "src/foundation/SharedData.h"

namespace game {

void SharedData::SetCurrentSphereView(VisualSphereView* view) {
  currentSphereView = view;
  if (!view || !economy) return;
  const VantuSphereModels model = view->GetSphereModel();
  auto* roadTrip = dynamic_cast<VisualSphereViewRoadTrip*>(view);
  if (model == VantuSphereModels::RoadTrip && roadTrip) {
    roadTrip->SetStickers(economy->GetCompletedRoadTrips(), false);
  }
  auto* ringsMaster = dynamic_cast<VisualSphereViewRingsMaster*>(view);
  if (model == VantuSphereModels::RingsMaster && ringsMaster) {
    ringsMaster->SetRingsCount(economy->GetRingsMasterRings());
  }
}

}  // namespace game
