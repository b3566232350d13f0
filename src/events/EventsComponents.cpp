#include "src/events/EventsComponents.h"

#include <cmath>

#include "engine/resources/Resources.h"
#include "src/economy/Economy.h"
#include "src/economy/SeasonDetails.h"
#include "src/events/roadtrip/StickerMappingController.h"
#include "src/foundation/MainController.h"
#include "src/foundation/SharedData.h"

namespace game {

namespace {

const char* StatusName(SeasonStatus status) {
  switch (status) {
    case SeasonStatus::NotStarted:
      return "NotStarted";
    case SeasonStatus::Open:
      return "Open";
    case SeasonStatus::Ended:
      return "Ended";
    case SeasonStatus::None:
      break;
  }
  return "None";
}

}  // namespace

RunReport::Value EventsComponents::EventReport(const Economy& economy) {
  // Whole seconds left of the doubler, 0 once it has run out.
  const double doubler = economy.Season_GetDoublerRemainingTime().TotalSeconds();
  return {{"season",
           {{"joined", economy.Season_UserJoined()},
            {"status", StatusName(SeasonDetails::currentSeasonStatus())},
            {"items", economy.Season_GetCollectItems()},
            {"milestones", economy.Season_GetCompletedMilestones()},
            {"doublerSeconds", doubler > 0 ? static_cast<int>(std::ceil(doubler)) : 0}}},
          {"roadTrip",
           {{"trip", economy.GetRoadTrip()},
            {"items", economy.RoadTrip_GetCollectItems()},
            {"milestones", economy.RoadTrip_GetCompletedMilestones()},
            {"completed", economy.GetCompletedRoadTrips()}}}};
}

void EventsComponents::Register() {
  engine::Resources::RegisterComponent<StickerMappingController>();
  RunReport::Add("event", [] {
    const MainController* controller = MainController::Running();
    const SharedData* shared = controller ? controller->GetShared() : nullptr;
    if (!shared || !shared->economy) return RunReport::Value(nullptr);
    return EventReport(*shared->economy);
  });
}

}  // namespace game
