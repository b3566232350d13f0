// The shared context's operations on the level window: the interrupted level put back, the next
// level's difficulty, the current level and the window's text.

#include <algorithm>

#include "engine/base/Log.h"
#include "src/ball/Gameplay.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/economy/Economy.h"
#include "src/foundation/CameraOperatorMode.h"
#include "src/foundation/SharedData.h"
#include "src/level/Collectable.h"
#include "src/level/CollectableKey.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/level/SharedDataHooks.h"

namespace game {
namespace {

constexpr float RESUME_CAMERA_START_DISTANCE_OFFSET = 5;
// Spawnpoint numbers a resume takes; anything else falls back to the start.
constexpr int32_t FIRST_SPAWNPOINT = 1;
constexpr int32_t LAST_SPAWNPOINT = 99;
// Below this level every run offers all its checkpoints.
constexpr int32_t DIFFICULTY_FROM_LEVEL = 30;

bool Contains(const std::vector<int64_t>& ids, int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void SharedData::SetCurrentLevel(Level* level) { currentLevel = level; }

std::string SharedData::debugCurrentLevels() const {
  return levelManager ? levelManager->CurrentLevelsToString() : std::string();
}

bool SharedData::TryResumeGame() {
  Level* current = levelManager ? levelManager->currentLevel() : nullptr;
  if (!current || resumeLevelID != current->id) return false;

  // 1. The level as it was: pickups and keys taken, spawnpoints activated in their order.
  currentLevel = current;
  levelManager->ResetLevels(false);
  for (auto& [collider, collectable] : current->currentCollectables) {
    if (collectable && Contains(resumeCollectables, collectable->uniqueID)) {
      collectable->Collect(true);
    }
  }
  for (auto& [collider, key] : current->currentCollectableKeys) {
    if (key && Contains(resumeKeys, key->uniqueID)) key->Collect(true);
  }
  for (int32_t number : resumeActivatedSpawnpoints) {
    current->SetSpawnpointActivated(number, true);
    resumeSpawnpointNumber = number;
  }
  levelManager->StartLevels();

  // 2. The ball quiet, its sounds stopped.
  const SharedDataHooks& upward = SharedDataHooks::hooks();
  if (upward.sphereSoundControllerSetPitchScale) upward.sphereSoundControllerSetPitchScale(1);
  if (soundController && upward.soundControllerOnSphereStopMoving) {
    upward.soundControllerOnSphereStopMoving(*soundController);
  }
  if (!gameplay) {
    engine::Log::Error("[SharedData] TryResumeGame: no gameplay hub to respawn the ball");
    return true;
  }
  gameplay->Deactivate();
  gameplay->SetInteractable(false);

  // 3. Back where the run was left: a stored pose in the level's frame, else the spawnpoint.
  OrientedPoint respawn;
  if (resumeSpawnpoint.isNone()) {
    respawn =
        resumeSpawnpointNumber >= FIRST_SPAWNPOINT && resumeSpawnpointNumber <= LAST_SPAWNPOINT
            ? current->GetSpawnpointByNumber(resumeSpawnpointNumber, engine::Space::World)
            : current->GetStartSpawnPoint(engine::Space::World);
  } else {
    respawn = current->TransformOrientedPoint(resumeSpawnpoint);
  }
  gameplay->SetSpawnPoint(respawn);
  if (VisualSphereGameController* view = gameplay->GetVisualSphereGameController()) {
    view->StopAnimations();
  }
  gameplay->Respawn(RESUME_CAMERA_START_DISTANCE_OFFSET);
  gameplay->EnableCamera(true, gameplay->GetVantuTarget());
  gameplay->SetCameraMode(CameraOperatorMode::menu);
  gameplay->ActivateCamera(true);
  return true;
}

void SharedData::SetupCurrentLevelDifficulty(int32_t livesCount) {
  Level* current = levelManager ? levelManager->currentLevel() : nullptr;
  if (!current) {
    engine::Log::Warning("[SharedData] SetupCurrentLevelDifficulty: no current level");
    return;
  }
  if (livesCount < 0) livesCount = economy ? economy->GetLives() : 0;
  // A player with lives to spare gets fewer checkpoints on the later levels.
  int32_t difficulty = 0;
  if (current->id >= DIFFICULTY_FROM_LEVEL) {
    if (livesCount == 5) difficulty = 2;
    if (livesCount == 4) difficulty = 1;
  }
  current->SetDifficulty(difficulty);
}

}  // namespace game
