/*
 * Builds level themes in memory and from small JSON files, and checks when they count as valid,
 * how they copy and how they load. Validity has two levels: a theme asks only whether its sets are
 * present, and a set asks whether its materials are. Sets are shared pointers, so the tests
 * compare addresses to tell a shared set from a separate one holding the same material. The
 * loading test changes the global resource root and cache and puts the root back at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/base/LogCapture.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "src/foundation/LevelTheme.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// The shader name is what the tests later read back to tell one material from another.
std::shared_ptr<engine::Material> MaterialNamed(const char* shader) {
  return std::make_shared<engine::Material>(shader);
}

// Every set present, each terrain set with its own default material.
LevelTheme FullTheme(const std::shared_ptr<engine::Material>& material) {
  LevelTheme theme;
  // Walks the addresses of the fields so that each receives a new set object; assigning one
  // instance to them all would make the looks share it.
  for (auto* set :
       {&theme.terrainNormal, &theme.terrainRamp, &theme.terrainArrows, &theme.terrainTemporary,
        &theme.terrainSlippery, &theme.terrainTest1, &theme.terrainTest2, &theme.terrainBonus,
        &theme.terrainBonusNew, &theme.terrainRaceSimple, &theme.terrainRaceStripes,
        &theme.terrainCheckers, &theme.terrainRaceCorner}) {
    *set = MaterialsTerrain::CreateDefaultInstance(material);
  }
  theme.balancePlatform = MaterialsBalancePlatform::CreateDefaultInstance(material);
  theme.movingPlatform = MaterialsMovingPlatform::CreateDefaultInstance(material);
  theme.pipe = MaterialsPipe::CreateDefaultInstance(material);
  theme.spawnpoint = MaterialsSpawnpoint::CreateDefaultInstance(material);
  theme.coin = MaterialsCoin::CreateDefaultInstance(material);
  return theme;
}

TEST(LevelThemeTest, ValidityLooksAtPresenceOnly) {
  LevelTheme full = FullTheme(MaterialNamed("Lit"));
  EXPECT_TRUE(full.IsValid());
  // A null material still produces set objects, only hollow ones, so the theme passes while its
  // pipe does not.
  LevelTheme empty = FullTheme(nullptr);
  EXPECT_TRUE(empty.IsValid());
  EXPECT_FALSE(empty.pipe->IsValid());
  LevelTheme missing = FullTheme(nullptr);
  missing.terrainCheckers.reset();
  EXPECT_FALSE(missing.IsValid());
  // Rebuilt so that the coin is the only set missing; the theme above already lacks its checkers.
  missing = FullTheme(nullptr);
  missing.coin.reset();
  EXPECT_FALSE(missing.IsValid());
}

TEST(LevelThemeTest, DefaultInstancesAreValidExactlyWithAMaterial) {
  const auto material = MaterialNamed("Lit");
  EXPECT_TRUE(MaterialsTerrain::CreateDefaultInstance(material)->IsValid());
  EXPECT_FALSE(MaterialsSpawnpoint::CreateDefaultInstance(nullptr)->IsValid());
  auto partial = MaterialsMovingPlatform::CreateDefaultInstance(material);
  // One absent material out of three is enough to make the set invalid.
  partial->bottom.reset();
  EXPECT_FALSE(partial->IsValid());
  // The description is not a material.
  auto terrain = MaterialsTerrain::CreateDefaultInstance(material);
  terrain->description.clear();
  EXPECT_TRUE(terrain->IsValid());
}

TEST(LevelThemeTest, CopyKeepsTheSetsApart) {
  const auto original = std::make_shared<LevelTheme>(FullTheme(MaterialNamed("Lit")));
  original->description = "original";
  original->terrainNormal->description = "grass";
  LevelTheme copy = FullTheme(MaterialNamed("Unlit"));
  copy.description = "copy";
  copy.terrainNormal->description = "kept";
  copy.coin.reset();
  // Fills the copy's own sets with the original's materials, creates the coin set it lacks, and
  // leaves the theme's and the sets' descriptions alone.
  copy.CopyFrom(*original);

  EXPECT_EQ(copy.description, "copy");
  EXPECT_EQ(copy.terrainNormal->description, "kept");
  // The material itself is shared, not cloned, so editing it would show in both themes.
  EXPECT_EQ(copy.terrainNormal->top, original->terrainNormal->top);
  EXPECT_NE(copy.pipe, original->pipe);
  ASSERT_TRUE(copy.coin);
  EXPECT_NE(copy.coin, original->coin);
  EXPECT_EQ(copy.coin->main, original->coin->main);

  // Swapping the pointer touches only the copy, because the two pipes are separate set objects.
  copy.pipe->main = MaterialNamed("Glass");
  EXPECT_EQ(original->pipe->main->ShaderName(), "Lit");
}

TEST(LevelThemeTest, ThemesLoadWithTheirSets) {
  engine::testing::TempFolder folder;
  // The root is shared by the whole process, so it is remembered here and restored at the end.
  const std::filesystem::path previous = engine::Resources::Root();
  engine::Resources::SetRoot(folder.Path());
  engine::Resources::ClearCache();
  folder.Write("Materials/Stone.material.json", R"({"shader": "Lit"})");
  // Only top and sides are given, which is why this set loads but is not valid later on.
  folder.Write("Themes/Sets/Stone.asset.json",
               R"({"description": "stone", "top": {"resource": "Materials/Stone"},
                   "sides": {"resource": "Materials/Stone"}})");
  folder.Write("Themes/Sets/Pipe.asset.json", R"({"main": {"resource": "Materials/Stone"}})");
  folder.Write("Themes/LevelTheme_01.asset.json",
               R"({"description": "one", "terrainNormal": {"resource": "Themes/Sets/Stone"},
                   "terrainRamp": {"resource": "Themes/Sets/Stone"},
                   "pipe": {"resource": "Themes/Sets/Pipe"}})");
  folder.Write("Themes/LevelTheme_02.asset.json",
               R"({"pipe": {"resource": "Themes/Sets/Missing"}})");

  const auto theme = engine::Resources::LoadAsset<LevelTheme>("Themes/LevelTheme_01");
  ASSERT_TRUE(theme);
  EXPECT_EQ(theme->description, "one");
  ASSERT_TRUE(theme->terrainNormal);
  // Two fields naming one resource get the same object, so a change made through one look shows in
  // the other.
  EXPECT_EQ(theme->terrainNormal, theme->terrainRamp);
  EXPECT_EQ(theme->terrainNormal->description, "stone");
  EXPECT_EQ(theme->terrainNormal->top->ShaderName(), "Lit");
  EXPECT_FALSE(theme->terrainNormal->IsValid());
  ASSERT_TRUE(theme->pipe);
  EXPECT_TRUE(theme->pipe->IsValid());
  // Fields left out of the JSON stay null. That does not stop the load; it only makes the theme
  // invalid.
  EXPECT_FALSE(theme->IsValid());

  engine::LogCapture log;
  // A reference to a resource that does not exist is stricter than an omitted field: the whole
  // theme fails to load, and the error names the path.
  EXPECT_FALSE(engine::Resources::LoadAsset<LevelTheme>("Themes/LevelTheme_02"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Themes/Sets/Missing"));

  // Emptied before the old root returns, so that no asset from the temporary folder stays cached.
  engine::Resources::ClearCache();
  engine::Resources::SetRoot(previous);
}

}  // namespace
}  // namespace game
