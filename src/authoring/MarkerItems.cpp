/*
 * Names a checkpoint after its number: 3 gives "CP 3 V2".
 */
#include <string>

#include "src/authoring/LevelCheckpointV2.h"

namespace game {

void LevelCheckpointV2::UpdateName() {
  GetGameObject()->SetName("CP " + std::to_string(checkpointNumber) + " V2");
}

}  // namespace game
