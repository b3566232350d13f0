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
#include "src/level/ExistingLevelAuthoring.h"
#include "src/level/Level.h"

namespace game {
namespace {

// The scene's authored level, baked for play; none when the scene has no authoring root.
std::optional<ExistingLevelAuthoring::Prepared> BakeSceneLevel() {
  LevelController* root = engine::GameObject::FindObjectOfType<LevelController>();
  if (!root) return std::nullopt;
  ExistingLevelAuthoring::Prepared prepared;
  prepared.bakeProblems = root->PrepareForGame();
  prepared.level = root->GetGameObject()->GetComponent<Level>();
  for (int n = 1; n <= LevelController::SETUPS; ++n) {
    prepared.isActiveSetup[static_cast<size_t>(n - 1)] = root->IsActiveSetup(n);
  }
  engine::DestroyImmediate(root);
  return prepared;
}

}  // namespace

void AuthoringComponents::Register() {
  engine::Resources::RegisterComponent<LevelController>();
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
  engine::Resources::RegisterComponent<LTHelperBalancePlatform>();
  engine::Resources::RegisterComponent<LTHelperMovingPlatform>();
  engine::Resources::RegisterComponent<LTHelperPipe>();
  engine::Resources::RegisterComponent<LTHelperTerrain>();
  // Start, finish, dummies, checkpoints and spawnpoints.
  engine::Resources::RegisterComponent<LevelStart>();
  engine::Resources::RegisterComponent<LevelFinish>();
  engine::Resources::RegisterComponent<LevelDummyStart>();
  engine::Resources::RegisterComponent<LevelDummyFinish>();
  engine::Resources::RegisterComponent<LevelCheckpoint>();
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
  ExistingLevelAuthoring::Hooks().prepareAuthoredLevel = BakeSceneLevel;
  LevelFile::RegisterItems();
}

}  // namespace game
