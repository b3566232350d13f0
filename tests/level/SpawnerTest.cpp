// Spawners in a headless world with real physics: the spawn schedule (delays, intervals and
// jitter, one larger than the interval included), clones and their pool across resets, a ball
// pushed out of its portal (clipping, exit speed, weight), its shrink and death far below the
// spawn, box templates inline or shared, projectiles held to their axis and gone past their end,
// and the spawners that cannot work (no template, no speed, portals that coincide).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "engine/base/Text.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/ForceMode.h"
#include "engine/resources/Resources.h"
#include "src/foundation/RunReport.h"
#include "src/level/ObjectSpawner.h"
#include "src/level/ProjectileSpawner.h"
#include "src/level/SpawnSchedule.h"
#include "src/level/SpawnerBall.h"
#include "src/level/SpawnerBox.h"
#include "src/level/SpawnerProjectile.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Each test here builds small levels from JSON parts, loads and starts one through Play, then
// steps the world and reads the spawners, their pools and their clones directly. Spawns are
// detected through the run-wide SpawnedObjects count, which carries over from level to level, so
// tests compare differences instead of absolute values. SpawnTimes records both the spawn times
// and the time of each step, and ExpectedTimes replays the schedule over those same steps from the
// same random seed. Play has to come first, because the other helpers rely on the level and start
// time it stores.
class SpawnerTest : public LevelScene {
 public:
  // A portal: a thin trigger frame on the spawner's plane.
  static Json Portal(const std::string& name, const Vector3& position = {0, 0, 0},
                     const Vector3& euler = {0, 0, 0}) {
    // The extra pair of braces makes components an array holding one object. With one pair fewer,
    // type, isTrigger and size would become keys of components itself.
    return Json{{"name", name},
                {"position", {position.x, position.y, position.z}},
                {"rotation", {euler.x, euler.y, euler.z}},
                {"components",
                 {{{"type", "BoxCollider"},
                   {"isTrigger", true},
                   {"size", {{"x", 2}, {"y", 2}, {"z", 0.1}}}}}}};
  }

  // An object spawner at a pose; fields override the defaults, children join the portal.
  static Json ObjectSpawnerPart(const std::string& name, const Json& fields,
                                const Vector3& position, const Vector3& euler = {0, 0, 0},
                                Json children = Json::array()) {
    // References are paths from the level's root, so the portal is found under the spawner's own
    // name. Two spawners in one level therefore need different names.
    Json spawner = {{"type", "ObjectSpawner"},
                    {"level", Ref(".")},
                    {"portal", Ref(name + "/Portal")},
                    {"objectOffset", 0.5}};
    // Overrides go in after the defaults, so a test can replace any of them, objectOffset
    // included, or add fields the defaults don't have.
    for (const auto& [key, value] : fields.items()) spawner[key] = value;
    children.push_back(Portal("Portal"));
    return Json{{"name", name},
                {"position", {position.x, position.y, position.z}},
                {"rotation", {euler.x, euler.y, euler.z}},
                {"components", {spawner}},
                {"children", children}};
  }

  // A projectile spawner along +z from the origin: the start portal at 0 facing the flight, the
  // end portal `length` on, facing back.
  static Json ProjectileSpawnerPart(const std::string& name, const Json& fields, float length,
                                    const Vector3& position = {0, 1, 0},
                                    const Vector3& endEuler = {0, 180, 0}) {
    Json spawner = {{"type", "ProjectileSpawner"},
                    {"level", Ref(".")},
                    {"portalStart", Ref(name + "/Start")},
                    {"portalEnd", Ref(name + "/End")},
                    {"projectileSpeed", 3},
                    {"projectileSize", 0.5}};
    for (const auto& [key, value] : fields.items()) spawner[key] = value;
    return Json{{"name", name},
                {"position", {position.x, position.y, position.z}},
                {"components", {spawner}},
                {"children", {Portal("Start"), Portal("End", {0, 0, length}, endEuler)}}};
  }

  // Loads a level of these parts (under a new name: templates are cached) and plays it; the
  // level's start is the game time `started`.
  Level* Play(const Json& parts) {
    // The counter grows with each call, so a test that plays several levels in a loop writes and
    // loads each under its own name.
    const std::string name = "spawners" + std::to_string(++levels);
    WriteLevel(name, {{"pointStart", Pose({0, 0, 0})}}, parts);
    level = LoadAndInit(name);
    // A null result covers both a level that can't be loaded and one that doesn't finish loading,
    // so callers wrap Play in ASSERT_TRUE before touching the level.
    if (!level || !RunUntilLoaded(*level)) return nullptr;
    PlayOwnersOrder(*level);
    // Read only after PlayOwnersOrder has run, so the time spent loading isn't counted as part of
    // a spawner's delay.
    started = engine::Time::GameTimeAsDouble();
    return level;
  }

  template <class T>
  T* Part(const std::string& name) const {
    // The result is null both when the name isn't found and when the object has no component of
    // type T. The test of spawners that cannot work uses the second case to tell the two spawner
    // kinds apart.
    engine::Transform* found = level->GetTransform()->Find(name);
    return found ? found->GetGameObject()->GetComponent<T>() : nullptr;
  }

  // Seconds after the level's start of each spawn within the frames: read as the game time of
  // the physics step in which the run's count went up.
  std::vector<double> SpawnTimes(int frames) {
    std::vector<double> times;
    // Times from an earlier level would be measured against a different start, so the list holds
    // the latest run only.
    stepTimes.clear();
    // The count isn't reset between levels. Starting from its present value keeps earlier spawns
    // from showing up as one on the first step.
    uint64_t seen = SpawnedObjects::Count();
    for (int i = 0; i < frames; ++i) {
      Step();
      const uint64_t now = SpawnedObjects::Count();
      EXPECT_LE(now - seen, 1u) << "two spawns in one step at frame " << i;
      // Taken after Step, so this is the time of the step that just ran, and a spawn in that step
      // gets exactly the value stored here. ExpectedTimes picks from the same list, so both sides
      // of the comparison use identical numbers.
      stepTimes.push_back(engine::Time::FixedTime() - started);
      if (now != seen) times.push_back(stepTimes.back());
      seen = now;
    }
    return times;
  }

  // Counts the slots handed out. The flags run parallel to Objects(), so flag 0 belongs to the
  // first clone made.
  static int Used(const SpawnerObjectPool& pool) {
    int used = 0;
    for (bool flag : pool.IsUsed()) used += flag ? 1 : 0;
    return used;
  }

  // Replaced by each Play. After Destroy it must not be used until the next Play has set it.
  Level* level = nullptr;
  int levels = 0;
  double started = 0;
  // Of the frames SpawnTimes ran, after the start.
  std::vector<double> stepTimes;
};

// The schedule's own rule over the steps that ran, from the draws it makes: spawn 0 is due one
// interval before the step t0 at which the delay ran out plus its jitter, spawn k at t0 + k
// intervals plus its own; each comes on the first step after the previous spawn's that is within
// half a step of its time.
std::vector<double> ExpectedTimes(const std::vector<double>& steps, float delay, float interval,
                                  float variation, int seed) {
  // Half a step at 60 steps a second. Comparing against minus half picks the nearest step: one
  // that falls just short of the due time through rounding still counts as having reached it.
  constexpr double half = 0.5 / 60.0;
  // Restarting the generator replays the draws the spawner made. This matches only while the
  // caller seeds right before stepping and nothing else draws in between.
  engine::Random::InitState(seed);
  std::vector<double> jitter;
  for (int i = 0; i < 64; ++i) {
    // Range(0, 2v) - v spreads the jitter over -v to v. Without variation nothing is drawn. The 64
    // values are more than the tests need: at the shortest interval, 0.5 s, 8 s hold fewer than 20
    // spawns.
    jitter.push_back(variation > 0 ? engine::Random::Range(0.0f, 2 * variation) - variation : 0);
  }
  // Finds the step on which the delay has run out. Intervals count from that step and not from the
  // exact delay, so its rounding carries into all later due times.
  size_t at = 0;
  while (at < steps.size() && steps[at] - delay < -half) ++at;
  // If the delay outlasts the recorded steps there is no t0 to read, and nothing is expected.
  if (at == steps.size()) return {};
  const double t0 = steps[at];
  std::vector<double> times;
  for (size_t k = 0; k < jitter.size() && at < steps.size(); ++k) {
    // With delay 1, interval 2 and no jitter, t0 is 1. Spawn 0 was due at -1, already past, so it
    // takes the step at 1 itself; spawns 1, 2 and 3 follow at 3, 5 and 7. With interval 0.5 and a
    // jitter of +2, spawn 0 is due 1.5 s after t0, which holds the first one back.
    const double due = k == 0 ? t0 - interval + jitter[0] : t0 + k * interval + jitter[k];
    while (at < steps.size() && steps[at] - due < -half) ++at;
    if (at == steps.size()) break;
    // Moving past the step just used is what limits spawns to one per step. When a large jitter
    // puts several due times in the past, they come out on consecutive steps instead of together.
    times.push_back(steps[at++]);
  }
  return times;
}

// Runs each schedule for 8 s and compares it spawn by spawn with the replay in ExpectedTimes. The
// one-per-step limit is checked inside SpawnTimes.
TEST_F(SpawnerTest, SpawnsComeOnTheirScheduleToTheNearestStepAndAtMostOnePerStep) {
  struct Case {
    const char* what;
    float delay;
    float interval;
    float variation;
  };
  const Case cases[] = {
      {"no variation: 1 s, then every 2 s", 1, 2, 0},
      {"no delay, every half second", 0, 0.5f, 0},
      {"jitter within the interval", 0.5f, 1, 0.4f},
      {"jitter larger than the interval", 1, 0.5f, 2},
  };
  constexpr int SEED = 2024;
  constexpr int FRAMES = 8 * 60;
  for (const Case& c : cases) {
    ASSERT_TRUE(Play(Json::array({ObjectSpawnerPart(
        "Spawner",
        {{"delay", c.delay}, {"interval", c.interval}, {"intervalVariation", c.variation}},
        {0, 5, 0})})))
        << c.what;
    // Seeding has to follow Play, so that random draws made while loading don't shift the sequence
    // that ExpectedTimes replays from its beginning.
    engine::Random::InitState(SEED);
    const std::vector<double> times = SpawnTimes(FRAMES);
    const std::vector<double> expected =
        ExpectedTimes(stepTimes, c.delay, c.interval, c.variation, SEED);
    // Without a minimum, two empty lists would agree and the case would pass without testing
    // anything.
    ASSERT_GE(expected.size(), 3u) << c.what;
    ASSERT_EQ(times.size(), expected.size()) << c.what;
    for (size_t i = 0; i < times.size(); ++i) {
      // Steps are about 0.0167 s apart, so a tolerance of 0.0001 s accepts only the very same
      // step.
      EXPECT_NEAR(times[i], expected[i], 1e-4) << c.what << ", spawn " << i;
    }
    // The old level goes before the next one is played; its spawner would otherwise keep adding to
    // the count they share.
    level->Destroy();
    Step();
  }
}

TEST_F(SpawnerTest, TheSpecialScheduleTimesHold) {
  // The plain case by hand: 1 s, 3 s, 5 s, 7 s after the start.
  ASSERT_TRUE(Play(Json::array({ObjectSpawnerPart(
      "Spawner", {{"delay", 1}, {"interval", 2}, {"intervalVariation", 0}}, {0, 5, 0})})));
  const std::vector<double> times = SpawnTimes(8 * 60);
  ASSERT_EQ(times.size(), 4u);
  // These times are written out by hand, independent of ExpectedTimes, so an error shared by the
  // replay and the spawner would still show. The tolerance is half a step, since a spawn lands on
  // the step nearest its due time.
  for (size_t i = 0; i < times.size(); ++i) {
    EXPECT_NEAR(times[i], 1.0 + 2.0 * static_cast<double>(i), 0.5 / 60.0 + 1e-6) << i;
  }
  // A jitter over the interval may hold the first spawn back past the delay.
  level->Destroy();
  Step();
  bool later = false;
  // With delay and interval both 0.5 the first spawn is due at about the jitter itself, anywhere
  // from -2 to 2 s. Roughly a third of the draws exceed 0.6 s, so trying up to 20 seeds makes a
  // late one very likely, and the loop ends at the first.
  for (int seed = 1; seed <= 20 && !later; ++seed) {
    ASSERT_TRUE(Play(Json::array({ObjectSpawnerPart(
        "Spawner", {{"delay", 0.5}, {"interval", 0.5}, {"intervalVariation", 2}}, {0, 5, 0})})));
    engine::Random::InitState(seed);
    // The jitter is at most 2 s, so 4 s contain a first spawn whatever the seed, and first[0] can
    // be read.
    const std::vector<double> first = SpawnTimes(4 * 60);
    ASSERT_FALSE(first.empty());
    later = first[0] > 0.5 + 0.1;
    level->Destroy();
    Step();
  }
  EXPECT_TRUE(later);
}

TEST_F(SpawnerTest, AResetReturnsEveryCloneAndTheNextStartHandsOutTheFirstAgain) {
  ASSERT_TRUE(Play(Json::array({ObjectSpawnerPart(
      "Spawner", {{"delay", 0}, {"interval", 0.25}, {"intervalVariation", 0}}, {0, 5, 0})})));
  auto* spawner = Part<ObjectSpawner>("Spawner");
  ASSERT_NE(spawner, nullptr);
  Step(60);
  // The reference is kept across the reset below, so the test also relies on the reset emptying
  // this pool in place and not putting a new one there.
  const SpawnerObjectPool& pool = *spawner->spawnedObjectsPool;
  ASSERT_GE(pool.Objects().size(), 4u);
  EXPECT_EQ(Used(pool), static_cast<int>(pool.Objects().size()));
  // The name ends in a time with two decimals, such as "ball 1.25".
  const std::regex name(R"(ball \d+\.\d\d)");
  for (SpawnerObject* clone : pool.Objects()) {
    EXPECT_TRUE(std::regex_match(clone->GetGameObject()->GetName(), name))
        << clone->GetGameObject()->GetName();
    EXPECT_EQ(clone->GetTransform()->GetParent(), spawner->GetTransform());
  }
  // The object the clones are copied from is renamed and kept inactive, so it doesn't take part in
  // the level as a ball of its own.
  ASSERT_TRUE(spawner->spawningObject);
  EXPECT_EQ(spawner->spawningObject->GetGameObject()->GetName(), "Original Object");
  EXPECT_FALSE(spawner->spawningObject->GetGameObject()->IsActiveSelf());

  const size_t made = pool.Objects().size();
  level->ResetLevel();
  EXPECT_EQ(Used(pool), 0);
  for (SpawnerObject* clone : pool.Objects()) {
    EXPECT_FALSE(clone->isAlive);
    EXPECT_FALSE(clone->GetGameObject()->IsActiveSelf());
  }
  // Half a second spans two intervals of this schedule, so a spawner still running after the reset
  // would have handed something out.
  Step(30);
  EXPECT_EQ(Used(pool), 0) << "nothing spawns between a reset and the next start";

  level->StartLevel();
  // With no delay the first spawn falls on the first step, so one step is enough to see which slot
  // is taken.
  Step();
  EXPECT_EQ(Used(pool), 1);
  EXPECT_TRUE(pool.IsUsed()[0]);
  EXPECT_TRUE(pool.Objects()[0]->isAlive);
  EXPECT_EQ(pool.Objects().size(), made) << "the free clones are reused";
}

// The way out covers twice objectOffset at spawningSpeed: 2 * 2 m / 1 m/s = 4 s. That leaves 3 s
// to go when the reset arrives.
TEST_F(SpawnerTest, AResetWhileABallComesOutEndsItsWayOutToo) {
  // 4 s through the portal; the reset comes after 1 s.
  ASSERT_TRUE(Play(Json::array({ObjectSpawnerPart("Spawner",
                                                  {{"delay", 0},
                                                   {"interval", 100},
                                                   {"intervalVariation", 0},
                                                   {"spawningSpeed", 1},
                                                   {"objectOffset", 2}},
                                                  {0, 5, 0})})));
  auto* spawner = Part<ObjectSpawner>("Spawner");
  ASSERT_NE(spawner, nullptr);
  Step(60);
  ASSERT_EQ(spawner->spawnedObjectsPool->Objects().size(), 1u);
  SpawnerObject* ball = spawner->spawnedObjectsPool->Objects()[0];
  ASSERT_TRUE(ball->clipActive);
  level->ResetLevel();
  // Longer than the 3 s that were left, so a way out still running would reach its end here and
  // switch the body to non-kinematic.
  Step(4 * 60);
  EXPECT_FALSE(ball->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(ball->rigidbody->IsKinematic()) << "the dead ball's way out must not finish";
  EXPECT_TRUE(ball->clipActive);

  // Spawned again, it takes the whole way out from the start.
  level->StartLevel();
  // The first slot is handed out again, so ball is the same clone as before. Had it kept the 1 s
  // done before the reset, it would be out by now.
  Step(3 * 60);
  EXPECT_TRUE(ball->rigidbody->IsKinematic()) << "3 s of the 4";
  // The two steps beyond 4 s leave room for the spawn step and for the push that follows the end
  // of the way out.
  Step(60 + 2);
  EXPECT_FALSE(ball->rigidbody->IsKinematic());
}

TEST_F(SpawnerTest, ABallLeavesItsPortalClippedAtTheSpawningSpeedAndThenFalls) {
  // Facing +x, 20 m up; offset 0.6 at 4 m/s takes 0.3 s.
  ASSERT_TRUE(
      Play(Json::array({ObjectSpawnerPart("Spawner",
                                          {{"delay", 0},
                                           {"interval", 100},
                                           {"intervalVariation", 0},
                                           {"spawningSpeed", 4},
                                           {"objectOffset", 0.6},
                                           {"objectSize", {{"x", 1}, {"y", 1}, {"z", 1.5}}}},
                                          {0, 20, 0}, {0, 90, 0})})));
  auto* spawner = Part<ObjectSpawner>("Spawner");
  ASSERT_NE(spawner, nullptr);
  Step();
  ASSERT_EQ(spawner->spawnedObjectsPool->Objects().size(), 1u);
  auto* ball = dynamic_cast<SpawnerBall*>(spawner->spawnedObjectsPool->Objects()[0]);
  ASSERT_NE(ball, nullptr);
  // Compared right after the step that made the ball, while FixedTime still gives that step's
  // time.
  EXPECT_EQ(ball->GetGameObject()->GetName(),
            engine::Text::Format("ball {0:F2}", engine::Time::FixedTime()))
      << "named with the game time of the step that made it";
  engine::Rigidbody* body = ball->rigidbody.Get();
  ASSERT_NE(body, nullptr);
  // The ball is 1.5 across, so its radius is 0.75 and its volume about 1.767; times 8 that gives a
  // mass of about 14.14.
  EXPECT_NEAR(body->GetMass(), 4.0f / 3.0f * std::numbers::pi_v<float> * 0.75f * 0.75f * 0.75f * 8,
              1e-3f);
  EXPECT_NEAR(ball->soundEmitter->mass, body->GetMass(), 1e-4f);
  EXPECT_TRUE(ball->soundEmitter->emitterEnabled);
  EXPECT_FALSE(ball->soundEmitter->firstCollision) << "spawned objects hear their first impact";
  EXPECT_NEAR(ball->GetTransform()->GetLocalScale().x, 1.5f, 1e-5f);
  // Twice the offset over the speed: 2 * 0.6 / 4 = 0.3 s.
  EXPECT_NEAR(ball->spawnDuration, 0.3f, 1e-6f);

  // Coming out: kinematic, cut at the spawner's plane (x = 0, keeping x > 0), no shadow.
  EXPECT_TRUE(body->IsKinematic());
  ASSERT_NE(ball->material, nullptr);
  EXPECT_EQ(ball->material->GetInt("_Clip"), 1);
  // The xyz part is the plane's normal, here the spawner's forward axis +x, and w its offset,
  // which is 0 because the plane passes through the origin.
  const engine::Vector4 plane = ball->material->GetVector("_ClipPlane");
  EXPECT_NEAR(plane.x, 1, 1e-5f);
  EXPECT_NEAR(plane.w, 0, 1e-5f);
  EXPECT_FALSE(ball->renderer->castShadows);
  EXPECT_LT(ball->GetTransform()->GetPosition().x, 0.6f);
  EXPECT_NE(ball->material, spawner->spawningObject->renderer->GetSharedMaterial().get())
      << "each clone cuts its own copy";

  Step(18);  // 0.3 s: the tween has finished and the body was pushed in the step after
  Step(2);
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_EQ(ball->material->GetInt("_Clip"), 0);
  EXPECT_EQ(ball->material->GetVector("_ClipPlane"), engine::Vector4(0, 0, 0, 0));
  EXPECT_TRUE(ball->renderer->castShadows);
  const Vector3 velocity = body->GetVelocity();
  EXPECT_NEAR(velocity.x, 4, 0.1f) << "the exit speed along the spawner's forward axis";
  EXPECT_NEAR(velocity.z, 0, 1e-3f);
  EXPECT_LT(velocity.y, 0) << "falling";
  EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 20, 0.5f);
}

TEST_F(SpawnerTest, AFallingBallShrinksBetween100And200MetresDownAndDiesAt200) {
  ASSERT_TRUE(Play(Json::array({ObjectSpawnerPart("Spawner",
                                                  {{"delay", 0},
                                                   {"interval", 1000},
                                                   {"intervalVariation", 0},
                                                   {"objectSize", {{"x", 1}, {"y", 1}, {"z", 2}}}},
                                                  {0, 0, 0}, {-90, 0, 0})})));
  auto* spawner = Part<ObjectSpawner>("Spawner");
  ASSERT_NE(spawner, nullptr);
  Step(30);
  ASSERT_EQ(spawner->spawnedObjectsPool->Objects().size(), 1u);
  SpawnerObject* ball = spawner->spawnedObjectsPool->Objects()[0];
  const float spawnY = ball->spawnPosition.y;

  // Held still at chosen depths (kinematic, so the late step reads exactly there).
  struct Depth {
    float below;
    float scale;
  };
  // The ball keeps its full size of 2 down to 100 m, then shrinks linearly to nothing at 200 m: at
  // 150 m half is left, 1, and at 190 m a tenth, 0.2.
  for (const Depth& d : {Depth{50, 2}, Depth{100, 2}, Depth{150, 1}, Depth{190, 0.2f}}) {
    ball->rigidbody->SetIsKinematic(true);
    ball->GetTransform()->SetPosition({0, spawnY - d.below, 0});
    Step();
    EXPECT_TRUE(ball->isAlive) << d.below;
    EXPECT_NEAR(ball->GetTransform()->GetLocalScale().x, d.scale, 1e-3f) << d.below;
  }

  // A real fall from 190 m down: it dies once past 200 m and is free in the pool again.
  ball->rigidbody->SetIsKinematic(false);
  // The limit of 600 frames, 10 s, ends the loop with a failed check if the ball never dies.
  int frames = 0;
  while (ball->isAlive && frames < 600) {
    Step();
    ++frames;
  }
  EXPECT_FALSE(ball->isAlive);
  EXPECT_FALSE(ball->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(Used(*spawner->spawnedObjectsPool), 0);
  EXPECT_LT(ball->GetTransform()->GetPosition().y, spawnY - 200);
  // Death is noticed on a step and not at the exact depth, so the ball may overshoot by what it
  // falls in one step. The 2 m allow for that.
  EXPECT_GT(ball->GetTransform()->GetPosition().y, spawnY - 202);
}

TEST_F(SpawnerTest, BoxTemplatesComeInlineOrFromTheSharedTemplateWhichStaysUntouched) {
  const Json inlineBox = {
      {"name", "Box"},
      {"layer", "Obstacle"},
      {"components",
       {{{"type", "BoxCollider"}, {"size", {{"x", 2}, {"y", 1}, {"z", 1}}}},
        {{"type", "Rigidbody"}},
        {{"type", "MeshFilter"}, {"mesh", {{"resource", "Meshes/Cube"}}}},
        {{"type", "MeshRenderer"},
         {"materials", {{{"resource", "Prefabs/_Level/Materials/SpawnerBox"}}}}},
        {{"type", "SpawnerBox"},
         {"rigidbody", Ref("Inline/Box")},
         {"renderer", Ref("Inline/Box")}}}}};
  const Json fields = {{"objectType", 1},
                       {"delay", 0},
                       {"interval", 0.2},
                       {"intervalVariation", 0},
                       {"objectSize", {{"x", 2}, {"y", 1}, {"z", 1}}}};
  // The shared spawner takes the same schedule but a size of 1 x 1.5 x 1, different from the
  // template's 1 x 1 x 1, so a size written into the template itself would show in the last check.
  Json shared = fields;
  shared["spawningObject"] = Json{{"template", "Prefabs/_Level/SpawnerBox"}};
  shared["objectSize"] = Json{{"x", 1}, {"y", 1.5}, {"z", 1}};
  Json inlined = fields;
  inlined["spawningObject"] = Ref("Inline/Box");
  ASSERT_TRUE(Play(Json::array(
      {ObjectSpawnerPart("Inline", inlined, {0, 5, 0}, {0, 0, 0}, Json::array({inlineBox})),
       ObjectSpawnerPart("Shared", shared, {10, 5, 0})})));
  Step(30);
  struct Case {
    const char* spawner;
    float mass;
  };
  // The mass is the box's volume times 3: 2 * 1 * 1 * 3 = 6 and 1 * 1.5 * 1 * 3 = 4.5. Unlike a
  // ball, a box keeps a scale of 1, so its size has to reach the clone some other way than through
  // the transform.
  for (const Case& c : {Case{"Inline", 6}, Case{"Shared", 4.5f}}) {
    auto* spawner = Part<ObjectSpawner>(c.spawner);
    ASSERT_NE(spawner, nullptr) << c.spawner;
    ASSERT_GE(spawner->spawnedObjectsPool->Objects().size(), 2u) << c.spawner;
    for (SpawnerObject* clone : spawner->spawnedObjectsPool->Objects()) {
      auto* box = dynamic_cast<SpawnerBox*>(clone);
      ASSERT_NE(box, nullptr) << c.spawner;
      EXPECT_NEAR(box->rigidbody->GetMass(), c.mass, 1e-4f) << c.spawner;
      EXPECT_EQ(box->GetTransform()->GetLocalScale(), Vector3(1, 1, 1)) << c.spawner;
      EXPECT_TRUE(
          std::regex_match(box->GetGameObject()->GetName(), std::regex(R"(box \d+\.\d\d)")));
    }
    // Holds for both cases: the object a spawner clones from sits under that spawner, even when it
    // came from a shared template.
    EXPECT_EQ(spawner->spawningObject->GetTransform()->GetParent(), spawner->GetTransform());
  }
  // Loaded after the spawner has renamed and deactivated its own object, so a change made to the
  // template in place of a copy would be visible here.
  engine::GameObject* original = engine::Resources::LoadTemplate("Prefabs/_Level/SpawnerBox");
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->GetName(), "SpawnerBox");
  EXPECT_TRUE(original->IsActiveSelf());
  EXPECT_EQ(original->GetComponent<SpawnerBox>()->size, Vector3(1, 1, 1));
}

TEST_F(SpawnerTest, AKnockedProjectileSnapsBackToTheAxisAndDiesPastItsEnd) {
  // From z = -0.5 to z = 10.5 at 3 m/s.
  ASSERT_TRUE(Play(Json::array({ProjectileSpawnerPart(
      "Shooter", {{"delay", 0}, {"interval", 100}, {"intervalVariation", 0}}, 10)})));
  auto* spawner = Part<ProjectileSpawner>("Shooter");
  ASSERT_NE(spawner, nullptr);
  Step();
  ASSERT_EQ(spawner->projectilesPool->Objects().size(), 1u);
  SpawnerProjectile* projectile = spawner->projectilesPool->Objects()[0];
  engine::Rigidbody* body = projectile->rigidbody.Get();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(std::regex_match(projectile->GetGameObject()->GetName(),
                               std::regex(R"(Projectile \d+\.\d\d)")));
  EXPECT_EQ(spawner->projectileObject->GetGameObject()->GetName(), "Original Projectile Object");
  // The flight reaches one projectileSize beyond each portal: from 0 - 0.5 to 10 + 0.5.
  EXPECT_NEAR(projectile->spawnPosition.z, -0.5f, 1e-5f);
  EXPECT_NEAR(projectile->finalPosition.z, 10.5f, 1e-5f);
  EXPECT_NEAR(projectile->GetTransform()->GetLocalScale().x, 0.5f, 1e-6f);
  // The spin is about the flight axis alone, and its rate is random, so only its range can be
  // checked.
  const Vector3 spin = body->GetAngularVelocity();
  EXPECT_NEAR(spin.x, 0, 1e-4f);
  EXPECT_NEAR(spin.y, 0, 1e-4f);
  EXPECT_GE(spin.z, SpawnerProjectile::MIN_SPIN - 1e-4f);
  EXPECT_LE(spin.z, SpawnerProjectile::MAX_SPIN + 1e-4f);
  // Coming out of the start portal: cut there.
  ASSERT_FALSE(projectile->materials.empty());
  EXPECT_TRUE(projectile->clipActive);
  EXPECT_EQ(projectile->materials[0]->GetVector("_ClipPlane"), spawner->GetClipPlaneStart());

  Step(60);  // about 2.5 m along: clear of both portals
  EXPECT_FALSE(projectile->clipActive);
  EXPECT_EQ(projectile->materials[0]->GetInt("_Clip"), 0);
  EXPECT_TRUE(projectile->renderer->castShadows);
  EXPECT_NEAR(body->GetVelocity().z, 3, 1e-3f);

  // Knocked 0.6 m sideways and sent off across: one step later it flies on the axis again.
  const Vector3 at = body->GetPosition();
  body->SetPosition(at + Vector3(0.6f, 0.2f, 0));
  body->AddForce({8, 0, 0}, engine::ForceMode::VelocityChange);
  Step(2);
  EXPECT_NEAR(body->GetPosition().x, 0, 0.011f);
  EXPECT_NEAR(body->GetPosition().y, 1, 0.011f);
  EXPECT_NEAR(body->GetVelocity().x, 0, 1e-3f);

  // Into the end portal: cut by its plane, then gone once past the end.
  while (projectile->isAlive && body->GetPosition().z < 10.1f) Step();
  EXPECT_TRUE(projectile->clipActive);
  EXPECT_EQ(projectile->materials[0]->GetVector("_ClipPlane"), spawner->GetClipPlaneEnd());
  // From z = 10.1 the end is 0.4 m away. At 3 m/s a step covers 0.05 m, so about 8 steps get there
  // and 20 leave a margin.
  Step(20);
  EXPECT_FALSE(projectile->isAlive);
  EXPECT_FALSE(projectile->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(spawner->projectilesPool->IsUsed()[0], false);
}

TEST_F(SpawnerTest, SpawnersThatCannotWorkSaySoAndSpawnNothing) {
  struct Case {
    const char* what;
    Json part;
    // The line expected and how many times it is logged over 3 s at 2 due spawns a second.
    std::string line;
    int times;
  };
  const Json schedule = {{"delay", 0}, {"interval", 0.5}, {"intervalVariation", 0}};
  Json noSpeed = schedule;
  noSpeed["spawningSpeed"] = 0;
  Json box = schedule;
  box["objectType"] = 1;
  Json stillShot = schedule;
  stillShot["projectileSpeed"] = 0;
  // The two zero-distance cases differ in the way the end portal faces. Facing back, it puts the
  // end 0.5 m past the portal and the start lies 0.5 m before it, a flight of 1 m; facing the same
  // way, both points coincide and the flight is 0 m. The missing box is reported at every due
  // spawn, the other problems once.
  const Case cases[] = {
      {"a spawning speed of 0", ObjectSpawnerPart("Stuck spawner", noSpeed, {0, 5, 0}),
       "[ObjectSpawner] Stuck spawner: a spawning speed of 0", 1},
      {"a box spawner without its box", ObjectSpawnerPart("Empty spawner", box, {0, 5, 0}),
       "[ObjectSpawner] cannot spawn object. (spawningObject is null)", 6},
      {"portals in one place", ProjectileSpawnerPart("Flat shooter", schedule, 0),
       "[ProjectileSpawner] Flat shooter: its portals are 0 m apart (a flight of 1 m); nothing is "
       "shot",
       1},
      {"portals in one pose: no direction at all",
       ProjectileSpawnerPart("Same shooter", schedule, 0, {0, 1, 0}, {0, 0, 0}),
       "[ProjectileSpawner] Same shooter: its portals are 0 m apart (a flight of 0 m); nothing is "
       "shot",
       1},
      {"a projectile speed of 0", ProjectileSpawnerPart("Still shooter", stillShot, 5),
       "[ProjectileSpawner] Still shooter: a projectile speed of 0", 1},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Play(Json::array({c.part}))) << c.what;
    const uint64_t before = SpawnedObjects::Count();
    // Cleared after Play, so the count below covers only lines logged while stepping.
    log.Clear();
    // Spawns fall due at 0, 0.5, 1, 1.5, 2 and 2.5 s, six in all. Stopping a step short of 3 s
    // keeps the seventh out.
    Step(3 * 60 - 1);
    EXPECT_EQ(SpawnedObjects::Count(), before) << c.what;
    int seen = 0;
    for (const auto& entry : log.Entries()) {
      // rfind with position 0 can match only at the start of the message, so this is a prefix test
      // and text after the expected line is allowed.
      if (entry.message.rfind(c.line, 0) == 0) ++seen;
    }
    EXPECT_EQ(seen, c.times) << c.what;
    // Part gives null for the component this case doesn't have, so only the block for its own kind
    // of spawner runs.
    if (auto* objects = Part<ObjectSpawner>(c.part["name"])) {
      ASSERT_TRUE(objects->spawnedObjectsPool);
      EXPECT_TRUE(objects->spawnedObjectsPool->Objects().empty()) << c.what;
    }
    if (auto* projectiles = Part<ProjectileSpawner>(c.part["name"])) {
      ASSERT_TRUE(projectiles->projectilesPool);
      EXPECT_TRUE(projectiles->projectilesPool->Objects().empty()) << c.what;
    }
    level->Destroy();
    Step();
  }
}

TEST_F(SpawnerTest, PortalCollidersFollowTheLevelsPhysicsAndTheReportCountsWhatWasSpawned) {
  ASSERT_TRUE(Play(Json::array(
      {ObjectSpawnerPart("Spawner", {{"delay", 0}, {"interval", 0.5}, {"intervalVariation", 0}},
                         {0, 5, 0}),
       ProjectileSpawnerPart("Shooter", {{"delay", 0}, {"interval", 0.5}, {"intervalVariation", 0}},
                             6, {10, 1, 0})})));
  auto* spawner = Part<ObjectSpawner>("Spawner");
  auto* shooter = Part<ProjectileSpawner>("Shooter");
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(shooter, nullptr);
  ASSERT_EQ(spawner->colliders.size(), 1u);
  ASSERT_EQ(shooter->colliders.size(), 2u);
  level->SetEnablePhysics(false);
  EXPECT_FALSE(spawner->colliders[0]->IsEnabled());
  EXPECT_FALSE(shooter->colliders[1]->IsEnabled());
  level->SetEnablePhysics(true);
  EXPECT_TRUE(spawner->colliders[0]->IsEnabled());
  EXPECT_TRUE(shooter->colliders[0]->IsEnabled());

  const uint64_t before = SpawnedObjects::Count();
  Step(60);
  // At 60 steps a second, each spawner fires on the first step and 30 steps later. The third spawn
  // would need a 61st step.
  EXPECT_EQ(SpawnedObjects::Count() - before, 4u) << "two each in a second";
  // The report gives the total for the whole run, so it is compared with the count itself and not
  // with the difference.
  EXPECT_EQ(RunReport::Collect()["spawned"], SpawnedObjects::Count());
}

}  // namespace
}  // namespace game::testing
