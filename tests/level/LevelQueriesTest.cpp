// The queries and controls a play state uses during a run: spawnpoints by collider and number,
// the difficulty rules, added spawnpoints, checkpoints, the key check and every lookup's miss.
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/BoxCollider.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/Level.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// These tests write small levels as JSON, load them through ResourceHandler and ask the Level for
// its spawnpoints, keys and hardcore section. Most start from WithSpawnpoints, which also runs the
// init and waits for loading to end; the key test stops after the load, and the hardcore test
// writes its own level.
class LevelQueriesTest : public LevelScene {
 public:
  // A loaded level at (0, 0, 100) with count spawnpoints numbered 1.. along z.
  Level* WithSpawnpoints(int count) {
    const std::string name = "spawn" + std::to_string(count);
    Json children = Json::array();
    Json refs = Json::array();
    // Numbers start at 1 and vector indexes at 0, so spawnpoint number n sits at spawnpoints[n -
    // 1]. Its z is 10 * n in the level's space: number 2 is at 20 there and at 120 in the world
    // once the level stands at z 100.
    for (int i = 1; i <= count; ++i) {
      const std::string part = "S" + std::to_string(i);
      children.push_back(SpawnpointPart(part, i, {0, 0, 10.0f * i}));
      refs.push_back(Ref(part));
    }
    WriteLevel(name, {{"pointStart", Pose({0, 0, 0})}, {"spawnpoints", refs}}, children);
    Level* level = ResourceHandler::LoadLevel(name, "");
    // gtest's ASSERT macros need a function returning void, so a failed load comes back as null
    // and each caller asserts on it. A level that loads but doesn't finish in time records a
    // failure below and is still returned.
    if (!level) return nullptr;
    level->Init({0, 0, 100}, engine::Quaternion(1, 0, 0, 0), true);
    EXPECT_TRUE(RunUntilLoaded(*level));
    return level;
  }

  // One character per spawnpoint in index order, '1' for active, so a whole level compares as a
  // single string.
  static std::string ActiveFlags(const Level& level) {
    std::string flags;
    for (const auto& s : level.spawnpoints) flags += s->GetGameObject()->IsActiveSelf() ? '1' : '0';
    return flags;
  }
};

// The first spawnpoint goes off from difficulty 1 and the last from difficulty 2, provided there
// are at least three. Difficulty 3 leaves one middle spawnpoint, the lower of the two for an even
// count: six give index 2, "001000". Small counts differ: two spawnpoints keep the last at
// difficulty 2 and none at 3, and a single one is off from difficulty 1.
TEST_F(LevelQueriesTest, DifficultyOffersSpawnpointsByCountAndDifficulty) {
  // Every spawnpoint starts active; the result reads index by index.
  const std::vector<std::vector<std::string>> expected = {
      // difficulty 0,  1,       2,       3
      {"", "", "", ""},
      {"1", "0", "0", "0"},
      {"11", "01", "01", "00"},
      {"111", "011", "010", "010"},
      {"1111", "0111", "0110", "0100"},
      {"11111", "01111", "01110", "00100"},
      {"111111", "011111", "011110", "001000"},
  };
  for (int count = 0; count <= 6; ++count) {
    Level* level = WithSpawnpoints(count);
    ASSERT_NE(level, nullptr);
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
      // SetDifficulty doesn't switch everything back on, so without this reset the flags of the
      // previous difficulty would leak into the next row.
      level->SetActiveSpawnpoints(true);
      level->SetDifficulty(difficulty);
      EXPECT_EQ(ActiveFlags(*level), expected[count][difficulty])
          << count << " spawnpoints, difficulty " << difficulty;
    }
    level->Destroy();
    Step();
  }
}

TEST_F(LevelQueriesTest, DifficultyBelowThreeLeavesTheMiddleAsItWas) {
  Level* level = WithSpawnpoints(3);
  ASSERT_NE(level, nullptr);
  // Number 2 is switched off by hand, and difficulty 2 then switches off both ends without turning
  // it back on. No spawnpoint is available, hence -1, while the plain last number ignores the
  // active state and stays 3.
  level->spawnpoints[1]->GetGameObject()->SetActive(false);
  level->SetDifficulty(2);
  EXPECT_EQ(ActiveFlags(*level), "000");
  EXPECT_EQ(level->GetLastAvailableSpawnPointNumber(), -1);
  EXPECT_EQ(level->GetLastSpawnPointNumber(), 3);
}

TEST_F(LevelQueriesTest, SpawnpointLookupsCompareTheTouchedColliderWithEachTrigger) {
  Level* level = WithSpawnpoints(3);
  ASSERT_NE(level, nullptr);
  engine::Collider* second = level->spawnpoints[1]->triggerCollider.Get();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(level->HaveSpawnpoint(second));
  EXPECT_EQ(level->GetSpawnpointNumber(second), 2);
  EXPECT_NEAR(level->GetSpawnpoint(second, engine::Space::Self).position.z, 20, 1e-5f);
  // The world tolerance is wider because neighbouring floats near 120 are already about 8e-6
  // apart.
  EXPECT_NEAR(level->GetSpawnpoint(second, engine::Space::World).position.z, 120, 1e-4f);
  EXPECT_NEAR(level->GetSpawnpointByNumber(3, engine::Space::World).position.z, 130, 1e-4f);
  EXPECT_TRUE(level->IsSpawnpointAvailable(2));
  // The two overloads, by collider and by number, must reach the same spawnpoint: the first call
  // sets the state and the second clears it.
  level->SetSpawnpointActivated(second, true);
  EXPECT_TRUE(level->spawnpoints[1]->isActivated());
  level->SetSpawnpointActivated(2, false);
  EXPECT_FALSE(level->spawnpoints[1]->isActivated());
  level->spawnpoints[2]->GetGameObject()->SetActive(false);
  EXPECT_FALSE(level->IsSpawnpointAvailable(3));
  EXPECT_EQ(level->GetLastAvailableSpawnPointNumber(), 2);
  // A number that doesn't exist answers false, just like an inactive spawnpoint.
  EXPECT_FALSE(level->IsSpawnpointAvailable(9));

  // Another object's collider, even on the spawnpoint itself, is not its trigger.
  auto* stranger = level->spawnpoints[1]->GetGameObject()->AddComponent<engine::BoxCollider>();
  EXPECT_FALSE(level->HaveSpawnpoint(stranger));
  EXPECT_EQ(level->GetSpawnpointNumber(stranger), -1);
}

TEST_F(LevelQueriesTest, EveryLookupMissLogsItsTextAndAnswersItsFallback) {
  Level* level = WithSpawnpoints(1);
  ASSERT_NE(level, nullptr);
  engine::GameObject* other = engine::GameObject::Create("Stray");
  auto* stray = other->AddComponent<engine::BoxCollider>();

  // A miss by collider yields a usable pose at zero, not at the level's own (0, 0, 100), and
  // isNone() is false. A miss by number yields none, so only there can a caller detect the miss
  // from the result.
  const OrientedPoint spawn = level->GetSpawnpoint(stray, engine::Space::World);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "GetSpawnpoint() -> No spawnpoint found for collider: Stray"));
  EXPECT_FALSE(spawn.isNone());
  EXPECT_FLOAT_EQ(engine::Vec3::Magnitude(spawn.position), 0);

  EXPECT_TRUE(level->GetSpawnpointByNumber(7, engine::Space::Self).isNone());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "GetSpawnpoint() -> No spawnpoint found for number: 7"));

  EXPECT_EQ(level->GetCheckpointNumber(stray), -1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "GetCheckpointNumber() -> No checkpoint found for collider: Stray"));
  EXPECT_EQ(level->GetCheckpointV2Number(stray), -1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "GetCheckpointV2Number() -> No checkpoint found for collider: Stray"));
  const OrientedPoint checkpoint = level->GetCheckpointV2Spawnpoint(stray);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error,
                   "GetCheckpointV2Spawnpoint() -> No checkpoint found for collider: Stray"));
  EXPECT_FALSE(checkpoint.isNone());
  EXPECT_FALSE(level->IsCheckpointV2Spawnpoint(stray));

  // A collider of no pickup is no pickup, silently.
  log.Clear();
  EXPECT_EQ(level->CollectCollectable(stray, nullptr, nullptr), CollectableTypes::unknown);
  EXPECT_EQ(level->CollectCollectable(nullptr, nullptr, nullptr), CollectableTypes::unknown);
  // The count can be zero only because the log was cleared after the misses above, which had
  // logged errors.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Spawnpoints here are numbered from 1, so -1 can't be mistaken for a real number.
TEST_F(LevelQueriesTest, ALevelWithoutSpawnpointsHasNoLastNumber) {
  Level* level = WithSpawnpoints(0);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetLastSpawnPointNumber(), -1);
  EXPECT_EQ(level->GetLastAvailableSpawnPointNumber(), -1);
}

TEST_F(LevelQueriesTest, AddedSpawnpointsAreNumberedAfterTheOthersAndPosedByTheirArrow) {
  Level* level = WithSpawnpoints(2);
  ASSERT_NE(level, nullptr);
  // Physics must go off before the spawnpoint is added, since the check is that a new trigger
  // takes over the level's current state.
  level->SetEnablePhysics(false);
  const engine::Quaternion turn = engine::Quat::Euler(0, 90, 0);
  Spawnpoint* added = level->AddSpawnpoint({5, 0, 150}, turn);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->spawnpointNumber, 3);
  EXPECT_EQ(level->spawnpoints.size(), 3u);
  EXPECT_EQ(added->GetGameObject()->GetName(), "Spawnpoint 3 (added)");
  EXPECT_EQ(added->GetTransform()->GetParent(), level->GetTransform());
  EXPECT_EQ(added->GetLevel(), level);
  EXPECT_FALSE(added->isActivated());
  EXPECT_FALSE(added->triggerCollider->IsEnabled()) << "follows the level's physics";
  // The shipped template's arrow stands 0.55 m above the pad; the arrow goes, its pose stays.
  Step();
  EXPECT_EQ(added->GetTransform()->Find("Arrow"), nullptr);
  const OrientedPoint world = level->GetSpawnpointByNumber(3, engine::Space::World);
  EXPECT_NEAR(engine::Vec3::Distance(world.position, {5, 0.55f, 150}), 0, 1e-4f);
  EXPECT_NEAR(engine::Quat::Angle(world.rotation, turn), 0, 0.05f);
  // World z 150 less the level's 100 gives the stored 50.
  EXPECT_NEAR(added->spawnPoint.position.z, 50, 1e-4f) << "kept in the level's space";

  std::filesystem::remove(folder.Path() / "Prefabs/_Level/Spawnpoint.object.json");
  // Deleting the file isn't enough: the earlier add may have left the template in the cache, and
  // the load has to fail here. The failed add must also leave the list at three.
  engine::Resources::ClearCache();
  EXPECT_EQ(level->AddSpawnpoint({0, 0, 0}, engine::Quaternion(1, 0, 0, 0)), nullptr);
  EXPECT_EQ(level->spawnpoints.size(), 3u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Spawnpoint NOT FOUND"));
}

// The expected difficulties run from 0 to the number of keys less one, and the text lists gaps
// before duplicates. Keys {0, 0, 3} are three, so 1 and 2 are missing and 0 is doubled, while the
// 3 outside the range isn't reported. Keys {0, 5} are two, so only 1 is missing. No keys at all
// give an empty text.
TEST_F(LevelQueriesTest, TheKeyCheckNamesMissingAndDuplicateDifficulties) {
  struct Case {
    std::vector<int> difficulties;
    std::string expected;
  };
  const Case cases[] = {
      {{}, ""},
      {{0, 1, 2}, ""},
      {{2, 0, 1}, ""},
      {{0, 0, 3}, " Missing keys: 1, 2 Duplicate keys: 0"},
      {{1, 2}, " Missing keys: 0"},
      {{0, 1, 1}, " Missing keys: 2 Duplicate keys: 1"},
      {{0, 5}, " Missing keys: 1"},
  };
  int index = 0;
  for (const Case& c : cases) {
    const std::string name = "keys" + std::to_string(index++);
    Json children = Json::array();
    Json refs = Json::array();
    for (size_t i = 0; i < c.difficulties.size(); ++i) {
      const std::string part = "K" + std::to_string(i);
      // The third argument differs for each key, so keys in a case can share a difficulty but not
      // this value.
      children.push_back(Key(part, c.difficulties[i], 100 + static_cast<int64_t>(i), {0, 1, 0}));
      refs.push_back(Ref(part));
    }
    WriteLevel(name, {{"pointStart", Pose({0, 0, 0})}, {"collectableKeys", refs}}, children);
    Level* level = ResourceHandler::LoadLevel(name, "");
    ASSERT_NE(level, nullptr);
    // The level is loaded but never initialised, so the check has to work from the loaded data
    // alone.
    EXPECT_EQ(level->VerifyKeys(), c.expected) << ::testing::PrintToString(c.difficulties);
    engine::DestroyImmediate(level->GetGameObject());
  }
}

TEST_F(LevelQueriesTest, TheHardcoreDetourNeedsAnEntryAndASubLevel) {
  // The level has an entry object and a location but no sub-level, which separates the two
  // queries: HasHardcoreSectionEntry is true and HasHardcoreSection false.
  WriteLevel("hardcore",
             {{"pointStart", Pose({0, 0, 0})},
              {"hardcoreSectionEntry", {Ref("Entry")}},
              {"hardcoreSectionLocation", Pose({0, 0, 30})}},
             Json::array({{{"name", "Entry"}}}));
  Level* level = ResourceHandler::LoadLevel("hardcore", "");
  ASSERT_NE(level, nullptr);
  level->Init({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), true);
  ASSERT_TRUE(RunUntilLoaded(*level));
  engine::GameObject* entry = level->hardcoreSectionEntry[0].Get();
  EXPECT_FALSE(entry->IsActiveSelf()) << "the init applies the stored entry state";
  EXPECT_TRUE(level->HasHardcoreSectionEntry());
  EXPECT_FALSE(level->HasHardcoreSection());
  level->SetActiveHardcoreSectionEntry(true);
  EXPECT_TRUE(entry->IsActiveSelf());
  // Showing the entry doesn't make a section active, as there is none to enter.
  EXPECT_FALSE(level->HasActiveHardcoreSection());
  // The level stands at the origin without rotation, so the world position equals the stored z of
  // 30.
  EXPECT_NEAR(level->GetHardcoreSectionLocation(engine::Space::World).position.z, 30, 1e-5f);
}

}  // namespace
}  // namespace game::testing
