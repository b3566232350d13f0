#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "src/authoring/LevelItem.h"

namespace game {

// What the slippery and temporary variants of the terrain pieces add to the piece they derive
// from: the same geometry under their own names, the slippery tag or the fading part, and their
// own physics material.
class TerrainVariant {
 public:
  static constexpr std::string_view SLIPPERY_TAG = "Slippery";
  static constexpr std::string_view TERRAIN_MATERIAL = "PhysicsMaterials/Terrain";
  static constexpr std::string_view SLIPPERY_MATERIAL = "PhysicsMaterials/TerrainSlippery";
  static constexpr std::string_view TEMPORARY_MATERIAL = "PhysicsMaterials/TerrainTemporary";

  // After the piece's own refresh: the variant's name with the item's id, whatever the designer
  // called it; the slippery ones tag the item and everything under it.
  static void RefreshSlippery(LevelItem& item, std::string_view namePrefix);
  static void RefreshTemporary(LevelItem& item, std::string_view namePrefix);

  // After the piece's own bake, on the level object it left behind (the item is gone by then).
  static void BakeSlippery(engine::GameObject* levelObject, std::string runtimeName);
  static void BakeTemporary(engine::GameObject* levelObject, std::string runtimeName,
                            float fadeTime);
};

}  // namespace game
