#include "src/events/EventsComponents.h"

#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "src/economy/UserPrefs.h"
#include "src/events/GameModesManager.h"
#include "src/foundation/RunReport.h"

namespace game {
namespace {

// Read from the store, so reporting never makes the chooser before the game needs it.
RunReport::Value GameModes() {
  if (!engine::Prefs::IsOpen() || !UserPrefs::HasKey(GameModesManager::STORAGE_KEY)) {
    return nullptr;
  }
  GameModesManager::StorableData data;
  const std::string text = UserPrefs::GetString(GameModesManager::STORAGE_KEY, "");
  if (!engine::JsonRecord::Read(text, data).ok) return nullptr;
  RunReport::Value weights = RunReport::Value::object();
  for (size_t i = 0; i < data.modes.size() && i < data.weights.size(); ++i) {
    weights[std::to_string(static_cast<int>(data.modes[i]))] = data.weights[i];
  }
  return {{"totalViews", data.totalViews},
          {"lastOption1", static_cast<int>(data.lastOption1)},
          {"lastOption2", static_cast<int>(data.lastOption2)},
          {"weights", weights}};
}

}  // namespace

void EventsComponents::Register() {
  engine::Resources::RegisterComponent<GameModesManager>();
  RunReport::Add("gameModes", GameModes);
}

}  // namespace game
