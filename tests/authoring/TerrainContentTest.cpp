// The content the terrain and pipe items rely on: theme 00 (the root's default theme number)
// with a complete set for every terrain look and themed part, scrolling tops where the ramp
// looks animate them, and the four physics surfaces with a slippery one that really slides.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Resources.h"
#include "src/foundation/LevelTheme.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/RampTerrain.h"

namespace game::testing {
namespace {

TEST(TerrainContentTest, ThemeZeroHasADistinctCompleteSetForEveryLook) {
  const std::shared_ptr<LevelTheme> theme = ResourceHandler::LoadLevelTheme(0);
  ASSERT_NE(theme, nullptr) << "Prefabs/_Level/Themes/LevelTheme_00";
  EXPECT_TRUE(theme->IsValid());
  const std::vector<std::pair<const char*, std::shared_ptr<MaterialsTerrain>>> terrain = {
      {"terrainNormal", theme->terrainNormal},
      {"terrainRamp", theme->terrainRamp},
      {"terrainArrows", theme->terrainArrows},
      {"terrainTemporary", theme->terrainTemporary},
      {"terrainSlippery", theme->terrainSlippery},
      {"terrainTest1", theme->terrainTest1},
      {"terrainTest2", theme->terrainTest2},
      {"terrainBonus", theme->terrainBonus},
      {"terrainBonusNew", theme->terrainBonusNew},
      {"terrainRaceSimple", theme->terrainRaceSimple},
      {"terrainRaceStripes", theme->terrainRaceStripes},
      {"terrainCheckers", theme->terrainCheckers},
      {"terrainRaceCorner", theme->terrainRaceCorner},
  };
  std::set<const MaterialsTerrain*> distinct;
  std::set<const engine::Material*> tops;
  for (const auto& [name, set] : terrain) {
    SCOPED_TRACE(name);
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->IsValid());
    distinct.insert(set.get());
    tops.insert(set->top.get());
  }
  EXPECT_EQ(distinct.size(), terrain.size()) << "one set of its own per look";
  EXPECT_EQ(tops.size(), terrain.size()) << "every look shows its own top";
  ASSERT_TRUE(theme->balancePlatform && theme->movingPlatform && theme->pipe && theme->spawnpoint &&
              theme->coin);
  EXPECT_TRUE(theme->balancePlatform->IsValid());
  EXPECT_TRUE(theme->movingPlatform->IsValid());
  EXPECT_TRUE(theme->pipe->IsValid());
  EXPECT_TRUE(theme->spawnpoint->IsValid());
  EXPECT_TRUE(theme->coin->IsValid());

  // The looks whose top the runtime scrolls carry the overlay it moves.
  for (const auto& set :
       {theme->terrainRamp, theme->terrainArrows, theme->terrainTest1, theme->terrainTest2}) {
    EXPECT_NE(set->top->GetTexture(RampTerrain::propertyName), nullptr) << set->description;
  }
}

TEST(TerrainContentTest, PhysicsSurfacesLoadAndTheSlipperyOneSlides) {
  const char* const paths[] = {"PhysicsMaterials/Terrain", "PhysicsMaterials/TerrainSlippery",
                               "PhysicsMaterials/TerrainTemporary", "PhysicsMaterials/Pipe"};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    const auto surface = engine::Resources::LoadPhysicsMaterial(path);
    ASSERT_NE(surface, nullptr);
    EXPECT_GE(surface->dynamicFriction, 0.0f);
    EXPECT_LE(surface->staticFriction, 1.0f);
    EXPECT_EQ(surface->bounciness, 0.0f) << "the ball sticks to the course";
  }
  const auto ground = engine::Resources::LoadPhysicsMaterial(paths[0]);
  const auto ice = engine::Resources::LoadPhysicsMaterial(paths[1]);
  ASSERT_TRUE(ground && ice);
  EXPECT_LT(ice->dynamicFriction, ground->dynamicFriction / 10);
  // Whatever the ball's own surface, the lower friction wins on ice.
  EXPECT_EQ(ice->frictionCombine, engine::PhysicsCombine::Minimum);
}

}  // namespace
}  // namespace game::testing
