/*
 * Pairs the layer constants with their names and passes the list to the engine. The table is built
 * on first use, and later calls return the same vector.
 */
#include "src/foundation/Layers.h"

#include "engine/core/LayerMask.h"

namespace game {

// Some names differ from their constants, such as "UI_Map" for UIMap; lookups by name need the
// spelling given here.
const std::vector<std::pair<int, std::string>>& Layers::Table() {
  static const std::vector<std::pair<int, std::string>> table = {
      {Default, "Default"},
      {Obstacle, "Obstacle"},
      {TerrainStatic, "Terrain Static"},
      {TerrainDynamic, "Terrain Dynamic"},
      {Enemy, "Enemy"},
      {VantuSphere, "VantuSphere"},
      {VantuSphereUITransition, "VantuSphereUITransition"},
      {VantuSphereUIFinal, "VantuSphereUIFinal"},
      {VantuSphereGhost, "VantuSphereGhost"},
      {UI3D, "UI3D"},
      {UI, "UI"},
      {UIMap, "UI_Map"},
      {UIBackground, "UI_Background"},
      {UI3DGame, "UI3DINGAME"},
      {SeparatePhysics, "SeparatePhysics"},
      {SeparatePhysicsActor, "SeparatePhysicsActor"},
  };
  return table;
}

void Layers::RegisterNames() { engine::LayerMask::SetLayerNames(Table()); }

}  // namespace game
