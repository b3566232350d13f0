/*
 * Connects level authoring to the engine and to the level loader at start-up. Register makes the
 * authoring component types known to the resource registry, stores BakeSceneLevel in the hooks of
 * ExistingLevelAuthoring and lets LevelFile register its items. The bake runs later, when the hook
 * is called: it finds the scene's LevelController, has it prepare the level, copies the results
 * out and destroys the controller. The hook is declared under src/level, so the dependency runs
 * from authoring to level and not back.
 */
#include "src/authoring/AuthoringComponents.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/authoring/LTHelperLevelPart.h"
#include "src/authoring/LevelAnchoringPoint.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelFile.h"
#include "src/authoring/LevelPipe.h"
#include "src/authoring/LevelTerrain.h"
#include "src/authoring/LevelTerrainEdge.h"
#include "src/authoring/LevelTerrainLink.h"
#include "src/authoring/LevelThemeEditor.h"
#include "src/authoring/SelectParent.h"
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
#include "src/level/ExistingLevelAuthoring.h"
#include "src/level/Level.h"

namespace game {
namespace {

// The scene's authored level, baked for play; none when the scene has no authoring root.
std::optional<ExistingLevelAuthoring::Prepared> BakeSceneLevel() {
  // The controller marks a scene as authored; the search covers the scene, so the caller passes
  // nothing in.
  LevelController* root = engine::GameObject::FindObjectOfType<LevelController>();
  // Leaves before anything has been changed, so a scene without a controller stays as it was, and
  // the empty optional tells the caller that there was nothing to bake.
  if (!root) return std::nullopt;
  ExistingLevelAuthoring::Prepared prepared;
  // The bake has to run while the controller still exists. The problems it reports are passed on
  // to the caller and do not stop this function: the level and the setup flags are filled in
  // either way.
  prepared.bakeProblems = root->PrepareForGame();
  // The Level is looked up on the controller's own game object after the bake, so the result
  // refers to the component as PrepareForGame left it.
  prepared.level = root->GetGameObject()->GetComponent<Level>();
  // Setups are numbered from 1 but stored from 0: setup 1 goes to element 0, and the last one to
  // element SETUPS - 1. The flags are copied now because the controller, which answers for them,
  // is about to go.
  for (int n = 1; n <= LevelController::SETUPS; ++n) {
    prepared.isActiveSetup[static_cast<size_t>(n - 1)] = root->IsActiveSetup(n);
  }
  // Must stay after the last use of root. The controller component is passed here and not its game
  // object, because that object carries the Level returned in prepared. The destruction is
  // immediate, so the caller takes over a scene in which this controller no longer exists.
  engine::DestroyImmediate(root);
  return prepared;
}

}  // namespace

// A new authoring component needs its header included above and a line of its own here, because
// each call covers the one type it names. Nothing in the list creates a component or looks at a
// scene.
void AuthoringComponents::Register() {
  engine::Resources::RegisterComponent<LevelController>();
  // Terrain, edges and links each come in a plain, a slippery and a temporary type, which makes
  // nine registrations; a new terrain variant would need one line in each of the three groups.
  engine::Resources::RegisterComponent<LevelTerrain>();
  engine::Resources::RegisterComponent<LevelTerrainSlippery>();
  engine::Resources::RegisterComponent<LevelTerrainTemporary>();
  engine::Resources::RegisterComponent<LevelTerrainEdge>();
  engine::Resources::RegisterComponent<LevelTerrainSlipperyEdge>();
  engine::Resources::RegisterComponent<LevelTerrainTemporaryEdge>();
  engine::Resources::RegisterComponent<LevelTerrainLink>();
  engine::Resources::RegisterComponent<LevelTerrainSlipperyLink>();
  engine::Resources::RegisterComponent<LevelTerrainTemporaryLink>();
  engine::Resources::RegisterComponent<LevelPipe>();
  engine::Resources::RegisterComponent<LevelAnchoringPoint>();
  engine::Resources::RegisterComponent<SelectParent>();
  engine::Resources::RegisterComponent<LevelThemeEditor>();
  // The helpers are component types of their own, registered beside the parts they are named after
  // and not in place of them.
  engine::Resources::RegisterComponent<LTHelperBalancePlatform>();
  engine::Resources::RegisterComponent<LTHelperMovingPlatform>();
  engine::Resources::RegisterComponent<LTHelperPipe>();
  engine::Resources::RegisterComponent<LTHelperTerrain>();
  // Start, finish, dummies, checkpoints and spawnpoints.
  engine::Resources::RegisterComponent<LevelStart>();
  engine::Resources::RegisterComponent<LevelFinish>();
  // The dummy start and finish are separate types from LevelStart and LevelFinish, so a template
  // has to name the one it means.
  engine::Resources::RegisterComponent<LevelDummyStart>();
  engine::Resources::RegisterComponent<LevelDummyFinish>();
  engine::Resources::RegisterComponent<LevelCheckpoint>();
  // Both checkpoint types are registered, so content may use either.
  engine::Resources::RegisterComponent<LevelCheckpointV2>();
  engine::Resources::RegisterComponent<LevelSpawnpoint>();
  // skinable obstacles
  engine::Resources::RegisterComponent<LevelSkinableBox>();
  engine::Resources::RegisterComponent<LevelSkinableCrate>();
  engine::Resources::RegisterComponent<LevelSkinableWall>();
  engine::Resources::RegisterComponent<LevelSkinableBarrier>();
  engine::Resources::RegisterComponent<LevelSkinableHammer>();
  engine::Resources::RegisterComponent<LevelSkinablePropeller>();
  engine::Resources::RegisterComponent<LevelSkinableSlider>();
  engine::Resources::RegisterComponent<LevelSkinableSpike>();
  // Pickups, stations, portals and the other placed markers.
  engine::Resources::RegisterComponent<LevelCollectable>();
  engine::Resources::RegisterComponent<LevelCollectableKey>();
  engine::Resources::RegisterComponent<LevelCoinPot>();
  engine::Resources::RegisterComponent<LevelSlotMachine>();
  engine::Resources::RegisterComponent<LevelPickGameCards>();
  engine::Resources::RegisterComponent<LevelRVTicket>();
  engine::Resources::RegisterComponent<LevelCoinChestTarget>();
  engine::Resources::RegisterComponent<LevelRoullete>();
  engine::Resources::RegisterComponent<LevelSeasonCollectItem>();
  engine::Resources::RegisterComponent<LevelSeasonCollectPack>();
  engine::Resources::RegisterComponent<LevelBonusLevelPortal>();
  engine::Resources::RegisterComponent<LevelPortalLocation>();
  engine::Resources::RegisterComponent<LevelCameraPath>();
  engine::Resources::RegisterComponent<LevelTutorialZone>();
  engine::Resources::RegisterComponent<LevelTutorialTarget>();
  engine::Resources::RegisterComponent<LevelCustomizableItem>();
  // Registered without a build or mode condition, so content holding this component finds its type
  // in the game as well as in the level tools.
  engine::Resources::RegisterComponent<LevelDebugSpawn>();
  // Moving platform.
  engine::Resources::RegisterComponent<LevelMovingPlatform>();
  // generators: speed bump
  engine::Resources::RegisterComponent<LevelSpeedBump>();
  // Hammer, balance and hinge platforms.
  engine::Resources::RegisterComponent<LevelHammer>();
  engine::Resources::RegisterComponent<LevelBalancePlatform>();
  engine::Resources::RegisterComponent<LevelHingePlatform>();
  // Push objects and spawners.
  engine::Resources::RegisterComponent<LevelPushBox>();
  engine::Resources::RegisterComponent<LevelPushSmallBoxes>();
  engine::Resources::RegisterComponent<LevelPushBall>();
  engine::Resources::RegisterComponent<LevelObjectSpawner>();
  engine::Resources::RegisterComponent<LevelProjectileSpawner>();
  // Conveyor, roadblock and trampoline.
  engine::Resources::RegisterComponent<LevelConveyor>();
  engine::Resources::RegisterComponent<LevelRoadblock>();
  engine::Resources::RegisterComponent<LevelTrampoline>();
  // Only the function is stored here; no baking happens at start-up. The hook is a single slot, so
  // a later assignment would replace this one.
  ExistingLevelAuthoring::Hooks().prepareAuthoredLevel = BakeSceneLevel;
  // LevelFile has a registration step of its own, separate from the component list above, and
  // without this call its items would not be set up here.
  LevelFile::RegisterItems();
}

}  // namespace game
