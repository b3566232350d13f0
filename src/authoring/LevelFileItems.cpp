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
#include "src/authoring/items/LevelSkinableBarrier.h"
#include "src/authoring/items/LevelSkinableBox.h"
#include "src/authoring/items/LevelSkinableCrate.h"
#include "src/authoring/items/LevelSkinableHammer.h"
#include "src/authoring/items/LevelSkinablePropeller.h"
#include "src/authoring/items/LevelSkinableSlider.h"
#include "src/authoring/items/LevelSkinableSpike.h"
#include "src/authoring/items/LevelSkinableWall.h"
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
  // skinable obstacles
  RegisterItem<LevelSkinableBox>();
  RegisterItem<LevelSkinableCrate>();
  RegisterItem<LevelSkinableWall>();
  RegisterItem<LevelSkinableBarrier>();
  RegisterItem<LevelSkinableHammer>();
  RegisterItem<LevelSkinablePropeller>();
  RegisterItem<LevelSkinableSlider>();
  RegisterItem<LevelSkinableSpike>();
}

}  // namespace game
