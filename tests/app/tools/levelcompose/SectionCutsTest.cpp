// The "Tiled" pool's sections cut from a level: the row the old levels' table gives it, each
// section named with its flags and baked clean, together the level's pieces once each, meeting
// on the same pose where the level's pieces meet and ending on its start and finish; keys
// renumbered from 0 in every section, a spawnpoint in each, the hardcore anchoring point and the
// world portal's place in the row's flagged sections; and the pool's details are the table.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/tools/levelcompose/Composer.h"
#include "app/tools/levelcompose/CourseGeometry.h"
#include "app/tools/levelcompose/SectionCuts.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"
#include "src/authoring/LevelBaker.h"
#include "src/authoring/LevelFile.h"
#include "src/foundation/Layers.h"
#include "src/foundation/LevelSectionsPoolDetails.h"
#include "src/foundation/Single.h"
#include "src/level/LevelSectionsProgression.h"

namespace vantu::compose {
namespace {

using Json = nlohmann::ordered_json;

// Level 33's row: Start_0, Mid_0_HD, Mid_1, End_0_P.
// Level 33's row: Start_0, Mid_0_HD, Mid_1, End_0_P. The hardcore entry stands at 85 % of the
// course, so two short pieces after it leave room for the sections that follow its own.
constexpr const char* LEVEL_33 = R"({"name": "033_v01", "seed": 7, "pieces": [
    {"kind": "straight", "length": 24}, {"kind": "bend", "angle": 40},
    {"kind": "straight", "length": 30}, {"kind": "climb", "length": 16, "height": 2},
    {"kind": "straight", "length": 24}, {"kind": "jump", "gap": 3},
    {"kind": "straight", "length": 40}, {"kind": "bend", "angle": -40},
    {"kind": "straight", "length": 60}, {"kind": "straight", "length": 6},
    {"kind": "straight", "length": 6}],
  "markers": {"keys": 3, "spawnpoints": 4, "hardcore": true, "worldPortal": true}})";

class SectionCutsTest : public ::testing::Test {
 protected:
  SectionCutsTest() {
    game::Singles::ResetForTests();
    RegisterGame();
    game::Layers::RegisterNames();
    engine.RequestQuit();
  }
  ~SectionCutsTest() override {
    game::LevelFile::End();
    game::Singles::ResetForTests();
  }

  static Recipe Read(const std::string& text) {
    RecipeReader::Result read = RecipeReader::Read(text, "t.recipe.json");
    EXPECT_TRUE(read.recipe) << read.error;
    return read.recipe ? *read.recipe : Recipe{};
  }

  static Json Pose(const game::LevelBakeOutput& baked, const char* name) {
    return baked.description["poses"][name];
  }

  // Positions alike, rotations alike up to the quaternion's sign.
  static void ExpectSamePose(const Json& a, const Json& b, const std::string& at) {
    ASSERT_TRUE(a.is_array() && b.is_array()) << at << ": " << a << " / " << b;
    double dot = 0;
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(a[i].get<double>(), b[i].get<double>(), 2e-3) << at << " [" << i << "]";
    }
    for (size_t i = 3; i < 7; ++i) dot += a[i].get<double>() * b[i].get<double>();
    EXPECT_NEAR(std::abs(dot), 1.0, 1e-4) << at << ": " << a << " / " << b;
  }

  static int Count(const game::LevelFileDocument& d, const std::string& type) {
    int n = 0;
    for (const auto& item : d.items) n += item.type == type ? 1 : 0;
    return n;
  }

  engine::Engine engine;
};

TEST_F(SectionCutsTest, ALevelOfTheTableIsCutIntoItsRowAndTheSectionsRunItsCourse) {
  const Recipe recipe = Read(LEVEL_33);
  EXPECT_EQ(SectionCuts::RowOf(recipe),
            (std::vector<std::string>{"033_v01_Start_0", "033_v01_Mid_0_HD", "033_v01_Mid_1",
                                      "033_v01_End_0_P"}));
  Composition level = Composer::Compose(recipe);
  ASSERT_TRUE(level.document) << level.error;
  std::vector<Section> sections;
  std::string error;
  ASSERT_TRUE(SectionCuts::Cut(recipe, level, sections, error)) << error;
  ASSERT_EQ(sections.size(), 4u);
  ASSERT_TRUE(CourseGeometry::Finish(*level.document, level, error)) << error;
  const game::LevelBakeOutput whole = game::LevelBaker::Bake(*level.document);
  ASSERT_TRUE(whole.ok()) << whole.errors.front();

  const std::vector<std::string> names = {"033_v01_Start_0", "033_v01_Mid_0_HD", "033_v01_Mid_1",
                                          "033_v01_End_0_P"};
  size_t spans = 0;
  int portals = 0;
  Json before;
  for (size_t j = 0; j < sections.size(); ++j) {
    Section& section = sections[j];
    const std::string at = names[j];
    EXPECT_EQ(section.metadata.ToString(), names[j]);
    EXPECT_EQ(section.metadata.sectionPoolName, "Tiled") << at;
    const game::LevelFileDocument& d = *section.composition.document;
    EXPECT_EQ(d.pool, "Tiled") << at;
    EXPECT_EQ(section.output, "tiled/" + d.name + ".level.json") << at;
    spans += section.composition.spans.size();
    EXPECT_GE(section.composition.spans.size(), 1u) << at;
    EXPECT_GE(Count(d, "LevelSpawnpoint"), 1) << at;
    EXPECT_EQ(Count(d, "LevelDummyStart"), j == 0 ? 1 : 0) << at;
    EXPECT_EQ(Count(d, "LevelDummyFinish"), 1) << at;
    EXPECT_EQ(Count(d, "LevelAnchoringPoint"), j == 1 ? 1 : 0) << at << ": the hd section holds it";
    portals += Count(d, "LevelPortalLocation");
    ASSERT_TRUE(CourseGeometry::Finish(*section.composition.document, section.composition, error))
        << at << ": " << error;
    const game::LevelBakeOutput baked = game::LevelBaker::Bake(*section.composition.document);
    ASSERT_TRUE(baked.ok()) << at << ": " << baked.errors.front();
    EXPECT_EQ(baked.resource, "LevelPrefabs/000_Tiled/" + d.name + "/" + d.name);
    // Joints: this start is the last finish, the ends are the level's.
    if (j == 0) ExpectSamePose(Pose(baked, "pointStart"), Pose(whole, "pointStart"), at);
    if (j > 0) ExpectSamePose(Pose(baked, "pointStart"), before, at);
    before = Pose(baked, "pointFinish");
    if (j + 1 == sections.size()) ExpectSamePose(before, Pose(whole, "pointFinish"), at);
    EXPECT_FALSE(Pose(baked, "spawnPointStart").is_null()) << at;
  }
  EXPECT_EQ(spans, level.spans.size()) << "every piece once";
  // The portal's place stands in one section: at 40 % of the course it cannot reach the row's "p"
  // section, the last, while the hardcore entry at 85 % holds the second.
  EXPECT_EQ(portals, 1);
}

TEST_F(SectionCutsTest, KeysStartFromNoughtInEverySectionAndShortLevelsAreRefused) {
  const Recipe recipe = Read(LEVEL_33);
  Composition level = Composer::Compose(recipe);
  ASSERT_TRUE(level.document) << level.error;
  std::vector<Section> sections;
  std::string error;
  ASSERT_TRUE(SectionCuts::Cut(recipe, level, sections, error)) << error;
  int keys = 0;
  for (const Section& section : sections) {
    int next = 0;
    for (const auto& item : section.composition.document->items) {
      if (item.type != "LevelCollectableKey") continue;
      EXPECT_EQ(item.settings.value("difficulty", 0), next++) << section.metadata.ToString();
      ++keys;
    }
  }
  EXPECT_EQ(keys, 3);

  const Recipe shortOne = Read(R"({"name": "033_v01", "pieces": [
      {"kind": "straight", "length": 40}, {"kind": "straight", "length": 40}]})");
  Composition two = Composer::Compose(shortOne);
  ASSERT_TRUE(two.document) << two.error;
  EXPECT_FALSE(SectionCuts::Cut(shortOne, two, sections, error));
  EXPECT_NE(error.find("needs 4 sections"), std::string::npos) << error;

  // Nothing to cut for a level the table does not name, a bonus level or a section.
  for (const char* text :
       {R"({"name": "001_v01", "pieces": [{"kind": "straight", "length": 80},
                                          {"kind": "straight", "length": 80}]})",
        R"({"name": "003_v01", "prefix": "bonus", "pieces": [{"kind": "straight", "length": 80},
                                          {"kind": "straight", "length": 80}]})"}) {
    const Recipe other = Read(text);
    EXPECT_TRUE(SectionCuts::RowOf(other).empty()) << text;
    Composition composed = Composer::Compose(other);
    ASSERT_TRUE(composed.document) << composed.error;
    EXPECT_TRUE(SectionCuts::Cut(other, composed, sections, error)) << error;
    EXPECT_TRUE(sections.empty()) << text;
  }
}

TEST_F(SectionCutsTest, ThePoolDetailsAreEveryRowOfTheTableWithItsFlags) {
  game::LevelSectionsPoolDetails details;
  ASSERT_TRUE(engine::JsonRecord::Read(SectionCuts::PoolDetailsText(), details).ok);
  size_t expected = 0;
  for (const auto& [id, row] : game::LevelSectionsProgression::oldProgression())
    expected += row.size();
  ASSERT_EQ(details.sections.size(), expected);
  const game::LevelMetadata& unique = details.sections[5];  // row 22's second
  EXPECT_EQ(unique.levelSceneName, "022_v01_Mid_2_U+P");
  EXPECT_EQ(unique.levelScenePath, "LevelPrefabs/000_Tiled/022_v01_Mid_2/");
  EXPECT_TRUE(unique.isUnique && unique.hasPortal && !unique.hasHardSection);
  EXPECT_EQ(unique.sectionType, game::LevelSectionType::Mid);
  EXPECT_EQ(unique.sectionNumber, 2);
}

}  // namespace
}  // namespace vantu::compose
