// Composed courses built and baked as vantu-levelbake bakes them: clean bakes, both course ends
// and the start pose set, spawnpoints and keys in the level's lists, the camera path laid over
// the running surface from start to finish, and the ground really chained (each piece starts
// where the one before ends, so the bake meets no gap the recipe did not ask for).
#include <gtest/gtest.h>

#include <cmath>

#include "app/GameApp.h"
#include "app/tools/levelcompose/Composer.h"
#include "app/tools/levelcompose/CourseGeometry.h"
#include "engine/core/Engine.h"
#include "src/authoring/LevelBaker.h"
#include "src/foundation/Layers.h"
#include "src/foundation/Single.h"

namespace vantu::compose {
namespace {

using Json = nlohmann::ordered_json;

// The level tools' pass: an engine that has quit, the real content, the program's components.
class CourseGeometryTest : public ::testing::Test {
 protected:
  CourseGeometryTest() {
    game::Singles::ResetForTests();
    // Every component the program knows: the placed items' templates name cameras, effects...
    RegisterGame();
    game::Layers::RegisterNames();
    engine.RequestQuit();
  }
  ~CourseGeometryTest() override {
    game::LevelFile::End();
    game::Singles::ResetForTests();
  }

  // Composed, finished and baked; the written file read back first, as the build reads it.
  game::LevelBakeOutput ComposeAndBake(const std::string& recipeText,
                                       game::LevelFileDocument* kept = nullptr) {
    RecipeReader::Result read = RecipeReader::Read(recipeText, "t.recipe.json");
    EXPECT_TRUE(read.recipe) << read.error;
    if (!read.recipe) return {};
    Composition c = Composer::Compose(*read.recipe);
    EXPECT_TRUE(c.document) << c.error;
    if (!c.document) return {};
    std::string error;
    EXPECT_TRUE(CourseGeometry::Finish(*c.document, c, error)) << error;
    game::LevelFile::ReadResult again =
        game::LevelFile::Read(game::LevelFile::Write(*c.document), "t.level.json");
    EXPECT_TRUE(again.document) << again.error;
    if (!again.document) return {};
    if (kept) *kept = *again.document;
    return game::LevelBaker::Bake(*again.document);
  }

  engine::Engine engine;
};

constexpr const char* COURSE = R"({"name": "001_v01", "length": 200, "pieces": [
    {"kind": "straight", "length": 24}, {"kind": "bend", "angle": 60},
    {"kind": "climb", "length": 20, "height": 3}, {"kind": "jump", "gap": 3, "drop": 1.5},
    {"kind": "narrow", "width": 4, "length": 12}, {"kind": "pipe", "length": 16},
    {"kind": "slippery", "length": 12}, {"kind": "vanishing", "length": 12},
    {"kind": "bend", "angle": -90}, {"kind": "drop", "length": 20, "height": 3},
    {"kind": "straight", "length": 30}],
    "markers": {"keys": 3, "stations": ["LevelCoinPot"], "worldPortal": true,
                "bonusPortal": true, "hardcore": true}})";

TEST_F(CourseGeometryTest, ACourseOfEveryGroundKindBakesWithItsMarkers) {
  game::LevelFileDocument document;
  game::LevelBakeOutput out = ComposeAndBake(COURSE, &document);
  ASSERT_TRUE(out.ok()) << out.errors[0];
  EXPECT_EQ(out.resource, "LevelPrefabs/001_v01/001_v01");
  const Json& poses = out.description["poses"];
  for (const char* pose : {"pointStart", "pointFinish", "spawnPointStart", "panoramaPoint",
                           "hardcoreSectionLocation", "portalLocation"}) {
    EXPECT_FALSE(poses[pose].is_null()) << pose;
  }
  const Json& lists = out.description["lists"];
  EXPECT_EQ(lists["spawnpoints"], 3);
  EXPECT_EQ(lists["collectableKeys"], 3);
  EXPECT_EQ(lists["cameraPaths"], 1);
  EXPECT_GE(lists["collectableContainers"].get<int>(), 10);
  EXPECT_EQ(lists["hardcoreSectionEntry"], 1);
  EXPECT_TRUE(out.description["slots"]["coinPot"]);
  EXPECT_EQ(out.description["parts"]["Pipe"], 1);
  EXPECT_EQ(out.description["parts"]["TemporaryTerrain"].get<int>() > 0, true);
}

TEST_F(CourseGeometryTest, TheCentreLineRunsFromStartToFinishWithoutBreaks) {
  RecipeReader::Result read = RecipeReader::Read(COURSE, "t.recipe.json");
  ASSERT_TRUE(read.recipe);
  Composition c = Composer::Compose(*read.recipe);
  ASSERT_TRUE(c.document) << c.error;
  std::string error;
  const std::vector<engine::Vector3> line =
      CourseGeometry::Measure(*c.document, c.ground, 1.0f, error).line;
  ASSERT_GT(line.size(), 100u) << error;
  // Steps stay near a metre but at the jump's gap: the pieces meet end to start.
  int jumps = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    const float step = glm::length(line[i] - line[i - 1]);
    if (step > 2.0f) {
      ++jumps;
      EXPECT_LT(step, 6.0f) << "at sample " << i;
    }
  }
  EXPECT_EQ(jumps, 1);
  EXPECT_NEAR(glm::length(line.front() - engine::Vector3(0, 0.5f, 0)), 0.0f, 25.0f);
  // Built and measured once more, it is the same line.
  std::string again;
  EXPECT_EQ(CourseGeometry::Measure(*c.document, c.ground, 1.0f, again).line, line);
}

// The hard section's finish camera flies along the panorama's forward, so it must face its subject:
// the coin chest where there is one, else the middle of the course.
TEST_F(CourseGeometryTest, ThePanoramaLooksAtItsSubject) {
  for (bool chest : {false, true}) {
    std::string text = COURSE;
    if (chest) text.replace(text.find("\"keys\": 3"), 9, "\"keys\": 3, \"coinChest\": true");
    RecipeReader::Result read = RecipeReader::Read(text, "t.recipe.json");
    ASSERT_TRUE(read.recipe) << read.error;
    Composition c = Composer::Compose(*read.recipe);
    ASSERT_TRUE(c.document) << c.error;
    std::string error;
    ASSERT_TRUE(CourseGeometry::Finish(*c.document, c, error)) << error;
    const CourseShape shape = CourseGeometry::Measure(*c.document, c.ground, 1.0f, error);
    ASSERT_EQ(shape.hasChest, chest);
    engine::Vector3 subject = shape.chest;
    if (!chest) {
      engine::Vector3 low = shape.line.front(), high = shape.line.front();
      for (const engine::Vector3& p : shape.line) {
        low = glm::min(low, p);
        high = glm::max(high, p);
      }
      subject = (low + high) * 0.5f;
    }
    const game::OrientedPoint& panorama = c.document->panorama;
    const engine::Vector3 toSubject = glm::normalize(subject - panorama.position);
    EXPECT_GT(glm::dot(panorama.forward(), toSubject), 0.99f) << "chest " << chest;
  }
}

}  // namespace
}  // namespace vantu::compose
