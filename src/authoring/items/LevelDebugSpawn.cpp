/*
 * Turns a marker's arrow into the level's debug spawn pose and then removes the marker. Without an
 * arrow the level's debug fields are left alone, but the marker is destroyed all the same.
 */
#include "src/authoring/items/LevelDebugSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "src/level/Level.h"

namespace game {

void LevelDebugSpawn::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

OrientedPoint LevelDebugSpawn::GetSurfacePoint(int surfaceIndex,
                                               const engine::Vector2& relativePosition,
                                               engine::Space relativeTo) {
  (void)surfaceIndex;
  (void)relativePosition;
  // Every surface index gives this one pose.
  const OrientedPoint pose(
      engine::Vector3(0, -0.5f, 0),
      engine::Quat::LookRotation(engine::Vector3(0, 1, 0), engine::Vector3(0, 0, 1)));
  return relativeTo == engine::Space::World ? TransformOrientedPoint(pose) : pose;
}

void LevelDebugSpawn::PrepareForGame() {
  if (!BeginBake(BAKED_NAME)) return;
  engine::GameObject* object = levelObject();
  if (engine::GameObject* arrow = LevelObjectChild(ARROW_NAME)) {
    Level* level = BakedLevel();
    level->hasSpawnPointDebug = true;
    level->spawnPointDebug =
        OrientedPoint(arrow->GetTransform()->GetPosition(), arrow->GetTransform()->GetRotation());
  }
  // Destroying the level object takes the arrow with it, so its world pose has to be copied first.
  engine::DestroyImmediate(object);
  LevelItem::PrepareForGame();
}

}  // namespace game
