// The run report's obstacles of the level in play: which moving parts advanced, which skinable
// obstacles wear a loaded skin and which miss theirs, which temporary tiles are gone; null
// without a level run.
#include <gtest/gtest.h>

#include "src/foundation/RunReport.h"
#include "src/foundation/Single.h"
#include "src/level/LevelRun.h"
#include "src/level/TemporaryTerrain.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

// Builds one level from small JSON parts with known outcomes and compares the "obstacles" entry of
// RunReport::Collect at three moments: before a run is registered, after loading but before the
// start, and after ten steps of play. The entry is null until a LevelRun holding the level is set
// through Single, so that registration has to come before the two comparisons of counts.
class ObstaclesReportTest : public LevelScene {
 public:
  static Json Mover(const std::string& name, bool active) {
    return Json{
        {"name", name},
        {"active", active},
        {"components", {{{"type", "MovingObject"}, {"level", Ref(".")}, {"forwardDuration", 1}}}}};
  }
  // The test uses skin 1 for the box counted as skinned and skin 9 for the one counted under
  // missingSkins.
  static Json Box(const std::string& name, int skin) {
    return Json{
        {"name", name},
        {"components",
         {{{"type", "SkinableBox"}, {"level", Ref(".")}, {"skin", skin}, {"skinLocked", true}}}}};
  }
  static Json Tile(const std::string& name) {
    return Json{{"name", name},
                {"components",
                 {{{"type", "BoxCollider"}}, {{"type", "TemporaryTerrain"}, {"level", Ref(".")}}}}};
  }
};

TEST_F(ObstaclesReportTest, CountsWhatTheLevelInPlayIsMadeOf) {
  EXPECT_TRUE(RunReport::Collect()["obstacles"].is_null()) << "no level run yet";

  // The inactive mover shares the level with two active ones, so the moving count must end at 2,
  // not 3.
  WriteLevel("parts", {{"pointStart", Pose({0, 0, 0})}, {"skipSkinablesSetupAtInit", true}},
             Json::array({Mover("Runs", true), Mover("Runs too", true), Mover("Parked", false),
                          Box("Case", 1), Box("Unknown look", 9), Tile("Tile 1"), Tile("Tile 2")}));
  Level* level = LoadAndInit("parts");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(RunUntilLoaded(*level));
  auto* run = engine::GameObject::Create("LevelRun")->AddComponent<LevelRun>();
  run->level = level;
  Single<LevelRun>::Set(run);
  EXPECT_EQ(RunReport::Collect()["obstacles"],
            (Json{{"moving", 0}, {"skinned", 1}, {"missingSkins", 1}, {"temporaryGone", 0}}))
      << "nothing has moved before the start";

  PlayOwnersOrder(*level);
  Step(10);
  // Only the first of the two tiles is made to go, so temporaryGone must be 1 and cannot simply
  // count tiles.
  level->GetGameObject()->GetComponentInChildren<TemporaryTerrain>()->Disappear();
  EXPECT_EQ(RunReport::Collect()["obstacles"],
            (Json{{"moving", 2}, {"skinned", 1}, {"missingSkins", 1}, {"temporaryGone", 1}}));
}

}  // namespace
}  // namespace game::testing
