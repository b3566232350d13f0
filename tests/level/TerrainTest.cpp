// Terrain blocks drawn from the level's theme: the set for each appearance, the slippery tag over
// any appearance, and a theme without the set, which names the block and keeps its look.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/foundation/LevelTheme.h"
#include "src/level/RampTerrain.h"
#include "src/level/Terrain.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

const char* const THEME = "Prefabs/_Level/Themes/LevelTheme_01";

class TerrainTest : public LevelScene {
 public:
  // The block starts with a single Rail material, so one the theme did not reach is easy to tell
  // from a themed one with four. The appearance is a plain number, which lets a test write one
  // that has no set. The name also serves as the reference to the block's own renderer, so it must
  // be unique within a level.
  static Json Block(const std::string& name, int appearance, const char* tag = nullptr) {
    Json block = {{"name", name},
                  {"layer", "Terrain Static"},
                  {"components",
                   {{{"type", "MeshFilter"}, {"mesh", {{"resource", "Meshes/TerrainBlock"}}}},
                    {{"type", "MeshRenderer"},
                     {"materials", {{{"resource", "Prefabs/_Level/Materials/Rail"}}}}},
                    {{"type", "BoxCollider"}},
                    {{"type", "Terrain"},
                     {"level", Ref(".")},
                     {"appearance", appearance},
                     {"theRenderer", Ref(name)}}}}};
    if (tag) block["tag"] = tag;
    return block;
  }

  // Returns null if loading fails, so callers assert on the result before using it.
  Level* Play(const Json& blocks) {
    WriteLevel("blocks", {{"pointStart", Pose({0, 0, 0})}, {"levelTheme", {{"resource", THEME}}}},
               blocks);
    Level* level = LoadAndInit("blocks");
    if (!level || !RunUntilLoaded(*level)) return nullptr;
    return level;
  }

  // Goes by object name and returns null for an unknown one. The callers dereference the result
  // directly, so they must ask for a block they wrote.
  static Terrain* Find(Level& level, const std::string& name) {
    for (Terrain* terrain : level.GetGameObject()->GetComponentsInChildren<Terrain>()) {
      if (terrain->GetGameObject()->GetName() == name) return terrain;
    }
    return nullptr;
  }

  static void ExpectDrawnWith(const Terrain& terrain, const MaterialsTerrain& set) {
    const auto& drawn = terrain.theRenderer->GetSharedMaterials();
    // Guards the four indexed reads. In a helper, ASSERT leaves only the helper, and the calling
    // test goes on.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0], set.sides);
    EXPECT_EQ(drawn[1], set.topSides);
    EXPECT_EQ(drawn[2], set.top);
    EXPECT_EQ(drawn[3], set.bottom);
  }
};

TEST_F(TerrainTest, EachAppearanceTakesItsThemeSet) {
  auto theme = engine::Resources::LoadAsset<LevelTheme>(THEME);
  ASSERT_NE(theme, nullptr);
  using A = TerrainAppearance;
  // Pairs each appearance with a pointer to the theme member holding its set, so the same table
  // serves to fill the theme and to check the picks.
  const std::pair<A, std::shared_ptr<MaterialsTerrain> LevelTheme::*> table[] = {
      {A::Normal, &LevelTheme::terrainNormal},
      {A::Ramp, &LevelTheme::terrainRamp},
      {A::Arrows, &LevelTheme::terrainArrows},
      {A::Test1, &LevelTheme::terrainTest1},
      {A::Test2, &LevelTheme::terrainTest2},
      {A::Bonus, &LevelTheme::terrainBonus},
      {A::BonusNew, &LevelTheme::terrainBonusNew},
      {A::RaceSimple, &LevelTheme::terrainRaceSimple},
      {A::RaceStripes, &LevelTheme::terrainRaceStripes},
      {A::Checkers, &LevelTheme::terrainCheckers},
      {A::RaceCorner, &LevelTheme::terrainRaceCorner}};
  // Distinct sets, so a wrong pick cannot pass by sharing one.
  auto distinct = std::make_shared<LevelTheme>(*theme);
  // The copies have equal contents but are separate objects. The check below compares pointers, so
  // it tells which member was picked.
  for (const auto& [appearance, member] : table) {
    distinct.get()->*member = std::make_shared<MaterialsTerrain>(*(theme.get()->*member));
  }
  for (const auto& [appearance, member] : table) {
    SCOPED_TRACE(static_cast<int>(appearance));
    EXPECT_EQ(Terrain::GetMaterialsTerrain(distinct.get(), appearance), distinct.get()->*member);
  }
  // Numbers on either side of the list have no set, and neither does a missing theme; each gives
  // null.
  EXPECT_EQ(Terrain::GetMaterialsTerrain(distinct.get(), static_cast<A>(11)), nullptr);
  EXPECT_EQ(Terrain::GetMaterialsTerrain(distinct.get(), static_cast<A>(-1)), nullptr);
  EXPECT_EQ(Terrain::GetMaterialsTerrain(nullptr, A::Normal), nullptr);

  // In a level, at the theme's event.
  Level* level = Play(Json::array({Block("Ramp", 1), Block("Checkers", 9)}));
  // In the level file, 1 stands for the ramp appearance and 9 for the checkers.
  ASSERT_NE(level, nullptr);
  ExpectDrawnWith(*Find(*level, "Ramp"), *level->levelTheme->terrainRamp);
  ExpectDrawnWith(*Find(*level, "Checkers"), *level->levelTheme->terrainCheckers);
}

TEST_F(TerrainTest, TheSlipperyTagWinsOverTheAppearance) {
  // "Ice" has the ramp appearance as well as the tag, so a pick by appearance would give the ramp
  // set and fail.
  Level* level = Play(Json::array({Block("Ice", 1, "Slippery"), Block("Plain", 0)}));
  ASSERT_NE(level, nullptr);
  ExpectDrawnWith(*Find(*level, "Ice"), *level->levelTheme->terrainSlippery);
  ExpectDrawnWith(*Find(*level, "Plain"), *level->levelTheme->terrainNormal);
  // Makes sure the two sets differ; with the same top in both, the check on "Ice" would prove
  // less.
  EXPECT_NE(level->levelTheme->terrainSlippery->top, level->levelTheme->terrainRamp->top);
}

TEST_F(TerrainTest, ANewThemeHandsTheRampItsNewTopMaterial) {
  Json ramp = Block("Ramp", 1);
  ramp["components"].push_back({{"type", "RampTerrain"}, {"renderer", Ref("Ramp")}, {"speed", 1}});
  Level* level = Play(Json::array({ramp}));
  ASSERT_NE(level, nullptr);
  RampTerrain* scroll = Find(*level, "Ramp")->GetComponent<RampTerrain>();
  Step(2);
  ASSERT_NE(scroll->topMaterial, nullptr);

  // Copying a theme copies only the pointers to its sets. The ramp set is therefore copied too
  // before its top is replaced, or the change would reach the theme still in use.
  auto other = std::make_shared<LevelTheme>(*level->levelTheme);
  other->terrainRamp = std::make_shared<MaterialsTerrain>(*other->terrainRamp);
  other->terrainRamp->top = other->terrainSlippery->top;
  level->SetTheme(other);
  EXPECT_EQ(scroll->topMaterial, nullptr) << "cleared by the theme change";
  // The ramp picks up its new top material in this step, after the theme change has cleared the
  // old one.
  Step();
  ASSERT_NE(scroll->topMaterial, nullptr);
  // Compared by colour, which holds whether the ramp uses the theme's material itself or a copy.
  // The next check ties it to what the renderer draws in slot 2.
  EXPECT_EQ(scroll->topMaterial->GetColor("_Color"),
            other->terrainSlippery->top->GetColor("_Color"));
  EXPECT_EQ(Find(*level, "Ramp")->theRenderer->GetSharedMaterials().at(2), scroll->topMaterial);
}

TEST_F(TerrainTest, AThemeWithoutTheSetNamesTheBlockAndKeepsItsLook) {
  Level* level = Play(Json::array({Block("Arrows Block", 2), Block("Odd Block", 42)}));
  ASSERT_NE(level, nullptr);
  const auto rail = engine::Resources::LoadMaterial("Prefabs/_Level/Materials/Rail");
  EXPECT_TRUE(log.Contains("Odd Block")) << "an appearance outside the list has no set";
  // Still the one Rail material from the level file, not four slots partly filled.
  EXPECT_EQ(Find(*level, "Odd Block")->theRenderer->GetSharedMaterials(),
            std::vector<std::shared_ptr<engine::Material>>{rail});

  // This pointer keeps the first theme alive after SetTheme replaces it, as its arrows set is
  // needed for comparison in both rounds.
  const std::shared_ptr<LevelTheme> original = level->levelTheme;
  struct Case {
    const char* what;
    std::shared_ptr<MaterialsTerrain> arrows;
  };
  // Copied before its sides are removed, so the original set stays whole.
  auto sideless = std::make_shared<MaterialsTerrain>(*original->terrainArrows);
  sideless->sides = nullptr;
  for (const Case& c : {Case{"no set", nullptr}, Case{"a set without sides", sideless}}) {
    SCOPED_TRACE(c.what);
    auto bare = std::make_shared<LevelTheme>(*original);
    bare->terrainArrows = c.arrows;
    // Emptied in each round, so the block's name must come from this theme change and not from
    // loading or the round before.
    log.Clear();
    level->SetTheme(bare);
    EXPECT_TRUE(log.Contains("Arrows Block"));
    // Both themes are refused for this block, so it still shows the set from the first load, and
    // the second round can expect the same as the first.
    ExpectDrawnWith(*Find(*level, "Arrows Block"), *original->terrainArrows);
  }
}

}  // namespace
}  // namespace game::testing
