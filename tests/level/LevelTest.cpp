// The level's life cycle on small fixture levels in a real headless world: the init routine
// frame by frame, what the init keeps of setups, keys and pickup groups, placement by the start
// point, the owner's order, themes, and the parts' binding to their level.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/ExistingLevelAuthoring.h"
#include "src/level/Level.h"
#include "src/level/SubLevel.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Adds two themes and default level fields to the shared scene. The base constructor has run by
// then, so the folder these files go into is already the resource root.
class LevelTest : public LevelScene {
 public:
  LevelTest() {
    folder.Write("Themes/T1.asset.json", R"({"description": "T1"})");
    folder.Write("Themes/T2.asset.json", R"({"description": "T2"})");
  }

  // Entries in extra replace defaults with the same key, which is how a test swaps the theme or
  // start pose. By default the start is at the origin and the finish 40 further along z.
  static Json Fields(const Json& extra = Json::object()) {
    Json fields = {{"id", 7},
                   {"levelTheme", {{"resource", "Themes/T1"}}},
                   {"pointStart", Pose({0, 0, 0})},
                   {"pointFinish", Pose({0, 0, 40})}};
    for (const auto& [key, value] : extra.items()) fields[key] = value;
    return fields;
  }

  // Frames since the level was placed, for each journal line ("<frame> <label> <event>").
  std::vector<std::string> Relative(uint64_t placedAt) const {
    // With placedAt 3, "5 a OnLevelInit" becomes "2 a OnLevelInit"; the cut keeps the space. The
    // subtraction is unsigned, so the journal must hold no line older than placedAt.
    std::vector<std::string> lines;
    for (const std::string& line : journal) {
      const auto space = line.find(' ');
      lines.push_back(std::to_string(std::stoull(line.substr(0, space)) - placedAt) +
                      line.substr(space));
    }
    return lines;
  }
};

// Fixes the timetable of the init routine: parts are inited in one frame, told the theme in the
// next, and OnLoaded follows in the one after.
TEST_F(LevelTest, InitRunsOneStepPerFrameAndRaisesOnLoadedOnceForEarlySubscribersOnly) {
  WriteLevel("trace", Fields(), {Probe("A", "a"), Probe("B", "b")});
  Level* level = LoadAndInit("trace");
  ASSERT_NE(level, nullptr);
  // LoadAndInit runs no frames, so this is still the frame in which the level was placed.
  const uint64_t placedAt = engine::Time::FrameCount();
  std::vector<uint64_t> loadedAt;
  level->OnLoaded.Add([&] { loadedAt.push_back(engine::Time::FrameCount() - placedAt); });
  EXPECT_FALSE(level->initialized);
  ASSERT_TRUE(RunUntilLoaded(*level));

  ASSERT_EQ(loadedAt.size(), 1u);
  const std::vector<std::string> trace = Relative(placedAt);
  // Two probes times two events. Anything more would mean that the init itself resets, starts or
  // enables physics.
  ASSERT_EQ(trace.size(), 4u) << ::testing::PrintToString(trace);
  // Parts hear the events in the order they were linked; each step takes its own frame.
  const uint64_t initFrame = std::stoull(trace[0]);
  EXPECT_EQ(trace[0], std::to_string(initFrame) + " a OnLevelInit");
  EXPECT_EQ(trace[1], std::to_string(initFrame) + " b OnLevelInit");
  EXPECT_EQ(trace[2], std::to_string(initFrame + 1) + " a OnLevelThemeChanged T1");
  EXPECT_EQ(trace[3], std::to_string(initFrame + 1) + " b OnLevelThemeChanged T1");
  EXPECT_EQ(loadedAt[0], initFrame + 2);

  // A handler added after loading is not called retroactively, and ten more frames must not raise
  // the event again either.
  bool lateCalled = false;
  level->OnLoaded.Add([&] { lateCalled = true; });
  Step(10);
  EXPECT_FALSE(lateCalled);
  EXPECT_EQ(loadedAt.size(), 1u);
}

// Five sets with one object each show that the init removes the objects of the sets not in use and
// also empties their lists. Setup 0 selects none, so nothing survives.
TEST_F(LevelTest, TheLevelSetupKeepsOnlyTheActiveSet) {
  struct Case {
    int setup;
    std::vector<bool> survives;  // setup1 .. setup5
  };
  const Case cases[] = {{0, {false, false, false, false, false}},
                        {1, {true, false, false, false, false}},
                        {3, {false, false, true, false, false}},
                        {5, {false, false, false, false, true}}};
  for (const Case& c : cases) {
    const std::string name = "setup" + std::to_string(c.setup);
    Json fields = Fields({{"activeLevelSetup", c.setup}});
    Json children = Json::array();
    for (int n = 1; n <= 5; ++n) {
      const std::string object = "Set" + std::to_string(n);
      // The braces make a list with a single reference, naming the child added on the next line.
      fields["setup" + std::to_string(n)] = {Ref(object)};
      children.push_back({{"name", object}});
    }
    WriteLevel(name, fields, children);
    Level* level = LoadAndInit(name);
    ASSERT_NE(level, nullptr) << name;
    ASSERT_TRUE(RunUntilLoaded(*level)) << name;
    for (int n = 1; n <= 5; ++n) {
      const bool found = level->GetTransform()->Find("Set" + std::to_string(n)) != nullptr;
      EXPECT_EQ(found, c.survives[n - 1]) << name << ": setup" << n;
      // The list is checked as well as the object, since a list still holding an entry for a
      // removed object would mislead later code. Setups count from 1 and the expectations from 0,
      // hence n - 1.
      EXPECT_EQ(level->GetSetupList(static_cast<LevelSetup>(n))->empty(), !c.survives[n - 1])
          << name << ": setup" << n;
    }
    level->Destroy();
    // One frame after Destroy, so that the removal is finished before the next case loads its
    // level.
    Step();
  }
}

// What the owner prepares before Init decides which keys and containers stay; each container that
// stays yields one pickup of the prepared type, carrying the container's uniqueID.
TEST_F(LevelTest, OnlyPreparedKeysAndGroupsSurviveAndPickupsCarryTheContainersId) {
  // C0 and C2 share group 0, so one prepared group can keep several containers. The ids are all
  // different, which lets each pickup be traced to its container.
  Json children = {Key("K0", 0, 500, {0, 1, 5}),        Key("K1", 1, 501, {0, 1, 6}),
                   Key("K2", 2, 502, {0, 1, 7}),        Container("C0", 900, 0, {0, 1, 10}),
                   Container("C1", 901, 1, {0, 1, 11}), Container("C2", 902, 0, {0, 1, 12}),
                   Container("C3", 903, 2, {0, 1, 13})};
  const Json fields =
      Fields({{"collectableKeys", {Ref("K0"), Ref("K1"), Ref("K2")}},
              {"collectableContainers", {Ref("C0"), Ref("C1"), Ref("C2"), Ref("C3")}}});
  WriteLevel("parts", fields, children);

  struct Case {
    std::string what;
    std::vector<int> keys;
    std::vector<std::pair<CollectableGroups, CollectableTypes>> groups;
    std::vector<std::string> keptKeys;
    std::vector<std::string> keptContainers;
    std::vector<std::pair<CollectableTypes, int64_t>> pickups;  // in container order
  };
  // The last case covers repeats and order: preparing key 1 twice keeps it once, K1 comes before
  // K2 although 2 was prepared first, and the second type given for group 2 replaces the first, so
  // container 903 holds a bomb and not a coin.
  const Case cases[] = {
      {"nothing prepared", {}, {}, {}, {}, {}},
      {"key 0, group 0 as coins",
       {0},
       {{CollectableGroups::Group0, CollectableTypes::coin}},
       {"K0"},
       {"C0", "C2"},
       {{CollectableTypes::coin, 900}, {CollectableTypes::coin, 902}}},
      {"keys 2 and 1 twice; group 1 as bananas, group 2 coin then bomb",
       {2, 1, 1},
       {{CollectableGroups::Group1, CollectableTypes::banana},
        {CollectableGroups::Group2, CollectableTypes::coin},
        {CollectableGroups::Group2, CollectableTypes::bomb}},
       {"K1", "K2"},
       {"C1", "C3"},
       {{CollectableTypes::banana, 901}, {CollectableTypes::bomb, 903}}},
  };
  for (const Case& c : cases) {
    // Passing a callback switches off the default preparation, so the first case really prepares
    // nothing.
    Level* level = LoadAndInit("parts", [&c](Level& l) {
      for (int key : c.keys) l.PrepareActiveCollectableKey(key, -1);
      for (const auto& [group, type] : c.groups) l.PrepareActiveCollectableGroup(group, type);
    });
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(RunUntilLoaded(*level)) << c.what;
    std::vector<std::string> keys;
    for (const auto& [trigger, key] : level->currentCollectableKeys) {
      keys.push_back(key->GetGameObject()->GetName());
    }
    EXPECT_EQ(keys, c.keptKeys) << c.what;
    for (const char* name : {"K0", "K1", "K2", "C0", "C1", "C2", "C3"}) {
      const bool kept = std::count(c.keptKeys.begin(), c.keptKeys.end(), name) +
                            std::count(c.keptContainers.begin(), c.keptContainers.end(), name) >
                        0;
      EXPECT_EQ(level->GetTransform()->Find(name) != nullptr, kept) << c.what << ": " << name;
    }
    std::vector<std::pair<CollectableTypes, int64_t>> pickups;
    for (const auto& [trigger, pickup] : level->currentCollectables) {
      // The collection is keyed by each pickup's own trigger, so a collider that was touched can
      // be used to look up its pickup.
      EXPECT_EQ(trigger, pickup->trigger.Get()) << c.what;
      pickups.emplace_back(pickup->type, pickup->uniqueID);
    }
    EXPECT_EQ(pickups, c.pickups) << c.what;
    level->Destroy();
    Step();
  }
}

// With the pivot flag, Init moves and turns the whole level until its start pose matches the
// target. Here the start is turned by 90 degrees and the target by -30, so the level turns by
// -120, and its origin ends up at height 0 - 1 = -1.
TEST_F(LevelTest, PlacementPutsTheStartPointOnTheTargetPose) {
  WriteLevel("placed",
             Fields({{"pointStart", Pose({2, 1, 5}, {0, 90, 0})},
                     {"pointFinish", Pose({2, 1, 45}, {0, 90, 0})}}),
             Json::array());
  Level* level = ResourceHandler::LoadLevel("placed", "");
  ASSERT_NE(level, nullptr);
  const engine::Quaternion turn = engine::Quat::Euler(0, -30, 0);
  level->Init({10, 0, -4}, turn, true);
  // No frame has run since Init, so this also shows that the placement happens within the call.
  const OrientedPoint start = level->GetPointStart(engine::Space::World);
  EXPECT_NEAR(engine::Vec3::Distance(start.position, {10, 0, -4}), 0, 1e-4f);
  EXPECT_NEAR(engine::Quat::Angle(start.rotation, turn), 0, 0.05f);
  // Self space stays as baked.
  EXPECT_NEAR(engine::Vec3::Distance(level->GetPointStart(engine::Space::Self).position, {2, 1, 5}),
              0, 1e-5f);
  // Without the pivot the level's origin goes on the pose.
  level->Init({3, 0, 0}, engine::Quaternion(1, 0, 0, 0), false);
  EXPECT_NEAR(engine::Vec3::Distance(level->GetTransform()->GetPosition(), {3, 0, 0}), 0, 1e-5f);
}

// A level written without a start pose can still be placed: the start counts as the zero pose,
// which puts the level's origin exactly on the target.
TEST_F(LevelTest, ANoneStartPoseIsPlacedAsTheZeroPoseWithAnErrorNamingTheLevel) {
  WriteLevel("nostart", {{"id", 3}}, Json::array());
  Level* level = ResourceHandler::LoadLevel("nostart", "");
  ASSERT_NE(level, nullptr);
  level->Init({5, 0, 5}, engine::Quaternion(1, 0, 0, 0), true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nostart"));
  EXPECT_NEAR(engine::Vec3::Distance(level->GetTransform()->GetPosition(), {5, 0, 5}), 0, 1e-5f);
  // The substitute is stored in the level, so later reads get a usable pose and not none.
  EXPECT_FALSE(level->GetPointStart(engine::Space::Self).isNone());
}

// Follows one level from the owner's calls to its destruction, and shows that progress is measured
// between points captured at reset and not read from the transform each time.
TEST_F(LevelTest, TheOwnersOrderReachesThePartsAndResetCachesTheProgressPoints) {
  WriteLevel("order", Fields(), Json::array({Probe("A", "a")}));
  Level* level = LoadAndInit("order");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(RunUntilLoaded(*level));
  // Drops the lines of the init, leaving just those caused by the calls below.
  journal.clear();
  PlayOwnersOrder(*level);
  level->Pause(true);
  level->Pause(false);
  std::vector<std::string> events;
  // Cuts the frame and label: in "9 a OnLevelStart" the match begins at the first space, and 3
  // characters on is the event's name.
  for (const std::string& line : journal) events.push_back(line.substr(line.find(" a ") + 3));
  // Seven calls give five events, because switching pickups and keys on is not announced to the
  // parts.
  EXPECT_EQ(events,
            (std::vector<std::string>{"OnLevelEnablePhysics on", "OnLevelReset", "OnLevelStart",
                                      "OnLevelPause on", "OnLevelPause off"}));
  // 0 at 8 m before the start, 1 at the finish.
  EXPECT_NEAR(level->GetStartToFinishProgress({0, 0, -8}), 0, 1e-5f);
  EXPECT_NEAR(level->GetStartToFinishProgress({0, 0, 40}), 1, 1e-5f);
  // The measured stretch runs from z = -8 to 40, which is 48 long; z = 16 lies 24 into it, so 24 /
  // 48 = 0.5.
  EXPECT_NEAR(level->GetStartToFinishProgress({0, 0, 16}), 0.5f, 1e-5f);
  // Moving the level changes nothing until the next reset.
  level->GetTransform()->SetPosition({0, 0, 100});
  // The level has moved by 100, yet the old finish still counts as 1.
  EXPECT_NEAR(level->GetStartToFinishProgress({0, 0, 40}), 1, 1e-5f);
  // Resetting captures the points anew, so the finish is now at 40 + 100 = 140.
  level->ResetLevel();
  EXPECT_NEAR(level->GetStartToFinishProgress({0, 0, 140}), 1, 1e-5f);

  journal.clear();
  level->Destroy();
  // The destroy event arrives within the call, before any frame runs.
  EXPECT_EQ(journal.size(), 1u);
  Step();
  EXPECT_EQ(journal.size(), 1u) << "a destroyed part hears nothing more";
}

// A theme set while the init is still pending is only stored; the init's own theme step then
// announces it, once.
TEST_F(LevelTest, ThemeChangesRaiseAnEventOnlyAfterTheInit) {
  WriteLevel("themed", Fields(), Json::array({Probe("A", "a")}));
  Level* level = LoadAndInit("themed");
  ASSERT_NE(level, nullptr);
  level->SetTheme(engine::Resources::LoadAsset<LevelTheme>("Themes/T2"));
  ASSERT_TRUE(RunUntilLoaded(*level));
  // One init line and one theme line. The theme line names T2, so the baked T1 was replaced
  // without being announced.
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_NE(journal[1].find("OnLevelThemeChanged T2"), std::string::npos) << journal[1];
  level->SetTheme(engine::Resources::LoadAsset<LevelTheme>("Themes/T1"));
  // Null is a valid theme: it raises the event too, and the probe writes "none". Neither call
  // needs a frame.
  level->SetTheme(nullptr);
  ASSERT_EQ(journal.size(), 4u);
  EXPECT_NE(journal[2].find("OnLevelThemeChanged T1"), std::string::npos) << journal[2];
  EXPECT_NE(journal[3].find("OnLevelThemeChanged none"), std::string::npos) << journal[3];
}

// A part's link has two sides, the level it names and the level it is subscribed to. The steps
// below pull them apart and then bring them together again through SetLevel.
TEST_F(LevelTest, PartsHearOnlyTheirOwnLevelAndRelinkingUnsubscribesFirst) {
  WriteLevel("one", Fields(), Json::array({Probe("A", "a")}));
  WriteLevel("two", Fields(), Json::array({Probe("B", "b")}));
  Level* one = LoadAndInit("one");
  Level* two = LoadAndInit("two");
  ASSERT_TRUE(one && two);
  ASSERT_TRUE(RunUntilLoaded(*one));
  ASSERT_TRUE(RunUntilLoaded(*two));
  auto* a = one->GetTransform()->Find("A")->GetGameObject()->GetComponent<TraceProbe>();

  journal.clear();
  two->StartLevel();
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_NE(journal[0].find(" b OnLevelStart"), std::string::npos);

  // A level changed without relinking: the old level's events are ignored, the new one's unheard.
  a->level = two;
  journal.clear();
  // The part is still subscribed to the first level but names the second, and so it ignores the
  // event.
  one->StartLevel();
  EXPECT_TRUE(journal.empty()) << ::testing::PrintToString(journal);

  // Ends the subscription to the first level and adds one to the second, behind the part that was
  // there from the start.
  a->SetLevel(two);
  journal.clear();
  one->StartLevel();
  EXPECT_TRUE(journal.empty()) << ::testing::PrintToString(journal);
  two->StartLevel();
  // Exactly two lines, so relinking did not subscribe the part twice.
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_NE(journal[0].find(" b OnLevelStart"), std::string::npos);
  EXPECT_NE(journal[1].find(" a OnLevelStart"), std::string::npos) << "linked later, heard later";

  // The theme hook gets the part's level's theme.
  two->levelTheme = engine::Resources::LoadAsset<LevelTheme>("Themes/T2");
  journal.clear();
  // The level already holds this theme, yet setting it again still raises the event.
  two->SetTheme(two->levelTheme);
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_NE(journal[1].find(" a OnLevelThemeChanged T2"), std::string::npos) << journal[1];

  // None keeps the link.
  a->SetLevel(nullptr);
  journal.clear();
  two->StartLevel();
  EXPECT_EQ(journal.size(), 1u) << ::testing::PrintToString(journal);
}

// Poses are stored in the level's own space and converted on request. The third path point equals
// the start point, (0, 0, 4), so after placement it must lie on the target, whatever the turn.
TEST_F(LevelTest, SpacesAndCameraPaths) {
  WriteLevel("paths",
             Fields({{"pointStart", Pose({0, 0, 4})},
                     {"cameraPaths",
                      {{{"points", {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}},
                        {"isOnGround", {true, false, true}},
                        {"length", 4},
                        {"pointsStep", 2}}}}}),
             Json::array());
  Level* level = ResourceHandler::LoadLevel("paths", "");
  ASSERT_NE(level, nullptr);
  level->Init({0, 0, 10}, engine::Quat::Euler(0, 90, 0), true);
  const std::vector<PointsPath> first = level->GetCameraPaths(engine::Space::World);
  const std::vector<PointsPath> second = level->GetCameraPaths(engine::Space::World);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(first[0].points.size(), 3u);
  // Each call builds its own points, so changing one result leaves the other alone. The flags
  // belong to the level's stored path as well, so a change to them would show everywhere.
  EXPECT_NE(&first[0].points, &second[0].points);
  // The on-ground flags are shared, not copied.
  EXPECT_EQ(first[0].isOnGround.get(), second[0].isOnGround.get());
  EXPECT_EQ(first[0].isOnGround.get(), level->cameraPaths[0].isOnGround.get());
  // Placement only moves and turns, so the stored length still holds in world space.
  EXPECT_FLOAT_EQ(first[0].length, 4);
  // The path's point at the start point lands on the target.
  EXPECT_NEAR(engine::Vec3::Distance(first[0].points[2], {0, 0, 10}), 0, 1e-4f);
  EXPECT_NEAR(
      engine::Vec3::Distance(level->GetCameraPaths(engine::Space::Self)[0].points[2], {0, 0, 4}), 0,
      1e-6f);
  // Without start or debug spawn pose the ball starts 0.7 m above the level origin.
  EXPECT_NEAR(
      engine::Vec3::Distance(level->GetStartSpawnPoint(engine::Space::Self).position, {0, 0.7f, 0}),
      0, 1e-6f);
  // The three poses differ in x, which tells which one was chosen: debug comes first with 2, then
  // start with 1, then the default above the origin.
  level->hasSpawnPointStart = true;
  level->spawnPointStart = OrientedPoint({1, 0, 0}, engine::Quaternion(1, 0, 0, 0));
  level->hasSpawnPointDebug = true;
  level->spawnPointDebug = OrientedPoint({2, 0, 0}, engine::Quaternion(1, 0, 0, 0));
  EXPECT_FLOAT_EQ(level->GetStartSpawnPoint(engine::Space::Self).position.x, 2);
  // Clearing the flag is enough. The debug pose keeps its values, so the flag and not the pose
  // decides.
  level->hasSpawnPointDebug = false;
  EXPECT_FLOAT_EQ(level->GetStartSpawnPoint(engine::Space::Self).position.x, 1);
  // A pose that was never set stays none when converted to world space, and does not turn into the
  // level's origin.
  EXPECT_TRUE(level->GetPanoramaPoint(engine::Space::World).isNone());
}

// A detour is a complete level that follows another one. It loads by its own init routine, but
// from then on the parent's calls are passed on to it.
TEST_F(LevelTest, ASubLevelHearsItsParentsCallsAndRunsItsOwnInit) {
  WriteLevel("parent", Fields(), Json::array({Probe("A", "a")}));
  WriteLevel("detour", Fields({{"levelTheme", {{"resource", "Themes/T2"}}}}),
             Json::array({Probe("B", "b")}));
  Level* parent = LoadAndInit("parent");
  // Loaded without Init, because the link below does the placing.
  Level* detour = ResourceHandler::LoadLevel("detour", "");
  ASSERT_TRUE(parent && detour);
  // The link sits on the detour's own object and names the parent as its level; its Init finds the
  // Level beside it and inits that.
  auto* link = detour->GetGameObject()->AddComponent<SubLevel>();
  link->SetLevel(parent);
  link->Init({0, 0, 50}, engine::Quaternion(1, 0, 0, 0), true);
  EXPECT_EQ(link->subLevel.Get(), detour);
  parent->hardcoreSectionLevels.emplace_back(link);
  ASSERT_TRUE(RunUntilLoaded(*parent));
  // Waited for separately, since the parent being loaded says nothing about the detour.
  ASSERT_TRUE(RunUntilLoaded(*detour));
  EXPECT_NEAR(detour->GetPointStart(engine::Space::World).position.z, 50, 1e-5f);

  journal.clear();
  PlayOwnersOrder(*parent);
  parent->Pause(true);
  parent->SetTheme(engine::Resources::LoadAsset<LevelTheme>("Themes/T1"));
  std::vector<std::string> heard;
  // Cuts only the frame and keeps the label, because who hears an event first matters here.
  for (const std::string& line : journal) heard.push_back(line.substr(line.find(' ') + 1));
  // Each call reaches the parent's part and then the detour's before the next call begins. The
  // last pair also shows the parent's theme replacing the T2 that the detour was written with.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"a OnLevelEnablePhysics on", "b OnLevelEnablePhysics on",
                                      "a OnLevelReset", "b OnLevelReset", "a OnLevelStart",
                                      "b OnLevelStart", "a OnLevelPause on", "b OnLevelPause on",
                                      "a OnLevelThemeChanged T1", "b OnLevelThemeChanged T1"}));

  // A Ref reads as null once its object is gone, which a plain pointer could not show.
  const engine::Ref<Level> watched(detour);
  parent->Destroy();
  Step();
  EXPECT_EQ(watched.Get(), nullptr) << "destroyed with its parent";
}

// Loading the existing level goes through a replaceable hook, which hands over a level, five
// switches for its setups and a text of problems. The cases cover a clean result, one with
// problems, and none at all.
TEST_F(LevelTest, TheExistingLevelIsTheAuthoringHooksWithTheFirstActiveSetupThatHasObjects) {
  WriteLevel("authored", Fields({{"setup2", {Ref("Two")}}, {"setup3", {Ref("Three")}}}),
             {{{"name", "Two"}}, {{"name", "Three"}}});
  Level* level = ResourceHandler::LoadLevel("authored", "");
  ASSERT_NE(level, nullptr);
  ExistingLevelAuthoring& hooks = ExistingLevelAuthoring::Hooks();
  hooks.prepareAuthoredLevel = [level]() -> std::optional<ExistingLevelAuthoring::Prepared> {
    // Setup 1 is switched on but empty, so the second switched-on set wins.
    return ExistingLevelAuthoring::Prepared{level, {true, false, true, true, false}, ""};
  };
  // Setup 2 has an object but is off, setup 3 is on and has one, and setup 4 is on but empty and
  // comes later; so setup 3 is chosen.
  EXPECT_EQ(ResourceHandler::LoadExistingLevel(), level);
  EXPECT_EQ(level->activeLevelSetup, LevelSetup::Setup_3);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "a clean bake reports nothing";
  hooks.prepareAuthoredLevel = [level]() -> std::optional<ExistingLevelAuthoring::Prepared> {
    return ExistingLevelAuthoring::Prepared{level, {}, "first problem\nsecond problem"};
  };
  // Problems are logged as one error holding both lines, but the level is still returned.
  EXPECT_EQ(ResourceHandler::LoadExistingLevel(), level) << "a level that baked with problems";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "first problem\nsecond problem"));
  // An empty optional means there is nothing to prepare, so the level already loaded in the scene
  // is returned.
  hooks.prepareAuthoredLevel = [] { return std::optional<ExistingLevelAuthoring::Prepared>(); };
  EXPECT_EQ(ResourceHandler::LoadExistingLevel(), level)
      << "without an authoring root: the scene's";
  // The hooks are shared by the whole process. Left in place, one of these functions would still
  // answer in later tests.
  hooks.prepareAuthoredLevel = nullptr;
}

}  // namespace
}  // namespace game::testing
