#include "src/authoring/LevelAnchoringPoint.h"
#include "src/authoring/LevelFileTypes.h"
#include "src/authoring/LevelPipe.h"
#include "src/authoring/LevelTerrain.h"
#include "src/authoring/LevelTerrainEdge.h"
#include "src/authoring/LevelTerrainLink.h"
#include "src/authoring/items/LevelCheckpoint.h"
#include "src/authoring/items/LevelCheckpointV2.h"
#include "src/authoring/items/LevelDummyPlatform.h"
#include "src/authoring/items/LevelFinish.h"
#include "src/authoring/items/LevelSpawnpoint.h"
#include "src/authoring/items/LevelStart.h"

namespace game {

void LevelFile::RegisterItems() {
  RegisterItem<LevelAnchoringPoint>(true);
  RegisterItem<LevelTerrain>();
  RegisterItem<LevelTerrainSlippery>();
  RegisterItem<LevelTerrainTemporary>();
  RegisterItem<LevelTerrainEdge>();
  RegisterItem<LevelTerrainSlipperyEdge>();
  RegisterItem<LevelTerrainTemporaryEdge>();
  RegisterItem<LevelTerrainLink>();
  RegisterItem<LevelTerrainSlipperyLink>();
  RegisterItem<LevelTerrainTemporaryLink>();
  RegisterItem<LevelPipe>();
  // Start, finish, dummies, checkpoints and spawnpoints.
  RegisterItem<LevelStart>();
  RegisterItem<LevelFinish>();
  RegisterItem<LevelDummyStart>();
  RegisterItem<LevelDummyFinish>();
  RegisterItem<LevelCheckpoint>();
  RegisterItem<LevelCheckpointV2>();
  RegisterItem<LevelSpawnpoint>();
}

}  // namespace game
