/*
 * Makes the item classes of the authoring library available to level files: one RegisterItem call
 * for each class turns it into a type name and a set of functions that add, find, make, read and
 * write it. The template body in LevelFileTypes.h is compiled here for each of them, which is why
 * this source includes the class headers while LevelFile.h manages with forward declarations. The
 * calls differ only in the class and the levelObjectChild flag.
 */
#include "src/authoring/LevelAnchoringPoint.h"
#include "src/authoring/LevelFileTypes.h"
#include "src/authoring/LevelPipe.h"
#include "src/authoring/LevelTerrain.h"
#include "src/authoring/LevelTerrainEdge.h"
#include "src/authoring/LevelTerrainLink.h"
#include "src/authoring/items/LevelBalancePlatform.h"
#include "src/authoring/items/LevelBonusLevelPortal.h"
#include "src/authoring/items/LevelCameraPath.h"
#include "src/authoring/items/LevelCheckpoint.h"
#include "src/authoring/items/LevelCheckpointV2.h"
#include "src/authoring/items/LevelCoinChestTarget.h"
#include "src/authoring/items/LevelCoinPot.h"
#include "src/authoring/items/LevelCollectable.h"
#include "src/authoring/items/LevelCollectableKey.h"
#include "src/authoring/items/LevelConveyor.h"
#include "src/authoring/items/LevelCustomizableItem.h"
#include "src/authoring/items/LevelDebugSpawn.h"
#include "src/authoring/items/LevelDummyPlatform.h"
#include "src/authoring/items/LevelFinish.h"
#include "src/authoring/items/LevelHammer.h"
#include "src/authoring/items/LevelHingePlatform.h"
#include "src/authoring/items/LevelMovingPlatform.h"
#include "src/authoring/items/LevelPickGameCards.h"
#include "src/authoring/items/LevelPortalLocation.h"
#include "src/authoring/items/LevelRVTicket.h"
#include "src/authoring/items/LevelRoadblock.h"
#include "src/authoring/items/LevelRoullete.h"
#include "src/authoring/items/LevelSeasonCollectItem.h"
#include "src/authoring/items/LevelSeasonCollectPack.h"
#include "src/authoring/items/LevelSkinableBarrier.h"
#include "src/authoring/items/LevelSkinableBox.h"
#include "src/authoring/items/LevelSkinableCrate.h"
#include "src/authoring/items/LevelSkinableHammer.h"
#include "src/authoring/items/LevelSkinablePropeller.h"
#include "src/authoring/items/LevelSkinableSlider.h"
#include "src/authoring/items/LevelSkinableSpike.h"
#include "src/authoring/items/LevelSkinableWall.h"
#include "src/authoring/items/LevelSlotMachine.h"
#include "src/authoring/items/LevelSpawnpoint.h"
#include "src/authoring/items/LevelStart.h"
#include "src/authoring/items/LevelTrampoline.h"
#include "src/authoring/items/LevelTutorialTarget.h"
#include "src/authoring/items/LevelTutorialZone.h"
// generators: speed bump
#include "src/authoring/items/LevelSpeedBump.h"
// Push objects and spawners.
#include "src/authoring/items/LevelObjectSpawner.h"
#include "src/authoring/items/LevelProjectileSpawner.h"
#include "src/authoring/items/LevelPushBall.h"
#include "src/authoring/items/LevelPushBox.h"
#include "src/authoring/items/LevelPushSmallBoxes.h"

namespace game {

// A class added to this list must be complete here, derive from LevelItem, have a default
// constructor (the loose item is made with none of its own arguments) and offer a static Fields(),
// or its RegisterItem call does not compile.
void LevelFile::RegisterItems() {
  // The one class here registered with true: placed without a template it still gets a
  // "LevelObject" child to show its pose.
  RegisterItem<LevelAnchoringPoint>(true);
  RegisterItem<LevelTerrain>();
  // Variants need a call of their own because items are found by exact class; registering
  // LevelTerrain does not cover them. Ground, edge and link each come as plain, slippery and
  // temporary, nine calls in all.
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
  // A separate type beside LevelCheckpoint: the two are different names in a file, and neither
  // stands in for the other.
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
  // Pickups, stations, portals and the other placed markers.
  RegisterItem<LevelCollectable>();
  RegisterItem<LevelCollectableKey>();
  RegisterItem<LevelCoinPot>();
  RegisterItem<LevelSlotMachine>();
  RegisterItem<LevelPickGameCards>();
  RegisterItem<LevelRVTicket>();
  RegisterItem<LevelCoinChestTarget>();
  // The type's name is what files hold, so its spelling is part of the format: files written under
  // one name are not found under another.
  RegisterItem<LevelRoullete>();
  RegisterItem<LevelSeasonCollectItem>();
  RegisterItem<LevelSeasonCollectPack>();
  RegisterItem<LevelBonusLevelPortal>();
  RegisterItem<LevelPortalLocation>();
  RegisterItem<LevelCameraPath>();
  RegisterItem<LevelTutorialZone>();
  RegisterItem<LevelTutorialTarget>();
  RegisterItem<LevelCustomizableItem>();
  RegisterItem<LevelDebugSpawn>();
  // Moving platform.
  RegisterItem<LevelMovingPlatform>();
  // generators: speed bump
  RegisterItem<LevelSpeedBump>();
  // Hammer, balance and hinge platforms.
  RegisterItem<LevelHammer>();
  // Number settings are range-checked by field name, with nothing to add here: a field called
  // platformWidth is held to 0.01 .. 200 in whichever class declares it.
  RegisterItem<LevelBalancePlatform>();
  RegisterItem<LevelHingePlatform>();
  // Push objects and spawners.
  RegisterItem<LevelPushBox>();
  RegisterItem<LevelPushSmallBoxes>();
  RegisterItem<LevelPushBall>();
  RegisterItem<LevelObjectSpawner>();
  RegisterItem<LevelProjectileSpawner>();
  // Conveyor, roadblock and trampoline.
  RegisterItem<LevelConveyor>();
  RegisterItem<LevelRoadblock>();
  RegisterItem<LevelTrampoline>();
}

}  // namespace game
