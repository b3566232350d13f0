// The catalogue's loaders of the spawners' templates.
#include "src/foundation/ResourceHandler.h"
#include "src/level/Level.h"
#include "src/level/SpawnerBall.h"
#include "src/level/SpawnerProjectile.h"

namespace game {

// Both spawners are instantiated directly, with no pool behind them, so there is no matching
// release function here.
SpawnerBall* ResourceHandler::LoadSpawnerBall() {
  return InstantiateWith<SpawnerBall>("Prefabs/_Level/SpawnerBall", "");
}

SpawnerProjectile* ResourceHandler::LoadSpawnerProjectile() {
  return InstantiateWith<SpawnerProjectile>("Prefabs/_Level/SpawnerProjectile", "");
}

}  // namespace game
