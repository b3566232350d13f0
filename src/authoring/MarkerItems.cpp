#include <string>

#include "src/authoring/LevelCheckpoint.h"
#include "src/authoring/LevelCheckpointV2.h"
#include "src/authoring/LevelSpawnpoint.h"

namespace game {

void LevelCheckpoint::UpdateName() {
  GetGameObject()->SetName("CP " + std::to_string(checkpointNumber));
}

void LevelCheckpointV2::UpdateName() {
  GetGameObject()->SetName("CP " + std::to_string(checkpointNumber) + " V2");
}

void LevelSpawnpoint::SetSpawnpointNumber(int32_t number) {
  spawnpointNumber = number;
  GetGameObject()->SetName("SP " + std::to_string(number));
}

}  // namespace game
