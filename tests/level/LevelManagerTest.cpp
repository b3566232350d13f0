// The level chain over the campaign fixtures (tests/fixtures/LevelPrefabs, copied into the
// test's content): the window's arithmetic in both variants, the choice of object, loads and
// slides with their unloads, placement and gates, pipes, portals, the hardcore detour, the
// completion callback, reset and start, and the bad content a load must survive.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiCoreComponents.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/UserInventory.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/CompositeLevel.h"
#include "src/level/EnvironmentPortal.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/FinishGate.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/level/Pipe.h"
#include "src/level/SubLevel.h"
#include "src/services/HalvaneController.h"
#include "tests/level/WorldScene.h"
#include "tests/services/ServicesFixture.h"

namespace game {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in namespace game
// beside LevelManager; moved into the anonymous namespace below, it would no longer be picked up
// and a failed comparison would dump raw bytes. The bonus choice of level 12 prints as "bonus
// bonus_3_v1 sections of -1", and a baked one has an empty prefix: "baked _19_v1 sections of -1".
void PrintTo(const LevelManager::LevelChoice& choice, std::ostream* out) {
  // Indexed by the enum's numeric value, so the order has to follow Kind: a kind added or moved
  // there needs its name added or moved here, or the read takes the wrong name or runs past the
  // array.
  static constexpr const char* KINDS[] = {"baked", "bonus", "sections"};
  *out << KINDS[static_cast<int>(choice.kind)] << " " << choice.prefix << "_" << choice.id << "_v"
       << choice.version << " sections of " << choice.sectionsLevelID
       << (choice.oldLevels ? " (old table)" : "");
}

namespace testing {
namespace {

using Choice = LevelManager::LevelChoice;
using Kind = LevelManager::LevelChoice::Kind;

const std::filesystem::path FIXTURES = std::filesystem::path(VANTU_SOURCE_DIR) / "tests/fixtures";

// The world with the campaign fixtures, a started economy over a fresh store, the publisher and
// performance-tuning stand-ins, the publisher's controller, and a manager after Init.
class LevelManagerTest : public WorldScene {
 protected:
  // The steps build on each other: files before the cache is cleared, the data folder before the
  // preferences open in it, the services before the economy starts, the economy before the manager
  // receives its address. GoogleTest's fatal assertions cannot be used in a constructor, so a
  // store that fails to open is recorded as a failure and the set-up still goes on.
  LevelManagerTest() {
    // The whole content (the gates' sounds, the inventory's defaults, the portals' interface),
    // then the fixtures.
    const auto merge = std::filesystem::copy_options::recursive |
                       std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(VANTU_CONTENT_DIR, folder.Path(), merge);
    // With overwrite_existing the later copy wins, so a fixture replaces a content template of the
    // same name. Swapping the two copies would put the content's own levels under tests that count
    // on the fixtures' poses, coins and sections.
    std::filesystem::copy(FIXTURES / "LevelPrefabs", folder.Path() / "LevelPrefabs", merge);
    // The cache is static and may hold what was loaded before these copies; cleared here, the next
    // load reads the files just put in place.
    engine::Resources::ClearCache();
    engine::UiCoreComponents::Register();
    std::filesystem::create_directories(folder.Path() / "data");
    engine::DataFolder::Set(folder.Path() / "data");
    EXPECT_TRUE(engine::Prefs::Open(folder.Path() / "data" / "prefs.db"));
    auto& services = engine.GetOrAddSystem<engine::PlatformServices>();
    auto publisherOwned = std::make_unique<FakePublisher>();
    auto tuningOwned = std::make_unique<FakePerformanceTuning>();
    publisher = publisherOwned.get();
    tuning = tuningOwned.get();
    services.SetPublisher(std::move(publisherOwned));
    services.SetPerformanceTuning(std::move(tuningOwned));
    economy.Init();
    engine::GameObject::Create("Halvane")->AddComponent<HalvaneController>();
    manager = ResourceHandler::LoadLevelManager();
    manager->Init(nullptr, &economy);
  }

  // Prefs and DataFolder are static, so this test's store would otherwise stay open for the next
  // one. A derived destructor runs ahead of its base's, which means the store is closed before
  // WorldScene starts to tear down.
  ~LevelManagerTest() override {
    engine::Prefs::Close();
    engine::DataFolder::Reset();
  }

  // Works on the test's own copy, so the fixtures in the source tree stay whole. remove_all takes
  // a directory with its contents and does not complain about a name that isn't there. The cache
  // has to go as well, or a template already read could still be served. Call it before the load
  // that should miss the template.
  void RemoveTemplate(const std::string& name) {
    std::filesystem::remove_all(folder.Path() / "LevelPrefabs" / name);
    engine::Resources::ClearCache();
  }

  // LoadLevels around id; the frames until its callback (at most 30), -1 when it never came,
  // and a failure when it came twice.
  int Load(int id, bool hardcore = false) {
    // The window is built around the current id, so it is set before either variant is started.
    manager->SetCurrentLevelID(id);
    int calls = 0;
    auto done = [&calls] { ++calls; };
    hardcore ? manager->LoadLevelsHardcore(done) : manager->LoadLevels(done);
    int frames = 0;
    // A callback that comes inside LoadLevels leaves this loop unentered and the result at 0; one
    // that needs later frames gives 1 or more. That is why tests that build new levels ask for at
    // least 1, while a repeated load is content with 0. The limit of 30 turns a load that hangs
    // into a failure instead of an endless loop.
    while (calls == 0 && frames < 30) {
      Step();
      ++frames;
    }
    // Three frames beyond the first callback give a second one the chance to show itself. They are
    // not part of the returned count, and a doubled callback returns -1 besides failing the check
    // below.
    Step(3);
    EXPECT_LE(calls, 1) << "the callback of one load came " << calls << " times";
    return calls == 1 ? frames : -1;
  }

  // Looks an entry up by level number, not by its place in the window. The reference points into
  // the manager's own list, so fetch it again after a load or an unload. An unknown id is a
  // non-fatal failure and falls back to the first entry just to have something to return, which
  // needs a window that isn't empty.
  const LevelManager::LoadedLevel& EntryOf(int levelID) const {
    for (const auto& entry : *manager->currentLevels) {
      if (entry.levelID == levelID) return entry;
    }
    ADD_FAILURE() << "no entry for level " << levelID;
    return manager->currentLevels->front();
  }

  // Keeps the scene's root order, so comparing the result also checks the order in which levels,
  // portals and gates stand among the roots. The trailing space in the prefixes matters: other
  // roots of the world are left out, and so is a name such as "Composite Level".
  std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const engine::GameObject* root : engine.GetLiveScene().GetRootObjects()) {
      const std::string& name = root->GetName();
      if (name.starts_with("Level ") || name.starts_with("Gate Level ") ||
          name.starts_with("EnvironmentPortal Level ")) {
        names.push_back(name);
      }
    }
    return names;
  }

  // Compares by distance, not by component, with a tolerance of 0.001. It serves for headings too:
  // between two unit vectors that distance is close to the angle in radians, so about 0.06 degrees
  // passes. The check is non-fatal, and the comparisons after it still run.
  static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                         const std::string& what) {
    EXPECT_LT(engine::Vec3::Distance(actual, expected), 1e-3f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of ("
        << expected.x << ", " << expected.y << ", " << expected.z << ")";
  }

  // A point this far along the pose's forward direction.
  static engine::Vector3 Ahead(const OrientedPoint& pose, float metres) {
    // The offset is turned by the pose before it is added, so it follows a level that ends turned.
    // From (0, 0, 20) without rotation, 9 gives (0, 0, 29); a negative distance lies behind the
    // pose.
    return pose.position + pose.rotation * engine::Vector3(0, 0, metres);
  }

  Economy economy;
  FakePublisher* publisher = nullptr;
  FakePerformanceTuning* tuning = nullptr;
  LevelManager* manager = nullptr;
};

// Works on the entries alone and loads no object. In the table the window reaches three levels
// ahead for 1 and 2 and two ahead from 3 on, in both variants. They part at level 5, where
// hardcore keeps one more level behind: 2 to 7 against 3 to 7. The index is the current level's
// place in the window, so 5 stands at 2 in one and at 3 in the other.
TEST_F(LevelManagerTest, WindowsAroundLevelsOneToEightInBothVariants) {
  struct Case {
    int id;
    bool hardcore;
    const char* window;
    int index;
  };
  for (const Case& c : {Case{1, false, "1, 2, 3, 4", 0}, Case{2, false, "1, 2, 3, 4, 5", 1},
                        Case{3, false, "1, 2, 3, 4, 5", 2}, Case{4, false, "1, 2, 3, 4, 5, 6", 3},
                        Case{5, false, "3, 4, 5, 6, 7", 2}, Case{6, false, "5, 6, 7, 8", 1},
                        Case{7, false, "6, 7, 8, 9", 1}, Case{8, false, "7, 8, 9, 10", 1},
                        Case{1, true, "1, 2, 3, 4", 0}, Case{2, true, "1, 2, 3, 4, 5", 1},
                        Case{3, true, "1, 2, 3, 4, 5", 2}, Case{4, true, "1, 2, 3, 4, 5, 6", 3},
                        Case{5, true, "2, 3, 4, 5, 6, 7", 3}, Case{6, true, "4, 5, 6, 7, 8", 2},
                        Case{7, true, "5, 6, 7, 8, 9", 2}, Case{8, true, "6, 7, 8, 9, 10", 2}}) {
    SCOPED_TRACE(std::to_string(c.id) + (c.hardcore ? " hardcore" : ""));
    // A second prepare slides the existing window instead of building a new one, so it is emptied
    // first; otherwise the levels of the previous case would stay in the list as inactive entries.
    manager->UnloadAllLevels();
    manager->SetCurrentLevelID(c.id);
    c.hardcore ? manager->PrepareCurrentLevelsHardcore() : manager->PrepareCurrentLevels();
    EXPECT_EQ(manager->CurrentLevelsToString(), c.window);
    EXPECT_EQ(manager->currentLevelIndex, c.index);
    for (const auto& entry : *manager->currentLevels) EXPECT_TRUE(entry.active);
  }
}

// Preparing does not remove anything: level 6 on its own would get 5 to 8, but coming from 5 the
// list still holds 3 and 4, now inactive, with 8 appended. Those inactive entries are what a load
// later takes out of the window.
TEST_F(LevelManagerTest, SlidingMarksTheLevelsBehindInactiveAndAppendsAhead) {
  manager->SetCurrentLevelID(5);
  manager->PrepareCurrentLevels();
  manager->AdvanceCurrentLevel();
  EXPECT_EQ(manager->currentLevelID, 6);
  manager->PrepareCurrentLevels();
  std::string inactive;
  for (const auto& entry : *manager->currentLevels) {
    if (!entry.active) inactive += std::to_string(entry.levelID) + " ";
  }
  EXPECT_EQ(inactive, "3 4 ");
  EXPECT_EQ(manager->CurrentLevelsToString(), "3, 4, 5, 6, 7, 8");
  // Past the authored levels the content cycles, and the entries say which level they play.
  manager->UnloadAllLevels();
  manager->SetCurrentLevelID(90);
  manager->PrepareCurrentLevels();
  EXPECT_EQ(manager->currentLevelActualID(), EconomySettings::GetActualLevelID(90));
}

// The rows pin down the order of the rules. A multiple of four is a bonus level under each setting
// tried; its object is the level divided by 4 up to 7, after which the rows fit a repeat of 2 to
// 7: 32 gives 8 and plays 2, 52 gives 13 and plays 7, 56 gives 14 and plays 2. Then comes the
// setting: 21 is baked under 0 and 1 and made of sections under 2, while 19 stays baked under 2
// and 3. Under 3 the old table ends at 50.
TEST_F(LevelManagerTest, TheObjectOfALevelFollowsTheFirstRuleThatApplies) {
  struct Case {
    int levelID;
    int generator;
    Choice expected;
  };
  // The helpers fill in the fields a kind does not use: baked and bonus choices carry -1 as their
  // sections level, and a sections choice carries -1 as its object id. The comparison covers the
  // whole struct, so these fillers have to match too.
  const auto baked = [](int id) { return Choice{Kind::Baked, id, 1, "", -1, false}; };
  const auto bonus = [](int id) { return Choice{Kind::Bonus, id, 1, "bonus", -1, false}; };
  const auto sections = [](int level, bool old) {
    return Choice{Kind::Sections, -1, 1, "", level, old};
  };
  for (const Case& c : {
           Case{12, 0, bonus(3)},
           Case{12, 2, bonus(3)},
           Case{12, 3, bonus(3)},
           Case{28, 0, bonus(7)},
           Case{32, 0, bonus(2)},
           Case{52, 3, bonus(7)},
           Case{56, 2, bonus(2)},
           Case{4, 0, bonus(1)},
           Case{20, 3, bonus(5)},
           Case{19, 3, baked(19)},
           Case{21, 0, baked(21)},
           Case{21, 1, baked(21)},
           Case{45, 3, sections(45, true)},
           Case{50, 3, sections(50, true)},
           Case{51, 3, sections(51, false)},
           Case{21, 2, sections(21, true)},
           Case{19, 2, baked(19)},
       }) {
    SCOPED_TRACE("level " + std::to_string(c.levelID) + " generator " +
                 std::to_string(c.generator));
    const int actual = EconomySettings::GetActualLevelID(c.levelID);
    EXPECT_EQ(LevelManager::ChooseLevelObject(c.levelID, actual, c.generator), c.expected);
  }
  // The old levels' table is read by the content level under setting 2 and by the level number
  // under 3: past the authored levels they differ.
  const int actual = EconomySettings::GetActualLevelID(89);
  // If level 89 played its own content, both lookups below would give 89 and the difference
  // between the settings would go untested.
  ASSERT_NE(actual, 89);
  EXPECT_EQ(LevelManager::ChooseLevelObject(89, actual, 2).sectionsLevelID, actual);
  EXPECT_EQ(LevelManager::ChooseLevelObject(89, actual, 3).sectionsLevelID, 89);
}

// The distances fit together: the finish gate stands 0.5 past a finish and the next level starts 9
// past it, so that gate is 8.5 before the next start, just as the start gate is 8.5 before level
// 1. Changing one of the three numbers means changing another.
TEST_F(LevelManagerTest, StartingAtLevelOneLaysOutFourLevelsBehindAClosedStartGate) {
  ASSERT_GE(Load(1), 1) << "levels initialise in later frames";
  EXPECT_EQ(manager->CurrentLevelsToString(), "1, 2, 3, 4");
  EXPECT_EQ(manager->LoadedLevelsCount(), 4);
  Level* first = manager->currentLevel();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetGameObject()->GetName(), "Level 1");
  EXPECT_EQ(first->id, 1);
  EXPECT_EQ(first->version, 1);
  ExpectNear(first->GetPointStart(engine::Space::World).position, {0, 0, 0}, "level 1's start");

  // Level 1 has no level before it whose finish gate could serve as its entrance, so it holds a
  // gate of its own. For a later level the previous entry's finish gate is the entrance, which is
  // why previousGate returns the start gate here and level 4's finish gate when the current level
  // is 5.
  FinishGate* start = EntryOf(1).startGate.Get();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(manager->previousGate(), start);
  EXPECT_EQ(start->openedValue, 0) << "closed before the first level";
  ExpectNear(start->GetTransform()->GetPosition(),
             Ahead(first->GetPointStart(engine::Space::World), -8.5f), "the start gate");

  for (int id = 1; id <= 4; ++id) {
    SCOPED_TRACE("level " + std::to_string(id));
    const auto& entry = EntryOf(id);
    ASSERT_TRUE(entry.level);
    const OrientedPoint finish = entry.level->GetPointFinish(engine::Space::World);
    ASSERT_TRUE(entry.finishGate);
    EXPECT_EQ(entry.finishGate->GetGameObject()->GetName(), "Gate Level " + std::to_string(id));
    EXPECT_EQ(entry.finishGate->openedValue, 1);
    EXPECT_TRUE(entry.finishGate->GetGameObject()->IsActiveSelf());
    ExpectNear(entry.finishGate->GetTransform()->GetPosition(), Ahead(finish, 0.5f),
               "the finish gate");
    ExpectNear(entry.finishGate->GetTransform()->GetRotation() * engine::Vector3(0, 0, 1),
               finish.rotation * engine::Vector3(0, 0, 1), "the finish gate's heading");
    EXPECT_EQ(entry.startGate.Get() != nullptr, id == 1) << "only level 1 has a start gate";
    if (id < 4) {
      const Level* next = EntryOf(id + 1).level.Get();
      ASSERT_NE(next, nullptr);
      ExpectNear(next->GetPointStart(engine::Space::World).position, Ahead(finish, 9),
                 "the next level's start");
    }
  }
  // Level 3 of the fixtures ends turned: the chain really winds.
  const OrientedPoint threeEnd = EntryOf(3).level->GetPointFinish(engine::Space::World);
  // An x of 0.1 in a unit heading is a turn of at least 5.7 degrees away from z. In a straight
  // chain, offsets along the world's z would pass the same checks as offsets along the finish
  // pose.
  EXPECT_GT(std::abs((threeEnd.rotation * engine::Vector3(0, 0, 1)).x), 0.1f);
  // Nine roots: four levels and five gates. "Gate Level 1" appears twice because level 1's start
  // gate and its finish gate bear the same name; the first stands before the level, the second
  // after it.
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Gate Level 1", "Level 1", "Gate Level 1",
                                                   "Level 2", "Gate Level 2", "Level 3",
                                                   "Gate Level 3", "Level 4", "Gate Level 4"}));
  // Level 4 is played by the bonus object bonus_001_v01, numbered as the chain numbers it.
  const Level* bonus = EntryOf(4).level.Get();
  EXPECT_EQ(bonus->id, 4);
  EXPECT_EQ(bonus->version, 1);
  EXPECT_EQ(bonus->prefix, "");
  EXPECT_EQ(bonus->currentCollectables.Size(), 8u) << "the bonus object's eight coins";
  // The gate into level 4 wears a bonus level's floor.
  EXPECT_TRUE(EntryOf(3).finishGate->terrainIsBonus);
  EXPECT_FALSE(EntryOf(2).finishGate->terrainIsBonus);
}

TEST_F(LevelManagerTest, AdvancingFromFiveToSixUnloadsThreeAndFourAndLoadsEightOnly) {
  ASSERT_GE(Load(5), 1);
  EXPECT_EQ(manager->CurrentLevelsToString(), "3, 4, 5, 6, 7");
  EXPECT_EQ(manager->previousGate(), EntryOf(4).finishGate.Get());
  std::map<int, Level*> before;
  for (const auto& entry : *manager->currentLevels) before[entry.levelID] = entry.level.Get();
  const engine::Vector3 sixStart = before[6]->GetPointStart(engine::Space::World).position;
  // A Ref reads as false once its object is destroyed, which is how the unload is seen below. The
  // raw pointers in the map serve for comparing identity; the one for level 3 must not be followed
  // after the second load.
  const engine::Ref<Level> three = before[3];

  // Advancing moves the index and the id but leaves the list alone, so 6 is at index 3 of "3, 4,
  // 5, 6, 7". The load then drops 3 and 4, and the same level moves to index 1.
  manager->AdvanceCurrentLevel();
  EXPECT_EQ(manager->currentLevelID, 6);
  EXPECT_EQ(manager->currentLevelIndex, 3);
  ASSERT_GE(Load(6), 1);
  EXPECT_EQ(manager->CurrentLevelsToString(), "5, 6, 7, 8");
  EXPECT_EQ(manager->currentLevelIndex, 1);
  EXPECT_FALSE(three) << "a level that left the window is destroyed";
  for (int id : {5, 6, 7}) EXPECT_EQ(EntryOf(id).level.Get(), before[id]) << "level " << id;
  ExpectNear(EntryOf(6).level->GetPointStart(engine::Space::World).position, sixStart,
             "a kept level stays in place");
  ExpectNear(EntryOf(8).level->GetPointStart(engine::Space::World).position,
             Ahead(EntryOf(7).level->GetPointFinish(engine::Space::World), 9), "level 8");
  int used = 0;
  for (bool inUse : ResourceHandler::finishGatesUsed()) used += inUse ? 1 : 0;
  // The window 3 to 7 took five gates. Two come back with levels 3 and 4 and one goes out again
  // for level 8: 5 - 2 + 1 = 4 in use, with the pool still at five because no sixth had to be
  // made.
  EXPECT_EQ(used, 4) << "the gates of 3 and 4 went back to the pool";
  EXPECT_EQ(ResourceHandler::finishGates().size(), 5u) << "and came back out for level 8";
}

TEST_F(LevelManagerTest, ALoadWithEveryLevelPresentCallsBackBeforeItReturns) {
  ASSERT_GE(Load(6), 1);
  int calls = 0;
  // With nothing left to wait for, the callback runs inside this call. Code that starts a load
  // must therefore have in place whatever its callback touches before it calls LoadLevels.
  manager->LoadLevels([&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
  Step(5);
  EXPECT_EQ(calls, 1) << "exactly once";
  EXPECT_EQ(manager->OnLevelsLoaded, nullptr) << "cleared once called";
}

TEST_F(LevelManagerTest, PipesJoinTheEarlyLevelsAndShowOnlyOnTheGateIntoTheCurrentOne) {
  ASSERT_GE(Load(2), 1);
  // Asks whether a pipe object is switched on itself, which differs from the gate's isPipesActive:
  // that flag is true for gates 1 to 4, yet the pipes are shown on gate 1 alone. Empty slots in
  // the list are skipped, and one active pipe is enough.
  auto pipesShown = [](const FinishGate& gate) {
    for (const auto& pipe : gate.pipes) {
      if (pipe && pipe->GetGameObject()->IsActiveSelf()) return true;
    }
    return false;
  };
  for (int id = 1; id <= 4; ++id) {
    SCOPED_TRACE("gate of level " + std::to_string(id));
    const FinishGate& gate = *EntryOf(id).finishGate;
    EXPECT_TRUE(gate.isPipesActive);
    ASSERT_FALSE(gate.pipes.empty());
    EXPECT_EQ(gate.pipes.front()->level.Get(), EntryOf(id + 1).level.Get())
        << "bound to the level it leads to";
    EXPECT_EQ(pipesShown(gate), id == 1) << "level 2 is the current one";
  }
  EXPECT_FALSE(EntryOf(5).finishGate->isPipesActive) << "no next level in the window";
  EXPECT_TRUE(EntryOf(1).startGate->isPipesActive);
  EXPECT_EQ(EntryOf(1).startGate->pipes.front()->level.Get(), EntryOf(1).level.Get());

  manager->UnloadAllLevels();
  // The window starts at 20, so its first gate leads into 21: pipes are gone for the entrances of
  // 21 to 24.
  ASSERT_GE(Load(21), 1);
  EXPECT_EQ(manager->CurrentLevelsToString(), "20, 21, 22, 23");
  for (int id : {20, 21, 22, 23}) {
    EXPECT_FALSE(EntryOf(id).finishGate->isPipesActive) << "no pipes into level " << id + 1;
  }
}

TEST_F(LevelManagerTest, PortalLevelsGetTheirPortalAtTheirPlaceOrAheadOfTheStartGate) {
  ASSERT_GE(Load(9), 1);
  EXPECT_EQ(manager->CurrentLevelsToString(), "8, 9, 10, 11");
  const auto& nine = EntryOf(9);
  ASSERT_TRUE(nine.environmentPortal);
  EXPECT_EQ(nine.environmentPortal->GetGameObject()->GetName(), "EnvironmentPortal Level 9");
  ASSERT_TRUE(nine.level->hasPortalLocation);
  ExpectNear(nine.environmentPortal->GetTransform()->GetPosition(),
             nine.level->TransformOrientedPoint(nine.level->portalLocation).position,
             "at the level's portal place");
  for (int id : {8, 10, 11}) EXPECT_FALSE(EntryOf(id).environmentPortal) << "level " << id;
  EXPECT_EQ(RootNames(),
            (std::vector<std::string>{"Level 8", "Gate Level 8", "Level 9",
                                      "EnvironmentPortal Level 9", "Gate Level 9", "Level 10",
                                      "Gate Level 10", "Level 11", "Gate Level 11"}));

  manager->UnloadAllLevels();
  ASSERT_GE(Load(17), 1);
  const auto& seventeen = EntryOf(17);
  ASSERT_TRUE(seventeen.environmentPortal);
  ASSERT_FALSE(seventeen.level->hasPortalLocation);
  // Level 17 has no start gate object, since 16 lies before it; the place is computed from the
  // level itself and serves as the reference point for the portal.
  const OrientedPoint gate = LevelManager::CalculateStartGateLocation(*seventeen.level);
  ExpectNear(seventeen.environmentPortal->GetTransform()->GetPosition(), Ahead(gate, 30),
             "30 m past the start gate's place");

  // Passed portals close; the others open between the world on now and the level's group's.
  economy.Debug_GetUserInvetory().lastUnlockedLevel = 18;
  EnvironmentSetter::instance()->SetUpEnvironment(1);
  // Activation reads the last unlocked level at the moment of the call. With 18 unlocked, level 17
  // counts as passed and its portal closes; set back to 17, the same call opens it again. World 1,
  // set up just before, is what the open portal reports as its first side.
  manager->ActivateEnvironmentPortals(17);
  EXPECT_FALSE(seventeen.environmentPortal->isActive);
  economy.Debug_GetUserInvetory().lastUnlockedLevel = 17;
  manager->ActivateEnvironmentPortals(17);
  EXPECT_TRUE(seventeen.environmentPortal->isActive);
  EXPECT_EQ(seventeen.environmentPortal->environmentID0, 1);
  EXPECT_EQ(seventeen.environmentPortal->environmentID1, LevelManager::EnvironmentForLevel(17));

  manager->SetEnvironmentPortalsShowOffMode(true);
  EXPECT_TRUE(seventeen.environmentPortal->showOffMode);
  manager->SetXmassActive(true);
  for (const auto& entry : *manager->currentLevels) {
    ASSERT_TRUE(entry.finishGate->gateChristmassLightsParent);
    EXPECT_TRUE(entry.finishGate->gateChristmassLightsParent->IsActiveSelf())
        << "the lights of level " << entry.levelID << "'s gate";
  }
}

// The rows fit the index (level - 2) / 8 + 1, wrapped into the ten entries. Level 10 gives 8 / 8 +
// 1 = 2, world 3; level 74 gives 10, wrapped to 0, world 1; level -14 gives -1, wrapped to 9,
// world 10. Truncation shows at level 1: -1 / 8 is 0, so the index is 1 and the world 2, where
// rounding down would give world 1.
TEST_F(LevelManagerTest, TheWorldOfALevelsGroupTruncatesTowardZero) {
  // environments = {1, 2, 3, 4, 8, 7, 9, 5, 6, 10}
  for (const auto& [level, world] : std::vector<std::pair<int, int>>{{1, 2},
                                                                     {2, 2},
                                                                     {9, 2},
                                                                     {10, 3},
                                                                     {17, 3},
                                                                     {18, 4},
                                                                     {74, 1},
                                                                     {82, 2},
                                                                     {-5, 2},
                                                                     {-7, 1},
                                                                     {-14, 10}}) {
    EXPECT_EQ(LevelManager::EnvironmentForLevel(level), world) << "level " << level;
  }
}

TEST_F(LevelManagerTest, GatesIntoAndOutOfAWorldLevelBecomePortals) {
  // Levels 5 and 6 belong to world 3, 7 to none.
  ASSERT_GE(Load(6), 1);
  // A gate between two levels of the same world is a portal too, not just one where the world
  // changes.
  EXPECT_TRUE(EntryOf(5).finishGate->isActivePortal) << "into world 3 and back";
  EXPECT_TRUE(EntryOf(6).finishGate->isActivePortal) << "out of world 3";
  EXPECT_FALSE(EntryOf(7).finishGate->isActivePortal);
}

TEST_F(LevelManagerTest, AHardcoreDetourIsTheSameForTheSameLevelAndLeavesTheGlobalSequence) {
  // The detour is drawn inside LoadLevels; the pickups draw their own in later frames.
  engine::Random::InitState(4321);
  const engine::RandomState before = engine::Random::GetState();
  bool loaded = false;
  manager->SetCurrentLevelID(71);
  manager->LoadLevels([&loaded] { loaded = true; });
  // Compared before a frame runs, which is why this test starts the load by hand: Load steps
  // frames itself, and the pickups' draws would have moved the sequence by the time it returned.
  EXPECT_EQ(engine::Random::GetState(), before);
  for (int i = 0; i < 30 && !loaded; ++i) Step();
  ASSERT_TRUE(loaded);
  Level* parent = EntryOf(71).level.Get();
  ASSERT_NE(parent, nullptr);
  ASSERT_EQ(parent->hardcoreSectionLevels.size(), 2u);
  EXPECT_TRUE(parent->hardcoreSectionEntryActive);
  const SubLevel* start = parent->hardcoreSectionLevels[0].Get();
  const SubLevel* piece = parent->hardcoreSectionLevels[1].Get();
  ASSERT_TRUE(start && piece);
  EXPECT_EQ(start->GetGameObject()->GetName(), "Level 71 : hardstart_001_v04");
  EXPECT_TRUE(piece->GetGameObject()->GetName().starts_with("Level 71 : hardlevel_00"));
  EXPECT_EQ(start->level.Get(), parent) << "bound to the parent";
  EXPECT_TRUE(start->subLevel && start->subLevel->initialized);
  // The pieces are joined without the 9 m gap that separates whole levels: the start piece begins
  // at the parent's section location and the drawn piece exactly at the start piece's finish.
  ExpectNear(start->subLevel->GetPointStart(engine::Space::World).position,
             parent->GetHardcoreSectionLocation(engine::Space::World).position,
             "the detour hangs at the parent's place");
  ExpectNear(piece->subLevel->GetPointStart(engine::Space::World).position,
             start->subLevel->GetPointFinish(engine::Space::World).position,
             "the piece goes on the start piece's finish");
  EXPECT_FALSE(EntryOf(70).level->hardcoreSectionEntryActive) << "70 has no detour";
  // A copy of the name, because the piece itself goes away with the unload that follows.
  const std::string drawn = piece->GetGameObject()->GetName();

  // Drawn from a generator seeded by the level: another sequence gives the same piece.
  manager->UnloadAllLevels();
  Step(2);
  engine::Random::InitState(99);
  ASSERT_GE(Load(71), 1);
  const Level* again = EntryOf(71).level.Get();
  ASSERT_EQ(again->hardcoreSectionLevels.size(), 2u);
  EXPECT_EQ(again->hardcoreSectionLevels[1]->GetGameObject()->GetName(), drawn);
}

TEST_F(LevelManagerTest, ADetourMissingAPieceIsDroppedAndNotAwaited) {
  // The piece is drawn, so all nine candidates go and whichever number comes up is absent. The
  // start piece's template stays, and the search for "hardstart" below shows that a half-built
  // detour takes its loaded piece down with it.
  for (int n = 1; n <= 9; ++n) RemoveTemplate("hardlevel_00" + std::to_string(n) + "_v01");
  ASSERT_GE(Load(71), 1) << "the load completes without the dropped piece";
  Level* parent = EntryOf(71).level.Get();
  EXPECT_TRUE(parent->hardcoreSectionLevels.empty());
  EXPECT_FALSE(parent->hardcoreSectionEntryActive);
  Step(2);
  for (const engine::GameObject* root : engine.GetLiveScene().GetRootObjects()) {
    EXPECT_EQ(root->GetName().find("hardstart"), std::string::npos) << root->GetName();
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "hardcore detour lacks a piece"));
}

TEST_F(LevelManagerTest, ALevelThatFailsToLoadLeavesAGapTheNextLevelDoesNotFallInto) {
  RemoveTemplate("002_v01");
  ASSERT_GE(Load(1), 1) << "loading still completes";
  // The entry for level 2 stays in the window with an empty level and gate, so code walking the
  // entries has to check both. It still takes up a place in the list, but LoadedLevelsCount leaves
  // it out: four entries, three levels.
  EXPECT_FALSE(EntryOf(2).level);
  EXPECT_FALSE(EntryOf(2).finishGate);
  EXPECT_EQ(manager->LoadedLevelsCount(), 3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level 2"));
  ExpectNear(EntryOf(3).level->GetPointStart(engine::Space::World).position,
             Ahead(EntryOf(1).level->GetPointFinish(engine::Space::World), 9),
             "level 3 goes behind level 1, the last that loaded");
}

// Through the publisher's setting: 2 rebuilds the old levels from the fixture pool's rows, 3
// draws the levels above 50 from the pool; either way the object is the chain's "Level <n>".
TEST_F(LevelManagerTest, TheGeneratorSettingBuildsLevelsAboveTwentyFromSections) {
  // The setting is read when levels are loaded, so writing it after the manager's Init still takes
  // effect. Before the switch to 3 the window is emptied, since a load keeps the levels it already
  // has.
  publisher->config["LevelGenerator"] = 2;
  ASSERT_GE(Load(22), 1);
  EXPECT_EQ(manager->CurrentLevelsToString(), "21, 22, 23, 24");
  // The section counts belong to the fixture pool's rows for these levels and change with them.
  // Level 24 is left out as a multiple of four, and 52 is left out of the second half for the same
  // reason.
  for (const auto& [id, sections] :
       std::vector<std::pair<int, size_t>>{{21, 4}, {22, 2}, {23, 3}}) {
    SCOPED_TRACE("level " + std::to_string(id));
    const auto* composite = dynamic_cast<const CompositeLevel*>(EntryOf(id).level.Get());
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->levels.size(), sections) << "the old levels' row";
    EXPECT_EQ(composite->GetGameObject()->GetName(), "Level " + std::to_string(id));
    EXPECT_EQ(composite->id, id);
    EXPECT_TRUE(composite->initSectionsSpawnpoints);
  }
  EXPECT_EQ(dynamic_cast<const CompositeLevel*>(EntryOf(24).level.Get()), nullptr)
      << "a bonus level whatever the setting";

  manager->UnloadAllLevels();
  publisher->config["LevelGenerator"] = 3;
  ASSERT_GE(Load(52), 1);
  for (int id : {51, 53, 54}) {
    SCOPED_TRACE("level " + std::to_string(id));
    const auto* composite = dynamic_cast<const CompositeLevel*>(EntryOf(id).level.Get());
    ASSERT_NE(composite, nullptr);
    EXPECT_GE(composite->levels.size(), 4u) << "a start, two middles or more, an end";
  }
  ExpectNear(EntryOf(53).level->GetPointStart(engine::Space::World).position,
             Ahead(EntryOf(52).level->GetPointFinish(engine::Space::World), 9),
             "a composite is placed as any level");
}

// The owner's order: the current level's physics before its reset, the others' after theirs.
TEST_F(LevelManagerTest, ResetLevelsSwitchesPhysicsAroundTheResetInTheOwnersOrder) {
  // The written levels replace the fixtures of the same name, each with a probe that reports to
  // the journal. The window is 5 to 8, but 5 and 8 carry no probe, so the journal covers just the
  // current level and one beside it.
  for (const std::string name : {"006_v01", "007_v01"}) {
    WriteLevel(name, {{"pointStart", Pose({0, 0, 0})}, {"pointFinish", Pose({0, 0, 20})}},
               Json::array({Probe("Probe", name)}));
  }
  ASSERT_GE(Load(6), 1);
  // Loading may write lines of its own; dropping them leaves what the reset causes.
  journal.clear();
  manager->ResetLevels(false);
  std::vector<std::string> heard;
  // Cuts off the first word of a line. A line without a space would be kept whole: find returns
  // npos, and adding 1 wraps it to 0.
  for (const std::string& line : journal) heard.push_back(line.substr(line.find(' ') + 1));
  EXPECT_EQ(heard,
            (std::vector<std::string>{"006_v01 OnLevelEnablePhysics on", "006_v01 OnLevelReset",
                                      "007_v01 OnLevelReset", "007_v01 OnLevelEnablePhysics off"}));
}

TEST_F(LevelManagerTest, ACompositeWithoutSectionsIsDestroyedAndNotAwaited) {
  // Setting 3 builds 50 from the old levels' table and 51 and 53 from the "Tiled" pool: this
  // content holds neither the table's sections nor the pool.
  publisher->config["LevelGenerator"] = 3;
  RemoveTemplate("000_Tiled");
  ASSERT_GE(Load(51), 1) << "the load completes";
  EXPECT_EQ(manager->CurrentLevelsToString(), "50, 51, 52, 53");
  for (int id : {50, 51, 53}) EXPECT_FALSE(EntryOf(id).level) << "level " << id;
  EXPECT_TRUE(EntryOf(52).level) << "a bonus level, whatever the generator";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level 51"));
  Step(2);
  for (const engine::GameObject* root : engine.GetLiveScene().GetRootObjects()) {
    EXPECT_FALSE(root->GetName().starts_with("Composite Level")) << "destroyed";
  }
}

TEST_F(LevelManagerTest, TheBonusPortalOfTheCurrentLevelShowsUnlessItIsTheLastPortalsSource) {
  std::vector<int> asked;
  // Stands in for the sprite lookup and notes which world was asked for, so the test can tell a
  // portal that was never set up from one that was. An empty sprite is enough for the portal to
  // show.
  LevelManager::hooks().environmentSpritesGetSprite = [&asked](int world) {
    asked.push_back(world);
    return std::shared_ptr<engine::Sprite>();
  };
  economy.Debug_GetUserInvetory().lastBonusPortalLevel = 3;
  // With level 6 as the source of the last portal taken, its portal stays hidden and no sprite is
  // requested. Changing the source to 2 is enough to bring it back.
  economy.Debug_GetUserInvetory().lastBonusPortalLevelSource = 6;
  ASSERT_GE(Load(6), 1);
  EXPECT_FALSE(manager->currentLevel()->bonusLevelPortal) << "its portal was taken already";
  EXPECT_TRUE(asked.empty());
  manager->UnloadAllLevels();
  economy.Debug_GetUserInvetory().lastBonusPortalLevelSource = 2;
  ASSERT_GE(Load(6), 1);
  EXPECT_TRUE(manager->currentLevel()->bonusLevelPortal);
  // One request, for the world of level 8: the next multiple of four after 6 and so the next bonus
  // level.
  EXPECT_EQ(asked, std::vector<int>{EconomySettings::GetRealisticEnvironment(8)});
  // The hook is shared state and refers to the local vector, so it is cleared before that vector
  // goes out of scope.
  LevelManager::hooks().environmentSpritesGetSprite = nullptr;
}

TEST_F(LevelManagerTest, ResetLevelsHidesPassedPickupsAndGivesPhysicsToTheCurrentLevelOnly) {
  ASSERT_GE(Load(6), 1);
  manager->ResetLevels(false);
  for (const auto& entry : *manager->currentLevels) {
    SCOPED_TRACE("level " + std::to_string(entry.levelID));
    EXPECT_EQ(entry.level->physicsEnabled, entry.levelID == 6);
    // Turns true on the first active coin. Levels 6, 7 and 8 must therefore hold at least one coin
    // each in the fixtures, or the check below fails for them; level 5 is behind the player and
    // must show none.
    bool shown = false;
    for (const auto& [collider, coin] : entry.level->currentCollectables) {
      shown = shown || (coin && coin->GetGameObject()->IsActiveSelf());
    }
    EXPECT_EQ(shown, entry.levelID >= 6);
  }
  // With true the pickups are hidden in the whole window, including the current level and those
  // ahead.
  manager->ResetLevels(true);
  for (const auto& entry : *manager->currentLevels) {
    for (const auto& [collider, coin] : entry.level->currentCollectables) {
      EXPECT_FALSE(coin->GetGameObject()->IsActiveSelf()) << "level " << entry.levelID;
    }
  }
}

TEST_F(LevelManagerTest, StartAndAdvanceOutsideTheWindowAreLoggedAndChangeNothing) {
  // A manager that had no Init and no window: StartLevels has to cope with having no levels at
  // all, not just with a bad index.
  engine::GameObject::Create("Bare")->AddComponent<LevelManager>()->StartLevels();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StartLevels : no levels to start"));

  ASSERT_GE(Load(1), 1);
  // The window holds four entries, so 7 lies past its end. Two messages are expected: one naming
  // the index, one saying which side it fell off and which level comes first.
  manager->currentLevelIndex = 7;
  manager->StartLevels();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StartLevels : cannot start index 7"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "StartLevels : cannot start index higher than count, first "
                           "currentLevel: 1"));
  manager->currentLevelIndex = -1;
  manager->StartLevels();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "StartLevels : cannot start index lower than 0, first currentLevel: 1"));

  // Index 3 is the last entry of "1, 2, 3, 4", so there is nothing to advance to, and both index
  // and id must stay put. The log is cleared first so that the message found comes from this call.
  manager->currentLevelIndex = 3;
  manager->SetCurrentLevelID(4);
  log.Clear();
  manager->AdvanceCurrentLevel();
  EXPECT_EQ(manager->currentLevelIndex, 3);
  EXPECT_EQ(manager->currentLevelID, 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AdvanceCurrentLevel"));
}

TEST_F(LevelManagerTest, EmptyingTheWindowReturnsEveryGateAndRebuildsFromTheOrigin) {
  ASSERT_GE(Load(9), 1);
  manager->UnloadAllLevels();
  EXPECT_EQ(manager->currentLevelIndex, -1);
  EXPECT_TRUE(manager->currentLevels->empty());
  for (bool used : ResourceHandler::finishGatesUsed()) EXPECT_FALSE(used);
  EXPECT_EQ(manager->previousGate(), nullptr);
  ASSERT_GE(Load(9), 1);
  // A kept level holds its place when the window slides, but after a full unload there is none to
  // attach to, so the first entry starts again at the origin, even though it is level 8.
  ExpectNear(EntryOf(8).level->GetPointStart(engine::Space::World).position, {0, 0, 0},
             "the first entry at the origin");
  EXPECT_EQ(ResourceHandler::finishGates().size(), 4u) << "no gate made after warm-up";
}

TEST_F(LevelManagerTest, LoadsAreTimedExceptTheHardcoreOnesAndTheFirstHasNoGroup) {
  ASSERT_GE(Load(1), 1);
  // The levels are already there, so the callback may come at once and 0 frames is accepted; the
  // load is still timed.
  ASSERT_GE(Load(1), 0);
  ASSERT_GE(Load(1, true), 0);
  int groups = 0;
  int events = 0;
  // Three recordings come from three loads: the first gives an ungrouped one, the second a group
  // and an ungrouped one, the hardcore load none. That makes 1 group and 2 events, each stopped
  // exactly once.
  for (const auto& [handle, recording] : tuning->recordings) {
    EXPECT_EQ(recording.state, engine::LoadingState::InterLevel);
    EXPECT_EQ(recording.source, engine::LoadingSource::DeviceStorage);
    EXPECT_EQ(recording.stops, 1);
    if (recording.group) {
      ++groups;
    } else {
      ++events;
      EXPECT_EQ(recording.annotation, R"({"gameType":0,"loadingType":13})");
    }
  }
  EXPECT_EQ(groups, 1) << "none on the application's first load";
  EXPECT_EQ(events, 2) << "the hardcore load records nothing";
  EXPECT_EQ(tuning->badStops, 0);
}

}  // namespace
}  // namespace testing
}  // namespace game
