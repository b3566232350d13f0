// Putting an interrupted campaign level back: only the window's current level resumes; its
// pickups and keys taken before stay taken, its spawnpoints come back activated in their order,
// and the ball waits, quiet, at the stored pose or the last spawnpoint, under the menu camera.
// Also the next level's difficulty from the lives left.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/economy/Economy.h"
#include "src/foundation/Layers.h"
#include "src/foundation/SharedData.h"
#include "src/level/Collectable.h"
#include "src/level/CollectableKey.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/level/SharedDataHooks.h"
#include "src/level/Spawnpoint.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Level 12, turned a quarter and moved away from the origin, alone in a window whose current
// entry it is; the hub from its template; the sound hooks recording what they are told.
class SharedDataResumeTest : public LevelScene {
 protected:
  // Each test starts from a ball in play in a moved level, so both the switch to a waiting ball
  // and the change from level to world frame have something to show.
  SharedDataResumeTest() {
    BallTemplates::Register();
    Json children = Json::array();
    children.push_back(Container("Coin 1", 101, 0, {0, 0.7f, 2}));
    children.push_back(Container("Coin 2", 102, 0, {0, 0.7f, 4}));
    children.push_back(Container("Coin 3", 103, 0, {0, 0.7f, 6}));
    children.push_back(Key("Key 0", 0, 201, {1, 1, 5}));
    Json spawnpoints = Json::array();
    // Spawnpoint n stands at z = 4n and lands at index n - 1 of the level's list, so number 3 is
    // index 2, at z = 12.
    for (int n = 1; n <= 5; ++n) {
      children.push_back(SpawnpointPart("Spawnpoint " + std::to_string(n), n, {0, 0, 4.0f * n}));
      spawnpoints.push_back(Ref("Spawnpoint " + std::to_string(n)));
    }
    WriteLevel("012_v01",
               {{"id", 12},
                {"pointStart", Pose({0, 0, 0})},
                {"pointFinish", Pose({0, 0, 24})},
                {"hasSpawnPointStart", true},
                {"spawnPointStart", Pose({0, 0.55f, 1})},
                {"collectableContainers", {Ref("Coin 1"), Ref("Coin 2"), Ref("Coin 3")}},
                {"collectableKeys", {Ref("Key 0")}},
                {"spawnpoints", spawnpoints}},
               children);
    level = LoadAndInit("012_v01", [](Level& prepared) {
      prepared.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
      prepared.PrepareActiveCollectableKey(0, 12);
    });
    // A fatal assertion returns from the function it stands in, which a constructor does not
    // allow, hence EXPECT here and below.
    EXPECT_TRUE(RunUntilLoaded(*level));
    // With this placing a pose left in the level's frame cannot pass for a world one. Spawnpoint 3
    // spawns at (0, 0.55, 12) in the level; the quarter turn makes that (12, 0.55, 0) and the move
    // (42, 2.55, -10).
    level->GetTransform()->SetPositionAndRotation(PLACE, TURN);

    manager = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    manager->Init(nullptr, nullptr);
    // The first emplace creates the empty window, the second fills its one entry. Index 0 and id
    // 12 below have to agree with that entry, as together they say which level is the current one.
    manager->currentLevels.emplace();
    manager->currentLevels->emplace_back(12, 12, true);
    manager->currentLevels->back().SetLevel(level);
    manager->currentLevelIndex = 0;
    manager->currentLevelID = 12;
    shared.levelManager = manager;

    const engine::GameObject* blueprint = engine::Resources::LoadTemplate(BallTemplates::GAME);
    EXPECT_NE(blueprint, nullptr);
    engine::GameObject* game = engine::Instantiate(blueprint);
    game->SetName("Game");
    hub = game->GetComponent<Gameplay>();
    hub->SetStandaloneMode(false);
    hub->Init();
    Step();
    // Active and interactable from the start, so finding both off after a resume shows that the
    // resume did it.
    hub->Activate();
    hub->SetInteractable(true);
    shared.gameplay = hub;

    // The hooks are shared by the whole process and these lambdas hold this fixture's address, so
    // the destructor has to empty them; otherwise a later call would write into vectors that are
    // gone.
    SharedDataHooks& hooks = SharedDataHooks::hooks();
    hooks.sphereSoundControllerSetPitchScale = [this](float scale) { pitch.push_back(scale); };
    hooks.soundControllerOnSphereStopMoving = [this](SoundController& sounds) {
      stopped.push_back(&sounds);
    };
  }
  ~SharedDataResumeTest() override { SharedDataHooks::hooks() = {}; }

  // Searches the live coins by their stored id, passing over entries whose coin no longer exists.
  // Ask for 101 to 103 alone: an unknown id records a failure and gives null, and the tests use
  // the result directly.
  Collectable* CoinWithId(int64_t id) const {
    for (const auto& [collider, coin] : level->currentCollectables) {
      if (coin && coin->uniqueID == id) return coin.Get();
    }
    ADD_FAILURE() << "no coin " << id;
    return nullptr;
  }

  Vector3 BallPosition() const { return hub->GetVantuTarget()->position; }
  // Turning and moving a pose in single precision leaves small errors, so poses match within a
  // thousandth of a unit instead of exactly.
  static void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_LT(engine::Vec3::Distance(actual, expected), 1e-3f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
  }

  static inline const Vector3 PLACE{30, 2, -10};
  static inline const engine::Quaternion TURN = engine::Quat::Euler({0, 90, 0});

  Level* level = nullptr;
  LevelManager* manager = nullptr;
  Gameplay* hub = nullptr;
  SharedData shared;
  std::vector<float> pitch;
  std::vector<SoundController*> stopped;
};

TEST_F(SharedDataResumeTest, AnotherLevelThanTheCurrentOneIsNotResumed) {
  // The window holds level 12, so 13 has to be refused before anything is touched: no current
  // level, coin 101 still there, spawnpoint 2 not activated and no sound hook called.
  shared.resumeLevelID = 13;
  shared.resumeCollectables = {101};
  shared.resumeActivatedSpawnpoints = {2};
  EXPECT_FALSE(shared.TryResumeGame());
  EXPECT_FALSE(shared.currentLevel);
  EXPECT_FALSE(CoinWithId(101)->isCollected());
  EXPECT_FALSE(level->spawnpoints[1]->isActivated());
  EXPECT_EQ(shared.resumeSpawnpointNumber, 0);
  EXPECT_TRUE(hub->isActivated) << "the ball is left alone";
  EXPECT_TRUE(pitch.empty());

  // Here the id would fit, but without a level manager there is no window to look in, and the
  // answer is again false.
  SharedData noWindow;
  noWindow.resumeLevelID = 12;
  EXPECT_FALSE(noWindow.TryResumeGame());
}

TEST_F(SharedDataResumeTest, TheLevelComesBackAsLeftAndTheBallWaitsAtTheLastSpawnpoint) {
  int soundsStandIn = 0;  // never touched: only its address is handed on
  shared.soundController = reinterpret_cast<SoundController*>(&soundsStandIn);
  shared.resumeLevelID = 12;
  // No coin carries 999; an id the level does not know must be passed over without spoiling the
  // resume.
  shared.resumeCollectables = {101, 103, 999};
  shared.resumeKeys = {201};
  // The list is in order of activation. Its last entry, 3, is neither the highest number nor the
  // highest position, so the resume point cannot come from a maximum.
  shared.resumeActivatedSpawnpoints = {2, 5, 3};
  ASSERT_TRUE(shared.TryResumeGame());

  EXPECT_EQ(shared.currentLevel.Get(), level);
  EXPECT_TRUE(CoinWithId(101)->isCollected());
  EXPECT_FALSE(CoinWithId(102)->isCollected());
  EXPECT_TRUE(CoinWithId(103)->isCollected());
  EXPECT_TRUE(level->collectableKeys[0]->isCollected);
  const bool activated[] = {false, true, true, false, true};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(level->spawnpoints[i]->isActivated(), activated[i]) << "spawnpoint " << i + 1;
  }
  EXPECT_EQ(shared.resumeSpawnpointNumber, 3) << "the last of the list, not the highest";

  EXPECT_EQ(pitch, (std::vector<float>{1}));
  EXPECT_EQ(stopped, (std::vector<SoundController*>{shared.soundController}));
  EXPECT_FALSE(hub->isActivated);
  EXPECT_FALSE(hub->physicalSphere->isInteractable());
  EXPECT_EQ(hub->cameraOperator->currentMode, CameraOperator::Mode::menu);
  // The poses are read two steps after the resume, so the ball must also have stayed at its spawn
  // pose meanwhile.
  Step(2);
  const OrientedPoint third = level->GetSpawnpointByNumber(3, engine::Space::World);
  ExpectNear(hub->GetSpawnPoint().position, third.position, "spawn pose");
  ExpectNear(third.position, PLACE + TURN * Vector3(0, 0.55f, 12), "in the world");
  ExpectNear(BallPosition(), third.position, "ball");
}

TEST_F(SharedDataResumeTest, AStoredPoseIsInTheLevelsFrameAndOtherwiseTheStartIsTheFallback) {
  shared.resumeLevelID = 12;
  // A stored pose wins over the activated spawnpoint 4, which lies at z = 16. In the level's frame
  // it is (1, 0.6, 7); turned it becomes (7, 0.6, -1), and in the world (37, 2.6, -11).
  shared.resumeSpawnpoint = OrientedPoint({1, 0.6f, 7}, engine::Quat::IDENTITY);
  shared.resumeActivatedSpawnpoints = {4};
  ASSERT_TRUE(shared.TryResumeGame());
  ExpectNear(hub->GetSpawnPoint().position, PLACE + TURN * Vector3(1, 0.6f, 7), "stored pose");

  const OrientedPoint start = level->GetStartSpawnPoint(engine::Space::World);
  // Number 0 names no spawnpoint and 100 is beyond the five there are; both end at the start pose.
  // The list is cleared each time because its last entry would otherwise supply the number.
  for (int number : {0, 100}) {
    shared.resumeSpawnpoint = OrientedPoint::none();
    shared.resumeActivatedSpawnpoints.clear();
    shared.resumeSpawnpointNumber = number;
    ASSERT_TRUE(shared.TryResumeGame()) << number;
    ExpectNear(hub->GetSpawnPoint().position, start.position, "start spawn pose");
  }
  ExpectNear(start.position, PLACE + TURN * Vector3(0, 0.55f, 1), "start in the world");
}

// Three or more spawnpoints: difficulty 0 offers the first and the last, 1 only the last, 2
// neither.
TEST_F(SharedDataResumeTest, TheNextLevelsDifficultyFollowsTheLivesLeftFromLevelThirtyOn) {
  // At level 30 five lives give difficulty 2, four give 1 and three give 0. Level 29 keeps both
  // spawnpoints even with five lives, and so does level 45 with six.
  const struct {
    int levelID;
    int lives;
    bool first, last;
  } cases[] = {
      {29, 5, true, true}, {30, 5, false, false}, {30, 4, false, true},
      {30, 3, true, true}, {31, 0, true, true},   {45, 6, true, true},
  };
  for (const auto& c : cases) {
    // The window's entry keeps its id 12, so the level number that decides is the one on the
    // loaded level. Going from (30, 5) to (30, 3) also shows that spawnpoints switched off earlier
    // are switched on again.
    level->id = c.levelID;
    shared.SetupCurrentLevelDifficulty(c.lives);
    EXPECT_EQ(level->spawnpoints.front()->GetGameObject()->IsActiveSelf(), c.first)
        << c.levelID << " with " << c.lives;
    EXPECT_EQ(level->spawnpoints.back()->GetGameObject()->IsActiveSelf(), c.last)
        << c.levelID << " with " << c.lives;
  }
  // Without a count the economy's lives decide.
  std::filesystem::copy(std::filesystem::path(VANTU_CONTENT_DIR) / "Settings",
                        folder.Path() / "Settings", std::filesystem::copy_options::recursive);
  ASSERT_TRUE(engine::Prefs::Open(folder.Path() / "prefs.db"));
  Economy economy;
  economy.Init();
  shared.economy = &economy;
  level->id = 30;
  for (const auto& [lives, last] : {std::pair{5, false}, {4, true}}) {
    economy.SetLives(lives);
    // A count of -1 means none was given. Five lives in the economy then hide both spawnpoints and
    // four bring back the last.
    shared.SetupCurrentLevelDifficulty(-1);
    EXPECT_FALSE(level->spawnpoints.front()->GetGameObject()->IsActiveSelf()) << lives;
    EXPECT_EQ(level->spawnpoints.back()->GetGameObject()->IsActiveSelf(), last) << lives;
  }
  // The economy is local to this test while the shared context lives on in the fixture, so the
  // pointer is cleared before the economy goes.
  shared.economy = nullptr;
  engine::Prefs::Close();

  // Without a window the call changes nothing here and leaves a warning in the log.
  SharedData noWindow;
  noWindow.SetupCurrentLevelDifficulty(5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no current level"));
}

}  // namespace
}  // namespace game::testing
