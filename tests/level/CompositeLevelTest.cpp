// Courses assembled from section levels: the joints, the names and order, the pooled gates and
// joint portals, what is adopted from which section (one key, the first station of each kind,
// spawnpoints taken over or added), the loaded handler, the calls forwarded to the sections, the
// cached camera paths, the finish and start spawn points, and the clean-up.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/CompositeLevel.h"
#include "src/level/EnvironmentPortal.h"
#include "src/level/FinishGate.h"
#include "src/level/SoundEmitter.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Metres, for positions and for the progress value.
constexpr float NEAR = 1e-4f;
// Degrees.
constexpr float TURN_NEAR = 0.05f;

// Compares a pose as one distance and one angle instead of seven numbers. The text in what names
// the joint or part, since one test calls this many times.
void ExpectPose(const OrientedPoint& actual, const OrientedPoint& expected,
                const std::string& what) {
  EXPECT_NEAR(engine::Vec3::Distance(actual.position, expected.position), 0, NEAR)
      << what << ": at " << actual.ToString() << ", expected " << expected.ToString();
  EXPECT_NEAR(engine::Quat::Angle(actual.rotation, expected.rotation), 0, TURN_NEAR)
      << what << ": at " << actual.ToString() << ", expected " << expected.ToString();
}

// Angles are in degrees, and leaving them out gives a pose without a turn.
OrientedPoint At(const Vector3& position, const Vector3& euler = {0, 0, 0}) {
  return OrientedPoint(position, engine::Quat::Euler(euler));
}

// A test writes its sections with WriteSection, loads and chains them with Compose, and places the
// course with Init. What Init sets up, such as poses, gates and spawnpoints, can be checked at
// once; what is gathered from loaded sections, such as keys, pickups and coin pots, has to wait
// for RunUntilCourseLoaded.
class CompositeLevelTest : public LevelScene {
 public:
  // The theme and the gate are written before any test body runs, because every section refers to
  // the theme and the pool loads the gate by its path.
  CompositeLevelTest() {
    folder.Write("Themes/T1.asset.json", R"({"description": "T1"})");
    // The pool's gate, bare: what the composite does with it shows on its fields and pose.
    folder.Write("Prefabs/_Level/FinishGate.object.json",
                 R"({"format": 1, "root": {"name": "FinishGate",
                     "components": [{"type": "FinishGate"}]}})");
  }

  // A section starting and finishing where told, with these extra fields and children.
  void WriteSection(const std::string& name, const OrientedPoint& start,
                    const OrientedPoint& finish, const Json& extra = Json::object(),
                    const Json& children = Json::array()) {
    Json fields = {{"id", 1},
                   {"version", 1},
                   {"levelTheme", {{"resource", "Themes/T1"}}},
                   {"pointStart", PoseOf(start)},
                   {"pointFinish", PoseOf(finish)}};
    // Assigned by key, so an extra field can also replace one of the defaults above.
    for (const auto& [key, value] : extra.items()) fields[key] = value;
    WriteLevel(name, fields, children);
  }

  static Json PoseOf(const OrientedPoint& pose) {
    // Poses are written as Euler angles, so the rotation is converted here and turned back on
    // loading.
    const Vector3 euler = engine::Quat::EulerAngles(pose.rotation);
    return Pose(pose.position, euler);
  }

  // The three sections of the joint tests: straight, then one starting off its origin and
  // turning, then a short one.
  void WriteThree() {
    // The parts are spread so that each rule of adoption shows: A and C both hold a key of
    // difficulty 0, B and C both hold a coin pot, and A and B hold 1 + 2 = 3 coins. The course
    // should end up with A's key, B's pot and all three coins.
    WriteSection(
        "A", At({0, 0, 0}), At({0, 0, 20}),
        {{"collectableKeys", {Ref("Key")}}, {"collectableContainers", {Ref("Coin")}}},
        {Key("Key", 0, 1, {0, 1, 5}), Container("Coin", 2, 0, {0, 1, 8}), Probe("P", "a")});
    // B starts off its origin and turned by 30 degrees, so joining must undo its start pose and
    // not just add A's finish. Seen from its start the finish offset (8, 1, 9) becomes about
    // (2.43, 1, 11.79), turned by 90. On A's finish at z = 20 that puts B's finish at (2.43, 1,
    // 31.79), and C's 7 m then run along x to (9.43, 1, 31.79).
    WriteSection(
        "B", At({2, 0, -1}, {0, 30, 0}), At({10, 1, 8}, {0, 120, 0}),
        {{"coinPot", Ref("Pot")}, {"collectableContainers", {Ref("Coin 1"), Ref("Coin 2")}}},
        {{{"name", "Pot"}, {"components", {{{"type", "CoinPot"}, {"level", Ref(".")}}}}},
         Container("Coin 1", 3, 0, {0, 1, 1}),
         Container("Coin 2", 4, 0, {0, 1, 2}),
         Probe("P", "b")});
    WriteSection("C", At({0, 0, 0}), At({0, 0, 7}),
                 {{"coinPot", Ref("Pot")}, {"collectableKeys", {Ref("Key")}}},
                 {{{"name", "Pot"}, {"components", {{{"type", "CoinPot"}, {"level", Ref(".")}}}}},
                  Key("Key", 0, 5, {0, 1, 3}),
                  Probe("P", "c")});
  }

  // A composite named "Course" of the named sections, keys of difficulty 0 and coins prepared.
  CompositeLevel* Compose(const std::vector<std::string>& names,
                          const std::function<void(CompositeLevel&)>& configure = nullptr) {
    CompositeLevel* course = CompositeLevel::Create("Course");
    for (const std::string& name : names) {
      Level* section = ResourceHandler::LoadLevel(name, "");
      // A section that cannot be loaded ends the build with null, so the tests assert the result
      // before using it.
      if (!section) return nullptr;
      // Kept in course order for the checks. The pointers are plain ones and the course takes the
      // sections along when it is destroyed, so they must not be used after that.
      sections.push_back(section);
      course->AddLevel(section);
    }
    // The flags are set after the sections are added and before Init, which is where they take
    // effect.
    if (configure) configure(*course);
    // The group and the key come after AddLevel so that the course can pass them on to sections it
    // already holds, and before Init, which starts the loading.
    course->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    course->PrepareActiveCollectableKey(0, -1);
    return course;
  }

  // Listens before the first step, since an event raised earlier would go unheard, and gives up
  // after 10 frames with false. Call it after Init and before running other frames.
  bool RunUntilCourseLoaded(CompositeLevel& course) {
    bool loaded = false;
    course.OnLoaded.Add([&loaded] { loaded = true; });
    for (int i = 0; i < 10 && !loaded; ++i) Step();
    return loaded;
  }

  std::vector<Level*> sections;
};

TEST_F(CompositeLevelTest, ThreeSectionsAtTheOriginJoinFinishToStartWithGatesAndJointPortals) {
  WriteThree();
  CompositeLevel* course = Compose({"A", "B", "C"}, [](CompositeLevel& c) {
    c.initGates = true;
    c.initPortals = true;
  });
  ASSERT_NE(course, nullptr);
  // Before placing anything, AddLevel has run the finish along the sections.
  const OrientedPoint runningFinish = course->pointFinish;
  // The start is the identity even before Init, so the running finish is already expressed in the
  // course's own space.
  ExpectPose(course->pointStart, OrientedPoint::zero(), "start before Init");
  course->Init({0, 0, 0}, Quaternion(1, 0, 0, 0), true);

  Level& a = *sections[0];
  Level& b = *sections[1];
  Level& c = *sections[2];
  ExpectPose(a.GetPointStart(engine::Space::World), OrientedPoint::zero(), "A's start");
  // A joint means equal position and equal rotation, so a section continues in the direction in
  // which the one before it ended.
  ExpectPose(b.GetPointStart(engine::Space::World), a.GetPointFinish(engine::Space::World),
             "B's start on A's finish");
  ExpectPose(c.GetPointStart(engine::Space::World), b.GetPointFinish(engine::Space::World),
             "C's start on B's finish");
  // The course stands at the world's origin without a turn, so its own space and the world agree
  // and the two poses can be compared directly.
  ExpectPose(course->pointFinish, c.GetPointFinish(engine::Space::World), "the course's finish");
  // Whoever reads the finish after AddLevel and before Init gets the value that Init will confirm.
  ExpectPose(runningFinish, course->pointFinish, "AddLevel's running finish");
  ExpectPose(course->pointStart, OrientedPoint::zero(), "the course's start");

  // Renamed in course order and last among their siblings, after the course itself.
  EXPECT_EQ(a.GetGameObject()->GetName(), "Course Section 1 -> A");
  EXPECT_EQ(b.GetGameObject()->GetName(), "Course Section 2 -> B");
  EXPECT_EQ(c.GetGameObject()->GetName(), "Course Section 3 -> C");
  EXPECT_LT(course->GetTransform()->GetSiblingIndex(), a.GetTransform()->GetSiblingIndex());
  EXPECT_LT(a.GetTransform()->GetSiblingIndex(), b.GetTransform()->GetSiblingIndex());
  EXPECT_LT(b.GetTransform()->GetSiblingIndex(), c.GetTransform()->GetSiblingIndex());

  // A portal on each joint, none after the last section.
  ASSERT_EQ(course->portals.size(), 2u);
  // Portal i stands on the finish of section i, so two entries cover the two joints of three
  // sections.
  const Level* before[] = {&a, &b};
  for (size_t i = 0; i < 2; ++i) {
    EnvironmentPortal* portal = course->portals[i].Get();
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->GetGameObject()->GetName(), "Composite Level Portal " + std::to_string(i));
    EXPECT_TRUE(portal->GetGameObject()->IsActiveSelf());
    ExpectPose(OrientedPoint(*portal->GetTransform()),
               before[i]->GetPointFinish(engine::Space::World), "portal " + std::to_string(i));
  }

  // The gates: open after the finish, closed before the start, on the course's look.
  FinishGate* finish = course->gateFinish.Get();
  FinishGate* start = course->gateStart.Get();
  ASSERT_TRUE(finish && start);
  // Both gates come from one pool, so it must have handed out two different objects.
  EXPECT_NE(finish, start);
  EXPECT_EQ(finish->GetGameObject()->GetName(), "Composite Level Gate Finish");
  EXPECT_EQ(start->GetGameObject()->GetName(), "Composite Level Gate Start");
  EXPECT_FLOAT_EQ(finish->openedValue, 1);
  EXPECT_FLOAT_EQ(start->openedValue, 0);
  EXPECT_TRUE(finish->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(start->GetGameObject()->IsActiveSelf());
  // A gate in use hangs under no parent; a returned one is found under the pool's parent, as
  // checked at the end.
  EXPECT_EQ(finish->GetTransform()->GetParent(), nullptr);
  EXPECT_EQ(finish->levelTheme, course->levelTheme);
  const OrientedPoint cFinish = c.GetPointFinish(engine::Space::World);
  // The offset is taken along the finish's own axes. C ends facing along x, so the half metre goes
  // there: from x = 9.43 to about 9.93.
  ExpectPose(OrientedPoint(*finish->GetTransform()),
             OrientedPoint(cFinish.TransformPoint({0, 0, 0.5f}), cFinish.rotation),
             "the finish gate 0.5 m beyond the last finish");
  ExpectPose(OrientedPoint(*start->GetTransform()), At({0, 0, -8.5f}),
             "the start gate 8.5 m before the first start");

  // Loaded once every section has: one key (A's), pickups of all, B's coin pot (the first).
  ASSERT_TRUE(RunUntilCourseLoaded(*course));
  ASSERT_EQ(course->currentCollectableKeys.Size(), 1u);
  // Watching references are used instead of plain pointers because the test later asks whether the
  // keys still exist.
  const engine::Ref<CollectableKey> aKey(a.currentCollectableKeys.begin()->second);
  const engine::Ref<CollectableKey> cKey(c.currentCollectableKeys.begin()->second);
  EXPECT_EQ(course->currentCollectableKeys.begin()->second.Get(), aKey.Get());
  EXPECT_EQ(course->currentCollectables.Size(), 3u);
  EXPECT_EQ(course->coinPot.Get(), b.coinPot.Get());
  // Read from C's own list, as the course no longer lists this key.
  const engine::Collider* cTrigger = c.currentCollectableKeys.begin()->first;
  // A trigger the course does not list must do no harm; the next call, with the kept key's
  // trigger, is the one that collects.
  course->CollectKey(cTrigger);
  course->CollectKey(aKey->triggerCollider.Get());
  EXPECT_TRUE(aKey->isCollected) << "the kept key is the course's";
  // The dropped key is gone for certain after a frame, so its absence is checked behind this step.
  Step();
  EXPECT_TRUE(aKey);
  EXPECT_FALSE(cKey) << "the other sections' keys are removed";
  EXPECT_EQ(course->GetCollectablesCount(),
            (std::map<CollectableTypes, int>{{CollectableTypes::coin, 3}}));

  // Destroy hands the gates and portals back and takes the sections along.
  const engine::Ref<FinishGate> watchedGate(finish);
  // The watches are set up before Destroy, since afterwards the course and its lists can no longer
  // be asked.
  const engine::Ref<EnvironmentPortal> watchedPortal(course->portals[0].Get());
  std::vector<engine::Ref<Level>> watchedSections;
  for (Level* section : sections) watchedSections.emplace_back(section);
  course->Destroy();
  // Destruction takes effect with the frame, so the sections are checked after it.
  Step();
  for (const auto& section : watchedSections) EXPECT_FALSE(section);
  ASSERT_TRUE(watchedGate) << "pooled, not destroyed";
  EXPECT_FALSE(watchedGate->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(watchedGate->GetTransform()->GetParent(), ResourceHandler::finishGatesParent());
  ASSERT_TRUE(watchedPortal);
  EXPECT_FALSE(watchedPortal->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(watchedPortal->GetTransform()->GetParent(),
            ResourceHandler::objectsEnvironmentPortalParent());
  // Taken again, the same ones come back.
  FinishGate* again = ResourceHandler::GetFinishGate();
  // Which of the two pooled gates comes out first is left open; either one proves that the pool
  // reuses them.
  EXPECT_TRUE(again == watchedGate.Get() || again == start);
}

TEST_F(CompositeLevelTest, TakenOverSpawnpointsAreRenumberedInCourseOrderAndMovedIntoItsSpace) {
  Json children[3];
  Json lists[3];
  // Two, three and one make six spawnpoints in the course.
  const int counts[] = {2, 3, 1};
  for (int s = 0; s < 3; ++s) {
    lists[s] = Json::array();
    children[s] = Json::array();
    // Every section counts its own spawnpoints from 1, so the numbers 1, 2 / 1, 2, 3 / 1 collide
    // until the course renumbers them.
    for (int n = 1; n <= counts[s]; ++n) {
      const std::string name = "Spawnpoint " + std::to_string(n);
      children[s].push_back(SpawnpointPart(name, n, {0, 0, 3.0f * n}));
      lists[s].push_back(Ref(name));
    }
  }
  WriteSection("S1", At({0, 0, 0}), At({0, 0, 10}), {{"spawnpoints", lists[0]}}, children[0]);
  WriteSection("S2", At({0, 0, 0}), At({5, 0, 10}, {0, 90, 0}), {{"spawnpoints", lists[1]}},
               children[1]);
  WriteSection("S3", At({0, 0, 0}), At({0, 0, 10}), {{"spawnpoints", lists[2]}}, children[2]);
  CompositeLevel* course =
      Compose({"S1", "S2", "S3"}, [](CompositeLevel& c) { c.initSectionsSpawnpoints = true; });
  ASSERT_NE(course, nullptr);
  // Off the origin and turned, so the composite's space is not the world's.
  course->Init({4, 0, -2}, engine::Quat::Euler(0, -45, 0), true);

  ASSERT_EQ(course->spawnpoints.size(), 6u);
  // The section each course number should come from: 1 and 2 from S1, 3 to 5 from S2, 6 from S3.
  const int expectedSection[] = {0, 0, 1, 1, 1, 2};
  for (int i = 0; i < 6; ++i) {
    const Spawnpoint* spawnpoint = course->spawnpoints[i].Get();
    ASSERT_NE(spawnpoint, nullptr);
    // Numbers run on without a gap, so S2's own number 1 becomes 3 and S3's becomes 6.
    EXPECT_EQ(spawnpoint->spawnpointNumber, i + 1);
    Level& section = *sections[expectedSection[i]];
    // Taking a spawnpoint over changes its number and leaves its owner alone.
    EXPECT_EQ(spawnpoint->GetLevel(), &section) << i + 1 << ": still its section's part";
    // Where the section's pad is, seen through the composite.
    const OrientedPoint pad = OrientedPoint(*spawnpoint->GetTransform());
    // The spawn pose lies 0.55 m up the pad's own y axis and has the pad's rotation. The expected
    // value is built from the pad's place in the world, so an error in the change to the course's
    // space would show.
    const OrientedPoint expected(pad.TransformPoint({0, 0.55f, 0}), pad.rotation);
    ExpectPose(course->GetSpawnpointByNumber(i + 1, engine::Space::World), expected,
               "spawnpoint " + std::to_string(i + 1));
  }
  EXPECT_EQ(course->GetLastSpawnPointNumber(), 6);
}

TEST_F(CompositeLevelTest, AddedSpawnpointsStandOnTheLaterSectionsStartsTurnedAsTheCourseNeeds) {
  for (const char* name : {"S1", "S2", "S3", "S4"}) {
    // All four have the same shape and end turned by 30 degrees, so the starts of the later
    // sections face 30, 60 and 90 degrees and each added spawnpoint has a pose of its own.
    WriteSection(name, At({0, 0, 0}), At({3, 0, 12}, {0, 30, 0}));
  }
  CompositeLevel* course =
      Compose({"S1", "S2", "S3", "S4"}, [](CompositeLevel& c) { c.initSpawnpoints = true; });
  ASSERT_NE(course, nullptr);
  course->Init({0, 0, 0}, Quaternion(1, 0, 0, 0), true);

  // Four sections give three spawnpoints, as the first section's start gets none.
  ASSERT_EQ(course->spawnpoints.size(), 3u);
  // z first, then x, then y, in the start point's frame.
  const Quaternion turn =
      engine::Quat::AngleAxis(-90, {1, 0, 0}) * engine::Quat::AngleAxis(-180, {0, 0, 1});
  for (int i = 0; i < 3; ++i) {
    const Spawnpoint* spawnpoint = course->spawnpoints[i].Get();
    ASSERT_NE(spawnpoint, nullptr);
    EXPECT_EQ(spawnpoint->spawnpointNumber, i + 1);
    EXPECT_EQ(spawnpoint->GetGameObject()->GetName(),
              "Spawnpoint " + std::to_string(i + 1) + " (added)");
    // Spawnpoint i belongs to section i + 1, which skips the first section.
    const OrientedPoint start = sections[i + 1]->GetPointStart(engine::Space::World);
    // The turn is multiplied on the right, so it is applied in the start's own frame and follows
    // the heading of each section.
    ExpectPose(OrientedPoint(*spawnpoint->GetTransform()),
               OrientedPoint(start.position, start.rotation * turn),
               "added spawnpoint " + std::to_string(i + 1));
  }
}

TEST_F(CompositeLevelTest, WithoutSectionsNothingIsTakenAndOnLoadedNeverComes) {
  CompositeLevel* course = CompositeLevel::Create("Empty");
  // Both flags are on, so the empty results below come from the lack of sections and not from a
  // switch.
  course->initGates = true;
  course->initPortals = true;
  bool loaded = false;
  course->OnLoaded.Add([&loaded] { loaded = true; });
  course->Init({0, 0, 0}, Quaternion(1, 0, 0, 0), true);
  // As many frames as RunUntilCourseLoaded would wait. An owner that waits for OnLoaded on an
  // empty course waits forever.
  Step(10);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(course->gateStart);
  EXPECT_FALSE(course->gateFinish);
  EXPECT_TRUE(course->portals.empty());
  // With no last section to measure from, the finish point is the zero pose, without the usual
  // offset up and ahead.
  ExpectPose(course->GetFinishPoint(), OrientedPoint::zero(), "the finish point");
  EXPECT_TRUE(course->GetCameraPaths(engine::Space::World).empty());
}

TEST_F(CompositeLevelTest, TheCameraPathsAreCachedInTheSpaceOfTheFirstCall) {
  // The points are in the section's own space, so both sections can use the same path and still
  // lie one after the other in the course.
  const Json path = {{{"points", {{0, 1, 0}, {0, 1, 5}, {0, 1, 10}}},
                      {"isOnGround", {true, true, true}},
                      {"length", 10},
                      {"pointsStep", 5}}};
  WriteSection("P1", At({0, 0, 0}), At({0, 0, 10}), {{"cameraPaths", path}});
  WriteSection("P2", At({0, 0, 0}), At({0, 0, 10}), {{"cameraPaths", path}});
  CompositeLevel* course = Compose({"P1", "P2"});
  ASSERT_NE(course, nullptr);
  // Placed 100 m along z, so the course's space and the world differ by a number that is easy to
  // read: the paths start at z = 100 and at 100 + 10 = 110.
  course->Init({0, 0, 100}, Quaternion(1, 0, 0, 0), true);

  // This first call decides the space of the cached list.
  const std::vector<PointsPath> world = course->GetCameraPaths(engine::Space::World);
  ASSERT_EQ(world.size(), 2u);
  EXPECT_NEAR(world[0].points[0].z, 100, NEAR);
  EXPECT_NEAR(world[1].points[0].z, 110, NEAR) << "the second section's path, in the world";
  // Worked out anew in the course's own space, the second path would start at z = 10. The 110
  // shows that the list of the first call is returned whatever space is asked for.
  const std::vector<PointsPath> self = course->GetCameraPaths(engine::Space::Self);
  ASSERT_EQ(self.size(), 2u);
  EXPECT_NEAR(self[1].points[0].z, 110, NEAR) << "still the world list";
}

TEST_F(CompositeLevelTest, LifeCycleCallsReachEverySectionInOrderThenTheCourse) {
  WriteSection(
      "E1", At({0, 0, 0}), At({0, 0, 10}), Json::object(),
      {Probe("P", "one"),
       {{"name", "Emitter"}, {"components", {{{"type", "SoundEmitter"}, {"level", Ref(".")}}}}}});
  WriteSection("E2", At({0, 0, 0}), At({0, 0, 10}), Json::object(),
               Json::array({Probe("P", "two")}));
  folder.Write("Themes/T2.asset.json", R"({"description": "T2"})");
  CompositeLevel* course = Compose({"E1", "E2"});
  ASSERT_NE(course, nullptr);
  // E1 holds the one emitter written here, and the count still comes to 3, so a listener on the
  // course must accept more than one call for an emitter.
  int relayed = 0;
  course->OnSoundEmitterCreated.Add([&relayed](SoundEmitter*) { ++relayed; });
  course->Init({0, 0, 0}, Quaternion(1, 0, 0, 0), true);
  // The sections relay each emitter, and so does the course itself.
  ASSERT_TRUE(RunUntilCourseLoaded(*course));
  EXPECT_EQ(relayed, 3);

  // The lone dash stands in for the first word of a probe's line, which is cut off below, so that
  // the course's lines and the probes' lines end up in the same form.
  course->OnLevelReset.Add([&](Level*) { journal.push_back("- course OnLevelReset"); });
  course->OnLevelEnablePhysics.Add([&](Level*, bool on) {
    journal.push_back(std::string("- course physics ") + (on ? "on" : "off"));
  });
  course->OnLevelStart.Add([&](Level*) { journal.push_back("- course OnLevelStart"); });
  course->OnLevelPause.Add([&](Level*, bool) { journal.push_back("- course OnLevelPause"); });
  // No such line is expected below: SetTheme reaches the sections and changes the course's own
  // theme, but this event of the course is not raised.
  course->OnLevelThemeChanged.Add([&](Level*) { journal.push_back("- course theme"); });
  // Drops what was written while loading, so the list starts with the owner's calls.
  journal.clear();
  PlayOwnersOrder(*course);
  course->Pause(true);
  course->SetTheme(engine::Resources::LoadAsset<LevelTheme>("Themes/T2"));
  std::vector<std::string> heard;
  // Cuts each line after its first space. A line without a space is kept whole, because npos + 1
  // wraps round to 0.
  for (const std::string& line : journal) heard.push_back(line.substr(line.find(' ') + 1));
  // Comparing the complete list makes a missing, repeated or misplaced call fail. For each step
  // the sections come first, in course order, and the course's own event follows once all of them
  // are done.
  EXPECT_EQ(
      heard,
      (std::vector<std::string>{
          "one OnLevelEnablePhysics on", "two OnLevelEnablePhysics on", "course physics on",
          "one OnLevelReset", "two OnLevelReset", "course OnLevelReset", "one OnLevelStart",
          "two OnLevelStart", "course OnLevelStart", "one OnLevelPause on", "two OnLevelPause on",
          "course OnLevelPause", "one OnLevelThemeChanged T2", "two OnLevelThemeChanged T2"}));
  EXPECT_EQ(course->levelTheme->description, "T2");
  // The course's own reset caches its progress points over the whole course.
  EXPECT_NEAR(course->GetStartToFinishProgress({0, 0, 20}), 1, NEAR);

  // Prepared keys and groups reach every section, the course keeping its own list too.
  course->PrepareActiveCollectableKey(2, 77);
  // The key is prepared after loading here, and it must still arrive in the list of every section.
  for (Level* section : sections) {
    EXPECT_NE(
        std::find(section->activeCollectableKeys.begin(), section->activeCollectableKeys.end(), 2),
        section->activeCollectableKeys.end());
  }
  // The 0 comes from Compose and the 2 from the call above; the course appends and keeps the
  // earlier entry.
  EXPECT_EQ(course->activeCollectableKeys, (std::vector<int32_t>{0, 2}));
}

TEST_F(CompositeLevelTest, FinishAndStartSpawnPointsComeFromTheLastAndFirstSections) {
  // The section starts at z = 2 and its spawn pose is at z = 3, so seen from the start the spawn
  // pose is at z = 1. Using the baked number as it stands would be 2 m off.
  WriteSection("F1", At({0, 0, 2}), At({0, 0, 12}),
               {{"hasSpawnPointStart", true}, {"spawnPointStart", Pose({1, 0.5f, 3})}});
  WriteSection("F2", At({0, 0, 0}), At({4, 0, 9}, {0, 90, 0}));
  CompositeLevel* course = Compose({"F1", "F2"});
  ASSERT_NE(course, nullptr);
  // Moved and turned, so that poses in the course's space and in the world cannot be mistaken for
  // each other.
  const OrientedPoint placed = At({10, 0, 0}, {0, 90, 0});
  course->Init(placed.position, placed.rotation, true);

  // 0.5 m up and 6 m ahead of the last finish, along its own axes.
  const OrientedPoint lastFinish = sections[1]->GetPointFinish(engine::Space::World);
  // F2 ends at (29, 0, -4) in the world, facing down the z axis, so 0.5 m up and 6 m ahead is (29,
  // 0.5, -10).
  ExpectPose(course->GetFinishPoint(),
             OrientedPoint(lastFinish.TransformPoint({0, 0.5f, 6}), lastFinish.rotation),
             "the finish point");
  // The first section's spawn pose seen from its start, which is the course's origin.
  ExpectPose(course->GetStartSpawnPoint(engine::Space::Self), At({1, 0.5f, 1}), "self");
  // The turn by 90 degrees takes (1, 0.5, 1) to (1, 0.5, -1), and the course's place at x = 10
  // makes that (11, 0.5, -1). The first section gives the same answer itself.
  ExpectPose(course->GetStartSpawnPoint(engine::Space::World),
             sections[0]->GetStartSpawnPoint(engine::Space::World), "world");
}

TEST_F(CompositeLevelTest, PlacesAndStationsAreAdoptedFromTheFirstSectionOfferingThem) {
  // L1 offers the portal place and nothing else, so the course has to look further for the
  // remaining ones and may not stop at its first section.
  WriteSection("L1", At({0, 0, 0}), At({0, 0, 10}),
               {{"hasPortalLocation", true}, {"portalLocation", Pose({0, 0, 9})}});
  // L2 ends turned by 90 degrees, which gives L3 another heading than the course and makes a pose
  // adopted without conversion stand out.
  WriteSection("L2", At({0, 0, 0}), At({0, 0, 10}, {0, 90, 0}),
               {{"hasBonusLevelPortalLocation", true},
                {"bonusLevelPortalLocation", Pose({1, 0, 4})},
                {"hardcoreSectionEntry", {Ref("Entry")}},
                {"hardcoreSectionEntryActive", true},
                {"hardcoreSectionLocation", Pose({0, 0, 6})},
                {"hasSeasonCollectItem", true},
                {"seasonCollectItemLocation", Pose({0, 1, 2})}},
               {{{"name", "Entry"}}});
  // L3 repeats the bonus place and the entry of L2 at other values, so adopting from the last
  // section instead of the first would be noticed. The season pack is found here alone.
  WriteSection("L3", At({0, 0, 0}), At({0, 0, 10}),
               {{"hasBonusLevelPortalLocation", true},
                {"bonusLevelPortalLocation", Pose({2, 0, 2})},
                {"hardcoreSectionEntry", {Ref("Entry")}},
                {"hasSeasonCollectPack", true},
                {"seasonCollectPackLocation", Pose({0, 2, 2})}},
               {{{"name", "Entry"}}});
  CompositeLevel* course = Compose({"L1", "L2", "L3"});
  ASSERT_NE(course, nullptr);
  course->Init({0, 0, 50}, engine::Quat::Euler(0, 180, 0), true);
  Level& first = *sections[0];
  Level& second = *sections[1];
  Level& third = *sections[2];

  // The adopted pose is in the course's space and the baked one in its section's. Both are taken
  // to the world before they are compared, as their raw numbers differ even when the adoption is
  // right.
  auto expectAdopted = [&](const OrientedPoint& adopted, Level& from, const OrientedPoint& baked,
                           const std::string& what) {
    ExpectPose(course->TransformOrientedPoint(adopted), from.TransformOrientedPoint(baked), what);
  };
  ASSERT_TRUE(course->hasPortalLocation);
  expectAdopted(course->portalLocation, first, first.portalLocation, "portal location");
  ASSERT_TRUE(course->hasBonusLevelPortalLocation);
  expectAdopted(course->bonusLevelPortalLocation, second, second.bonusLevelPortalLocation,
                "bonus portal location, the second section's");
  expectAdopted(course->hardcoreSectionLocation, second, second.hardcoreSectionLocation,
                "hardcore location");
  // L2 and L3 both list an entry, and the course takes over the first section's list without
  // joining the two.
  ASSERT_EQ(course->hardcoreSectionEntry.size(), 1u);
  EXPECT_EQ(course->hardcoreSectionEntry[0].Get(), second.hardcoreSectionEntry[0].Get());
  ASSERT_TRUE(course->hasSeasonCollectItem);
  expectAdopted(course->seasonCollectItemLocation, second, second.seasonCollectItemLocation,
                "season item");
  ASSERT_TRUE(course->hasSeasonCollectPack);
  expectAdopted(course->seasonCollectPackLocation, third, third.seasonCollectPackLocation,
                "season pack");

  // Unless the creator asks for it, the adopted entry is hidden once loaded (its section's own
  // init showed it).
  ASSERT_TRUE(RunUntilCourseLoaded(*course));
  EXPECT_FALSE(second.hardcoreSectionEntry[0]->IsActiveSelf());
}

TEST_F(CompositeLevelTest, ACleanUpNeverReturnsAGateTwice) {
  WriteSection("G1", At({0, 0, 0}), At({0, 0, 10}));
  CompositeLevel* course = Compose({"G1"}, [](CompositeLevel& c) { c.initGates = true; });
  ASSERT_NE(course, nullptr);
  course->Init({0, 0, 0}, Quaternion(1, 0, 0, 0), true);
  // The gates exist right after Init, without waiting for the sections to load.
  ASSERT_TRUE(course->gateStart && course->gateFinish);

  // Placed again without gates: the first pair goes back and another holder takes both.
  course->initGates = false;
  // Init may be called again on the same course. It returns the gates it holds, and it must also
  // forget them, or the clean-up at the end would return them a second time.
  course->Init({0, 0, 0}, Quaternion(1, 0, 0, 0), true);
  // Asks the pool for two gates, so the pair that was just returned is handed out again.
  FinishGate* taken[] = {ResourceHandler::GetFinishGate(), ResourceHandler::GetFinishGate()};
  for (FinishGate* gate : taken) {
    ASSERT_NE(gate, nullptr);
    // Done by hand here, the way a holder puts a gate to use: out of the pool's parent and active.
    gate->GetTransform()->SetParent(nullptr, true);
    gate->GetGameObject()->SetActive(true);
  }
  // A course that still remembered the gates would switch them off and move them back to the pool
  // under their new holder.
  course->Destroy();
  Step();
  for (FinishGate* gate : taken) {
    EXPECT_TRUE(gate->GetGameObject()->IsActiveSelf()) << "still with its new holder";
    EXPECT_NE(gate->GetTransform()->GetParent(), ResourceHandler::finishGatesParent());
  }
}

}  // namespace
}  // namespace game::testing
