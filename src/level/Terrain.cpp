/*
 * Picks a terrain block's material set from the theme and puts it on the renderer.
 * OnLevelThemeChanged chooses between the slippery set and the one GetMaterialsTerrain finds for
 * the appearance, and stops with a warning if there is nothing usable.
 */
#include "src/level/Terrain.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "src/foundation/LevelTheme.h"
#include "src/level/RampTerrain.h"

namespace game {

std::shared_ptr<MaterialsTerrain> Terrain::GetMaterialsTerrain(const LevelTheme* theme,
                                                               TerrainAppearance appearance) {
  if (!theme) return nullptr;
  switch (appearance) {
    case TerrainAppearance::Normal:
      return theme->terrainNormal;
    case TerrainAppearance::Ramp:
      return theme->terrainRamp;
    case TerrainAppearance::Arrows:
      return theme->terrainArrows;
    case TerrainAppearance::Test1:
      return theme->terrainTest1;
    case TerrainAppearance::Test2:
      return theme->terrainTest2;
    case TerrainAppearance::Bonus:
      return theme->terrainBonus;
    case TerrainAppearance::BonusNew:
      return theme->terrainBonusNew;
    case TerrainAppearance::RaceSimple:
      return theme->terrainRaceSimple;
    case TerrainAppearance::RaceStripes:
      return theme->terrainRaceStripes;
    case TerrainAppearance::Checkers:
      return theme->terrainCheckers;
    case TerrainAppearance::RaceCorner:
      return theme->terrainRaceCorner;
  }
  // Reached by a value matching no case, such as a number read from data that the enumeration
  // lacks.
  return nullptr;
}

void Terrain::OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) {
  // Without a theme both branches give null, so the check below covers that case as well.
  const std::shared_ptr<MaterialsTerrain> set =
      GetGameObject()->CompareTag(SLIPPERY_TAG)
          ? (levelTheme ? levelTheme->terrainSlippery : nullptr)
          : GetMaterialsTerrain(levelTheme.get(), appearance);
  // Only the sides material is tested; the other three are assigned even when empty. Returning
  // here also leaves a ramp's current top material alone.
  if (!set || !set->sides) {
    engine::Log::Warning("[Terrain] no terrain set in the theme for " + GetGameObject()->GetName());
    return;
  }
  if (engine::Renderer* renderer = theRenderer.Get()) {
    renderer->SetSharedMaterials({set->sides, set->topSides, set->top, set->bottom});
  }
  // The scroll prepares its copy of the new top material on its next frame.
  if (RampTerrain* ramp = GetComponent<RampTerrain>()) ramp->topMaterial = nullptr;
}

}  // namespace game
