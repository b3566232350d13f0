// The obstacle pieces of the composer: each kind composed into a small level, baked as the level
// tool bakes it, must give the runtime parts of its kind; the static blockers, loaded as the game
// loads a level, keep the centre line open; markers never stand among obstacles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/tools/levelcompose/Composer.h"
#include "app/tools/levelcompose/CourseGeometry.h"
#include "app/tools/levelcompose/Recipe.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "src/authoring/LevelBaker.h"
#include "src/authoring/LevelFile.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/Level.h"
#include "tests/support/TempFolder.h"

namespace vantu::compose::testing {
namespace {

using Json = nlohmann::ordered_json;

// A straight run-up at 10 m, the piece, a straight run-out: nothing else on the course.
Recipe RecipeWith(const Json& piece, float difficulty) {
  // The prefix and name together make the level name that StaticBlockersKeepTheCentreLineOpen
  // loads, obstacletest_001_v01, so change them together. The seed is fixed, which leaves the
  // piece and the difficulty as the only things that differ between calls.
  Json recipe{{"format", 1},
              {"name", "001_v01"},
              {"prefix", "obstacletest"},
              {"seed", 7},
              {"width", 10},
              {"difficulty", difficulty},
              {"pieces", Json::array({Json{{"kind", "straight"}, {"length", 20}}, piece,
                                      Json{{"kind", "straight"}, {"length", 20}}})}};
  RecipeReader::Result read = RecipeReader::Read(recipe.dump(), "test.recipe.json");
  // An ASSERT cannot be used in a function that returns a value. The failure is recorded here and
  // the caller goes on with a default Recipe.
  EXPECT_TRUE(read.recipe) << read.error;
  return read.recipe.value_or(Recipe{});
}

// Gives each test a temp folder for baked levels and an engine slot for running them.
// ComposeAndBake writes a level and Load reads it back, so Load has to come second.
class ObstacleSegmentsTest : public ::testing::Test {
 protected:
  ObstacleSegmentsTest() {
    game::Singles::ResetForTests();
    // A static local is initialised once per process, while gtest builds a new fixture for every
    // test. The comma expression runs RegisterGame for its effect and yields true.
    static const bool registered = (RegisterGame(), true);
    (void)registered;
    game::Layers::RegisterNames();
  }
  ~ObstacleSegmentsTest() override {
    // The engine goes first, while the singles and cached resources that its objects may use still
    // exist.
    engine.reset();
    game::Singles::ResetForTests();
    engine::Resources::ClearCache();
    // Load points the roots at this test's folder, so they must not outlast the fixture.
    engine::Resources::ResetRoots();
  }

  // Composes and bakes in an authoring engine that has quit; the bake's description, empty on
  // failure (the failure reported).
  Json ComposeAndBake(const Recipe& recipe, Composition& composition) {
    engine::Engine tool;
    tool.RequestQuit();
    composition = Composer::Compose(recipe);
    // The empty Json has no "parts" key, so a caller that asserts on that key stops there. The
    // composition is an out parameter because the tests also read its spans, ground and document.
    if (!composition.document) {
      ADD_FAILURE() << composition.error;
      return Json();
    }
    std::string error;
    if (!CourseGeometry::Finish(*composition.document, composition, error)) {
      ADD_FAILURE() << error;
      return Json();
    }
    const game::LevelBakeOutput output = game::LevelBaker::Bake(*composition.document);
    // Runs before the result is looked at, so a failed bake is ended in the same way as a good
    // one.
    game::LevelFile::End();
    if (!output.ok()) {
      ADD_FAILURE() << ::testing::PrintToString(output.errors);
      return Json();
    }
    // A failed save is reported but the description is still returned, since it is already in
    // memory; only Load needs the files.
    if (!game::LevelBaker::Save(output, folder.Path(), error)) ADD_FAILURE() << error;
    return output.description;
  }

  // The baked level in a running engine, at the origin.
  game::Level* Load(const std::string& name) {
    game::Singles::ResetForTests();
    engine::Resources::SetRoots({folder.Path(), VANTU_CONTENT_DIR});
    // StaticBlockersKeepTheCentreLineOpen bakes each kind under the same level name, so a cached
    // level would bring back the previous kind's obstacles.
    engine::Resources::ClearCache();
    // The assignment builds the new engine before it destroys an old one. A test that loads more
    // than once therefore resets the member between rounds.
    engine = std::make_unique<engine::Engine>();
    game::Level* level = game::ResourceHandler::LoadLevel(name, "");
    if (!level) return nullptr;
    // The quaternion is written w first, so this is no rotation, and the centre line stays at x =
    // 0 for the bounds test.
    level->Init({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), true);
    // Initialisation may take several frames. The loop stops as soon as it is done, or after ten
    // frames, and the level is returned in either case.
    for (int i = 0; i < 10 && !level->initialized; ++i) engine->RunFrame();
    return level;
  }

  engine::testing::TempFolder folder;
  // Null until Load fills it.
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(ObstacleSegmentsTest, EveryKindBakesIntoTheRuntimePartsOfItsKind) {
  struct Case {
    Json piece;
    std::string part;  // a runtime part the kind must leave in the level
  };
  // The inner braces make each piece a JSON object of key and value pairs; a bare {"kind",
  // "bumps"} would become an array of two strings.
  const std::vector<Case> cases = {
      {{{"kind", "bumps"}}, "SpeedBump"},
      {{{"kind", "boxes"}}, "SkinableBox"},
      {{{"kind", "crates"}}, "SkinableCrate"},
      {{{"kind", "walls"}}, "SkinableWall"},
      {{{"kind", "spikes"}}, "SkinableSpike"},
      {{{"kind", "sliders"}}, "SkinableSlider"},
      {{{"kind", "propeller"}}, "SkinablePropeller"},
      {{{"kind", "barriers"}}, "SkinableBarrier"},
      {{{"kind", "hammers"}}, "Hammer"},
      {{{"kind", "skinhammers"}}, "SkinableHammer"},
      {{{"kind", "platforms"}}, "MovingPlatform"},
      {{{"kind", "seesaw"}}, "BalancePlatform"},
      {{{"kind", "curtains"}}, "HingePlatform"},
      {{{"kind", "pushboxes"}}, "PushBox"},
      {{{"kind", "smallboxes"}}, "PushSmallBox"},
      {{{"kind", "pushballs"}}, "PushBall"},
      {{{"kind", "conveyor"}, {"direction", "side"}}, "Conveyor"},
      {{{"kind", "trampolines"}}, "Trampoline"},
      {{{"kind", "spawners"}, {"object", "box"}}, "ObjectSpawner"},
      {{{"kind", "projectiles"}}, "ProjectileSpawner"},
  };
  for (const Case& c : cases) {
    // The two ends of the range that the recipe reader accepts, so the 20 kinds give 40 bakes.
    for (float difficulty : {0.0f, 1.0f}) {
      SCOPED_TRACE(c.piece.dump() + " at difficulty " + std::to_string(difficulty));
      Composition composition;
      const Json description = ComposeAndBake(RecipeWith(c.piece, difficulty), composition);
      // Has to be an ASSERT: operator[] on a const Json is undefined for a key that is not there.
      // The && two lines down guards the part's own key for the same reason.
      ASSERT_TRUE(description.contains("parts"));
      const Json& parts = description["parts"];
      EXPECT_TRUE(parts.contains(c.part) && parts[c.part].get<int>() > 0) << parts.dump();
      // The ramp's measure counts what the piece stood on the course.
      const auto span =
          std::find_if(composition.spans.begin(), composition.spans.end(),
                       [&](const CourseSpan& s) { return s.kind == c.piece["kind"]; });
      ASSERT_NE(span, composition.spans.end());
      EXPECT_GT(span->obstacles, 0);
    }
  }
}

TEST_F(ObstacleSegmentsTest, StaticBlockersKeepTheCentreLineOpen) {
  // Half the ball and a little: the centre line's strip that no blocker may reach into.
  constexpr float STRIP = 0.55f;
  for (const char* kind : {"boxes", "crates", "walls", "roadblocks"}) {
    SCOPED_TRACE(kind);
    Composition composition;
    ComposeAndBake(RecipeWith(Json{{"kind", kind}}, 1.0f), composition);
    game::Level* level = Load("obstacletest_001_v01");
    ASSERT_NE(level, nullptr);
    int blockers = 0;
    for (engine::Collider* collider :
         level->GetGameObject()->GetComponentsInChildren<engine::Collider>(true)) {
      // Only solid colliders on the Obstacle layer count as blockers; triggers do not stop a ball.
      if (collider->GetGameObject()->GetLayer() != game::Layers::Obstacle ||
          collider->IsTrigger()) {
        continue;
      }
      ++blockers;
      const engine::Bounds bounds = collider->GetBounds();
      // A blocker must lie wholly on one side of the strip. One from 0.6 to 2.0 passes, as 0.6 >=
      // 0.55; one from -1.0 to 0.3 fails both halves. World x serves as the sideways distance
      // because the course has no bends.
      EXPECT_TRUE(bounds.Min().x >= STRIP || bounds.Max().x <= -STRIP)
          << collider->GetGameObject()->GetName() << " spans x " << bounds.Min().x << " .. "
          << bounds.Max().x;
    }
    // Without this a level with no obstacle colliders would pass the loop untested.
    EXPECT_GT(blockers, 0);
    engine.reset();
  }
}

TEST_F(ObstacleSegmentsTest, MarkersNeverStandOnObstacleGround) {
  const Json pieces =
      Json::array({Json{{"kind", "straight"}, {"length", 20}}, Json{{"kind", "hammers"}},
                   Json{{"kind", "straight"}, {"length", 30}}, Json{{"kind", "pushboxes"}},
                   Json{{"kind", "straight"}, {"length", 20}}});
  Json recipe{{"format", 1},
              {"name", "002_v01"},
              {"seed", 3},
              {"width", 10},
              {"pieces", pieces},
              {"markers", Json{{"spawnpoints", 3}, {"keys", 3}, {"stations", {"LevelCoinPot"}}}}};
  RecipeReader::Result read = RecipeReader::Read(recipe.dump(), "markers.recipe.json");
  ASSERT_TRUE(read.recipe) << read.error;
  Composition composition;
  // The description is not needed here. If composing failed, the document is empty and the next
  // ASSERT stops the test.
  ComposeAndBake(*read.recipe, composition);
  ASSERT_TRUE(composition.document);
  // Ids of the ground that belongs to obstacle pieces; a marker names the ground it stands on
  // through anchorParent.
  std::set<int32_t> obstacleGround;
  for (const GroundItem& g : composition.ground) {
    if (g.use == GroundUse::Obstacle) obstacleGround.insert(g.id);
  }
  ASSERT_FALSE(obstacleGround.empty());
  const std::set<std::string> markers = {"LevelSpawnpoint",        "LevelCollectable",
                                         "LevelCollectableKey",    "LevelCoinPot",
                                         "LevelSeasonCollectItem", "LevelSeasonCollectPack"};
  int placed = 0;
  for (const game::LevelFileItem& item : composition.document->items) {
    if (!markers.contains(item.type)) continue;
    ++placed;
    EXPECT_FALSE(obstacleGround.contains(item.anchorParent)) << item.name;
  }
  // The recipe asks for 3 spawnpoints, 3 keys and 1 coin pot, so at least 7 markers must have been
  // checked.
  EXPECT_GT(placed, 6);
}

}  // namespace
}  // namespace vantu::compose::testing
