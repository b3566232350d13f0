/*
 * Registers the events components and two run-report entries. One entry is built from the saved
 * chooser text, the other from the running game's economy, and each gives null when its source is
 * absent.
 */
#include "src/events/EventsComponents.h"

#include <cmath>
#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "src/economy/Economy.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/UserPrefs.h"
#include "src/events/GameModesManager.h"
#include "src/events/roadtrip/StickerMappingController.h"
#include "src/foundation/MainController.h"
#include "src/foundation/SharedData.h"

namespace game {
namespace {

// Read from the store, so reporting never makes the chooser before the game needs it.
RunReport::Value GameModes() {
  if (!engine::Prefs::IsOpen() || !UserPrefs::HasKey(GameModesManager::STORAGE_KEY)) {
    return nullptr;
  }
  // A plain record is enough: the report uses the flat lists from the JSON, and the two tables
  // stay empty.
  GameModesManager::StorableData data;
  const std::string text = UserPrefs::GetString(GameModesManager::STORAGE_KEY, "");
  if (!engine::JsonRecord::Read(text, data).ok) return nullptr;
  RunReport::Value weights = RunReport::Value::object();
  // Stops at the shorter list: three modes with two weights report two entries.
  for (size_t i = 0; i < data.modes.size() && i < data.weights.size(); ++i) {
    weights[std::to_string(static_cast<int>(data.modes[i]))] = data.weights[i];
  }
  return {{"totalViews", data.totalViews},
          {"lastOption1", static_cast<int>(data.lastOption1)},
          {"lastOption2", static_cast<int>(data.lastOption2)},
          {"weights", weights}};
}

const char* StatusName(SeasonStatus status) {
  switch (status) {
    case SeasonStatus::NotStarted:
      return "NotStarted";
    case SeasonStatus::Open:
      return "Open";
    case SeasonStatus::Ended:
      return "Ended";
    // Leaves the switch, so None and a number outside the enum share the final return.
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
  engine::Resources::RegisterComponent<GameModesManager>();
  engine::Resources::RegisterComponent<StickerMappingController>();
  RunReport::Add("gameModes", GameModes);
  RunReport::Add("event", [] {
    // Looked up when the entry runs, not at registration, so the report shows the economy of that
    // moment.
    const MainController* controller = MainController::Running();
    const SharedData* shared = controller ? controller->GetShared() : nullptr;
    // Spelled as a RunReport::Value because both returns of the lambda must deduce the same type.
    if (!shared || !shared->economy) return RunReport::Value(nullptr);
    return EventReport(*shared->economy);
  });
}

}  // namespace game
