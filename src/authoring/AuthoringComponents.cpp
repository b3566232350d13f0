#include "src/authoring/AuthoringComponents.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/authoring/LevelCheckpoint.h"
#include "src/authoring/LevelCheckpointV2.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelSpawnpoint.h"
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
  engine::Resources::RegisterComponent<LevelCheckpoint>();
  engine::Resources::RegisterComponent<LevelCheckpointV2>();
  engine::Resources::RegisterComponent<LevelSpawnpoint>();
  ExistingLevelAuthoring::Hooks().prepareAuthoredLevel = BakeSceneLevel;
}

}  // namespace game
