#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The game's scene layers and the masks built from them. The numbers are the project's layer
// table; RegisterNames gives the engine the matching names, so code that looks layers up by name
// ("VantuSphere", "Terrain Dynamic" ...) agrees with these constants.
class Layers {
 public:
  Layers() = delete;

  static constexpr int Default = 0;
  static constexpr int Obstacle = 1;
  static constexpr int TerrainStatic = 2;
  static constexpr int TerrainDynamic = 3;
  static constexpr int Enemy = 4;
  static constexpr int VantuSphere = 5;
  static constexpr int VantuSphereUITransition = 6;
  static constexpr int VantuSphereUIFinal = 7;
  static constexpr int VantuSphereGhost = 8;
  static constexpr int UI3D = 9;
  static constexpr int UI = 10;
  static constexpr int UIMap = 11;
  static constexpr int UIBackground = 12;
  static constexpr int UI3DGame = 13;
  static constexpr int SeparatePhysics = 14;
  static constexpr int SeparatePhysicsActor = 15;

  // Ground tests and ground normals of every ball body.
  static constexpr uint32_t Ground = 1u << Obstacle | 1u << TerrainStatic | 1u << TerrainDynamic;
  static constexpr uint32_t MovingObjects = 1u << TerrainDynamic;
  // What the fall watcher looks down for.
  static constexpr uint32_t Level = 1u << TerrainStatic | 1u << TerrainDynamic;
  static constexpr uint32_t UI_ONLY = 1u << UI;
  static constexpr uint32_t UI_AND_UI3D = 1u << UI | 1u << UI3D;
  static constexpr uint32_t UI3D_ONLY = 1u << UI3D;
  static constexpr uint32_t LightCullingMask =
      1u << Default | 1u << Obstacle | 1u << TerrainStatic | 1u << TerrainDynamic | 1u << Enemy |
      1u << VantuSphere | 1u << VantuSphereUITransition | 1u << VantuSphereUIFinal |
      1u << SeparatePhysics;

  // Layer number and name of each of the 16 layers.
  static const std::vector<std::pair<int, std::string>>& Table();
  // Names the engine's layers; run at start-up before anything looks a layer up by name.
  static void RegisterNames();
};

}  // namespace game
