// The campaign's themes LevelTheme_01 to LevelTheme_04 as shipped: each is whole (every set
// present with every material, each terrain look a set and a top of its own, so no look borrows
// another's colours) and the four are distinct (no set or material shared, and the ground a
// player sees most, the normal look's top and sides, differs from theme to theme).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "src/foundation/LevelTheme.h"
#include "src/foundation/ResourceHandler.h"

namespace game::testing {
namespace {

// Both ends are included. The names below are built as "LevelTheme_0" plus the number, which fits
// single digits only.
constexpr int FIRST = 1;
constexpr int LAST = 4;

class LevelThemeContentTest : public ::testing::Test {
 public:
  LevelThemeContentTest() {
    engine::Resources::SetRoot(VANTU_CONTENT_DIR);
    // The cache is emptied after the root changes, so that assets loaded earlier under another
    // root are not handed out as shipped content.
    engine::Resources::ClearCache();
  }
  // The fixture is destroyed after each test, even one that an ASSERT cut short, so the content
  // root does not leak into the next test.
  ~LevelThemeContentTest() override { engine::Resources::ResetRoots(); }

  struct Terrain {
    const char* look;
    std::shared_ptr<MaterialsTerrain> set;
  };
  // Both tests walk the looks through this list. A terrain set added to the theme must be added
  // here too, or it goes unchecked.
  static std::vector<Terrain> Terrains(const LevelTheme& theme) {
    return {{"Normal", theme.terrainNormal},
            {"Ramp", theme.terrainRamp},
            {"Arrows", theme.terrainArrows},
            {"Temporary", theme.terrainTemporary},
            {"Slippery", theme.terrainSlippery},
            {"Test1", theme.terrainTest1},
            {"Test2", theme.terrainTest2},
            {"Bonus", theme.terrainBonus},
            {"BonusNew", theme.terrainBonusNew},
            {"RaceSimple", theme.terrainRaceSimple},
            {"RaceStripes", theme.terrainRaceStripes},
            {"Checkers", theme.terrainCheckers},
            {"RaceCorner", theme.terrainRaceCorner}};
  }

  // Every material a theme draws with, by where it is used.
  static std::map<std::string, const engine::Material*> Materials(const LevelTheme& theme) {
    // A theme with all its sets yields 62 entries: 13 looks with 4 materials each, and 10 from the
    // other sets. The pointers are borrowed from the theme and own nothing.
    std::map<std::string, const engine::Material*> all;
    for (const Terrain& terrain : Terrains(theme)) {
      // An absent set adds no keys, but a present set with an absent material adds a null entry.
      // Callers therefore check the sets first and then each pointer.
      if (!terrain.set) continue;
      const std::string look = terrain.look;
      all[look + ".top"] = terrain.set->top.get();
      all[look + ".topSides"] = terrain.set->topSides.get();
      all[look + ".sides"] = terrain.set->sides.get();
      all[look + ".bottom"] = terrain.set->bottom.get();
    }
    if (theme.balancePlatform) {
      all["balance.sides"] = theme.balancePlatform->sides.get();
      all["balance.middle"] = theme.balancePlatform->middle.get();
      all["balance.nut"] = theme.balancePlatform->nut.get();
    }
    if (theme.movingPlatform) {
      all["moving.details"] = theme.movingPlatform->details.get();
      all["moving.bottom"] = theme.movingPlatform->bottom.get();
      all["moving.top"] = theme.movingPlatform->top.get();
    }
    if (theme.pipe) all["pipe"] = theme.pipe->main.get();
    if (theme.spawnpoint) {
      all["spawnpoint.main"] = theme.spawnpoint->main.get();
      all["spawnpoint.led"] = theme.spawnpoint->led.get();
    }
    if (theme.coin) all["coin"] = theme.coin->main.get();
    return all;
  }
};

TEST_F(LevelThemeContentTest, EachThemeIsWholeAndGivesEveryLookItsOwnSetAndTop) {
  for (int number = FIRST; number <= LAST; ++number) {
    const auto theme = ResourceHandler::LoadLevelTheme(number);
    ASSERT_TRUE(theme) << "LevelTheme_0" << number;
    const std::string at = "LevelTheme_0" + std::to_string(number) + ": ";
    // The theme's own validity covers only the presence of its sets, so every set is asked for its
    // materials separately further down.
    EXPECT_TRUE(theme->IsValid()) << at << "a set is missing";
    EXPECT_FALSE(theme->description.empty()) << at;
    // Compared by address: two fields that name the same resource receive the same object, so a
    // borrowed set turns up as a repeated pointer.
    std::set<const MaterialsTerrain*> sets;
    std::set<const engine::Material*> tops;
    for (const Terrain& terrain : Terrains(*theme)) {
      ASSERT_TRUE(terrain.set) << at << terrain.look;
      EXPECT_TRUE(terrain.set->IsValid()) << at << terrain.look << ": a material is missing";
      EXPECT_TRUE(sets.insert(terrain.set.get()).second) << at << terrain.look << " borrows a set";
      // The second member of the insert result is false when the pointer was already there. Only
      // sets and tops must be unique within a theme; looks may share sides or bottoms.
      EXPECT_TRUE(tops.insert(terrain.set->top.get()).second)
          << at << terrain.look << " borrows another look's top";
    }
    EXPECT_TRUE(theme->balancePlatform->IsValid()) << at;
    EXPECT_TRUE(theme->movingPlatform->IsValid()) << at;
    EXPECT_TRUE(theme->pipe->IsValid()) << at;
    EXPECT_TRUE(theme->spawnpoint->IsValid()) << at;
    EXPECT_TRUE(theme->coin->IsValid()) << at;
  }
}

TEST_F(LevelThemeContentTest, TheFourThemesShareNoMaterialAndLookDifferent) {
  // Both maps live across the loop, so each theme is compared with all the themes before it.
  std::map<const engine::Material*, std::string> owner;
  std::map<std::string, std::string> normalLook;  // top and sides colours -> theme
  for (int number = FIRST; number <= LAST; ++number) {
    const auto theme = ResourceHandler::LoadLevelTheme(number);
    ASSERT_TRUE(theme && theme->IsValid()) << number;
    const std::string name = "LevelTheme_0" + std::to_string(number);
    // Collapses repeats within one theme first, since its looks may share a material. Without this
    // step the second use would be reported as shared with the theme itself.
    std::set<const engine::Material*> own;
    for (const auto& [use, material] : Materials(*theme)) {
      ASSERT_NE(material, nullptr) << name << " " << use;
      own.insert(material);
    }
    for (const engine::Material* material : own) {
      // Emplace does not overwrite, so on a clash the iterator still points to the first theme
      // that used the material, and the message can name it.
      const auto [it, added] = owner.emplace(material, name);
      EXPECT_TRUE(added) << name << " shares a material with " << it->second;
    }
    const engine::Color top = theme->terrainNormal->top->GetColor("_Color");
    const engine::Color sides = theme->terrainNormal->sides->GetColor("_Color");
    // The key joins six channels as text and leaves alpha out. A theme may reuse another's top
    // colour as long as its sides differ. The text has six decimals, so a smaller difference
    // counts as the same look.
    const std::string look = std::to_string(top.r) + "," + std::to_string(top.g) + "," +
                             std::to_string(top.b) + "/" + std::to_string(sides.r) + "," +
                             std::to_string(sides.g) + "," + std::to_string(sides.b);
    const auto [it, added] = normalLook.emplace(look, name);
    EXPECT_TRUE(added) << name << " looks like " << it->second;
  }
}

}  // namespace
}  // namespace game::testing
