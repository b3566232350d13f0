#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/devtools/menu/Selector.h"

namespace game {

class Gameplay;
class Level;
class SharedData;

// The respawn panel: one button per spawn position of the current level (its start, each
// numbered spawnpoint, the finish); a press puts the player's ball there at once and marks the
// run as assisted (DeveloperFlags::cheatingUsed). It rebuilds its row only while it is shown, so
// a level change waits until the developer menu is opened again.
class DebugRespawner : public engine::Component {
 public:
  static constexpr const char* TEMPLATE_PATH = "Prefabs/_Debug/DebugRespawner";
  static constexpr const char* OBJECT_NAME = "DEBUG Respawner";
  static constexpr const char* BUTTON_TEMPLATE = "Prefabs/_Playtest/SelectorButton";
  static constexpr int FINISH_ID = 1457;
  static constexpr float CAMERA_START_DISTANCE_OFFSET = 5;

  SharedData* shared = nullptr;
  engine::Ref<Selector> spawnSelector;
  bool haveSpawnPointsButtons = false;
  Gameplay* gameplay = nullptr;
  engine::Ref<Level> level;

  void SetSharedData(SharedData* value) { shared = value; }
  // The row for a level with that many spawnpoints: start, 1..count, finish.
  void AddSpawnPointsButtons(int count);
  void OnSpawnButtonSelected(int id);
  // The captions of the row as it stands.
  std::vector<std::string> Captions() const;

  void Update() override;

  static auto Fields() {
    return std::tuple{engine::Field("spawnSelector", &DebugRespawner::spawnSelector)};
  }

 private:
  void DestroyButtons();
};

}  // namespace game
