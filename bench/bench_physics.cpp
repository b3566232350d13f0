// The physics reference scene stepped 6,000 times, through the engine layer and written directly
// against Bullet (as the library comes, and given the layer's settings): a 5 kg ball pushed round
// a loop over an 80,000-triangle waved course, across 40 kinematic platforms that move and turn
// every step, among 1 kg crates (10, 40 and 160: the benchmark's argument). Reports median and
// p99 per step, the dynamic bodies awake per step and the ball's falls for each, and the layer's
// cost and awake bodies relative to both bare scenes. A second benchmark times a level's static
// scenery through the layer.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int STEPS = 6000;
constexpr float DT = 1.0f / 60.0f;
constexpr int CELLS = 200;
constexpr int PLATFORMS = 40;
constexpr float CRATE_MASS = 1;
constexpr float LOOP_RADIUS = 60;
constexpr float PI = 3.14159265358979f;

float Height(float x, float z) { return 0.5f * std::sin(x * 0.15f) * std::cos(z * 0.1f); }

void CourseData(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices) {
  float half = CELLS * 0.5f;
  for (int z = 0; z <= CELLS; ++z) {
    for (int x = 0; x <= CELLS; ++x) {
      float px = x - half, pz = z - half;
      vertices.emplace_back(px, Height(px, pz), pz);
    }
  }
  auto at = [](int x, int z) { return static_cast<uint32_t>(z * (CELLS + 1) + x); };
  for (int z = 0; z < CELLS; ++z) {
    for (int x = 0; x < CELLS; ++x) {
      indices.insert(indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1)});
      indices.insert(indices.end(), {at(x, z), at(x + 1, z + 1), at(x + 1, z)});
    }
  }
}

// Platforms sit on the loop, their tops 0.3 m above the ground, so the ball climbs over them.
void PlatformPose(int i, int step, Vector3& position, Quaternion& rotation) {
  float angle = 2 * PI * i / PLATFORMS;
  float t = step * DT;
  float radius = LOOP_RADIUS + 2 * std::sin(t * 0.8f + i);
  float x = radius * std::cos(angle), z = radius * std::sin(angle);
  position = Vector3(x, Height(x, z) + 0.05f, z);
  rotation = Quat::Euler({0, t * 30 + i * 10.0f, 0});
}

Vector3 CrateStart(int i, int crates) {
  float angle = 2 * PI * (i + 0.5f) / crates;
  float x = (LOOP_RADIUS + 1) * std::cos(angle), z = (LOOP_RADIUS + 1) * std::sin(angle);
  return {x, Height(x, z) + 1.5f, z};
}

// The ball's path through the crates and platforms is chaotic: a rounding difference sends it
// elsewhere, and with it what the step costs and which crates sleep. Each scene runs from four
// places round the loop and reports the mean, so that two ways of stepping the same scene compare.
constexpr int VARIANTS = 4;

float VariantAngle(int variant) { return variant * 2 * PI / VARIANTS; }

Vector3 BallStart(int variant) {
  float x = LOOP_RADIUS * std::cos(VariantAngle(variant));
  float z = LOOP_RADIUS * std::sin(VariantAngle(variant));
  return {x, Height(x, z) + 0.6f, z};
}

// Pulls the ball toward a point running ahead of it round the loop.
Vector3 BallForce(const Vector3& position, int step, int variant) {
  float angle = step * DT * 0.2f + 0.3f + VariantAngle(variant);
  Vector3 target(LOOP_RADIUS * std::cos(angle), position.y, LOOP_RADIUS * std::sin(angle));
  Vector3 toward = target - position;
  float length = glm::length(toward);
  return length > 1e-4f ? toward / length * 60.0f : Vector3(0, 0, 0);
}

// Per-step times and how many of the dynamic bodies (crates and ball) were awake.
struct SceneRun {
  std::vector<double> us;
  double awake = 0;
  int falls = 0;
  double Median() {
    std::sort(us.begin(), us.end());
    return us[us.size() / 2];
  }
  double P99() {
    std::sort(us.begin(), us.end());
    return us[us.size() * 99 / 100];
  }
};

double Microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// The ball is put back at rest when a platform throws it off the course.
bool Fell(const Vector3& position) { return position.y < -5; }

SceneRun RunLayer(int variant, int crates) {
  Engine engine;
  auto mesh = std::make_shared<Mesh>("course");
  std::vector<Vector3> vertices;
  std::vector<uint32_t> indices;
  CourseData(vertices, indices);
  mesh->SetVertices(vertices);
  mesh->SetTriangles(indices, 0);
  GameObject::Create("course")->AddComponent<MeshCollider>()->SetSharedMesh(mesh);

  std::vector<Rigidbody*> platforms;
  for (int i = 0; i < PLATFORMS; ++i) {
    GameObject* go = GameObject::Create("platform");
    Vector3 p;
    Quaternion q;
    PlatformPose(i, 0, p, q);
    go->GetTransform()->SetPositionAndRotation(p, q);
    go->AddComponent<BoxCollider>()->SetSize({4, 0.5f, 4});
    Rigidbody* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    platforms.push_back(body);
  }
  std::vector<Rigidbody*> dynamic;
  for (int i = 0; i < crates; ++i) {
    GameObject* go = GameObject::Create("crate");
    go->GetTransform()->SetPosition(CrateStart(i, crates));
    go->AddComponent<BoxCollider>();
    Rigidbody* body = go->AddComponent<Rigidbody>();
    body->SetMass(CRATE_MASS);
    body->SetAngularDrag(0);
    dynamic.push_back(body);
  }
  GameObject* ballObject = GameObject::Create("ball");
  ballObject->GetTransform()->SetPosition(BallStart(variant));
  ballObject->AddComponent<SphereCollider>()->SetRadius(0.5f);
  Rigidbody* ball = ballObject->AddComponent<Rigidbody>();
  ball->SetMass(5);
  ball->SetDrag(0.2f);
  ball->SetAngularDrag(0.6f);
  ball->SetMaxAngularVelocity(53);
  ball->SetSleepSpeeds(Rigidbody::ROLLING);  // as the game's balls
  dynamic.push_back(ball);
  engine.RunFrame();  // the world takes in the scene

  SceneRun run;
  run.us.reserve(STEPS);
  int awake = 0;
  for (int step = 1; step <= STEPS; ++step) {
    auto start = Clock::now();
    for (int i = 0; i < PLATFORMS; ++i) {
      Vector3 p;
      Quaternion q;
      PlatformPose(i, step, p, q);
      platforms[static_cast<size_t>(i)]->MovePosition(p);
      platforms[static_cast<size_t>(i)]->MoveRotation(q);
    }
    ball->AddForce(BallForce(ball->GetPosition(), step, variant));
    engine.RunFrame();
    Vector3 v = ball->GetVelocity();
    if (glm::length(v) > 30) ball->SetVelocity(v * (30 / glm::length(v)));
    if (Fell(ball->GetPosition())) {
      ball->SetPosition(BallStart(variant));
      ball->SetVelocity({0, 0, 0});
      ball->SetAngularVelocity({0, 0, 0});
      ++run.falls;
    }
    run.us.push_back(Microseconds(Clock::now() - start));
    for (Rigidbody* body : dynamic) awake += body->IsSleeping() ? 0 : 1;
  }
  run.awake = static_cast<double>(awake) / STEPS;
  benchmark::DoNotOptimize(ballObject->GetTransform()->GetPosition());
  return run;
}

btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
btQuaternion Bt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }

// What the bare scene takes from the layer. Without it the library runs as constructed: 0.5
// friction on every object (multiplied per contact), sleeping below 0.8 m/s and 1 rad/s, no
// continuous collision, every bound refreshed each step, the course awake. The internal-edge fix
// is the library's own and both sides keep it: a ball on a triangle floor needs it.
struct BareSettings {
  bool layerSettings = false;
  float friction = PhysicsMaterial().dynamicFriction;  // the layer's default material
  Rigidbody::SleepSpeeds crateSleep = Rigidbody().GetSleepSpeeds();
  Rigidbody::SleepSpeeds ballSleep = Rigidbody::ROLLING;
};

float gBareFriction = 0;

// The library's fix expects the mesh on side B; the course joins the world first, so it is.
bool BareEdgeContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                     const btCollisionObjectWrapper* w1, int partId1, int index1) {
  btAdjustInternalEdgeContacts(cp, w1, w0, partId1, index1);
  return true;
}

bool BareLayerContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0,
                      int index0, const btCollisionObjectWrapper* w1, int partId1, int index1) {
  BareEdgeContact(cp, w0, partId0, index0, w1, partId1, index1);
  cp.m_combinedFriction = gBareFriction;
  return true;
}

SceneRun RunBare(const BareSettings& settings, int variant, int crates) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity(btVector3(0, -9.81f, 0));
  if (settings.layerSettings) world.setForceUpdateAllAabbs(false);
  gBareFriction = settings.friction;
  gContactAddedCallback = settings.layerSettings ? &BareLayerContact : &BareEdgeContact;
  // Every body asks for the callback, as the layer's do; the library calls it only for
  // pairs where one side asks, and the edge fix needs the course's side.
  const int everyContact =
      settings.layerSettings ? btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : 0;

  std::vector<Vector3> vertices;
  std::vector<uint32_t> indices;
  CourseData(vertices, indices);
  std::vector<btScalar> points;
  for (const Vector3& v : vertices) points.insert(points.end(), {v.x, v.y, v.z});
  std::vector<int> triangles(indices.begin(), indices.end());
  btTriangleIndexVertexArray data(static_cast<int>(triangles.size() / 3), triangles.data(),
                                  3 * sizeof(int), static_cast<int>(vertices.size()), points.data(),
                                  3 * sizeof(btScalar));
  btBvhTriangleMeshShape courseShape(&data, true);
  courseShape.setMargin(0.01f);
  btTriangleInfoMap edgeInfo;
  btGenerateInternalEdgeInfo(&courseShape, &edgeInfo);
  btCollisionObject course;
  course.setCollisionShape(&courseShape);
  course.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                           btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  world.addCollisionObject(&course, btBroadphaseProxy::StaticFilter,
                           btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  if (settings.layerSettings) course.forceActivationState(ISLAND_SLEEPING);

  std::vector<std::unique_ptr<btRigidBody>> bodies;
  btBoxShape platformShape(btVector3(2, 0.25f, 2));
  btBoxShape crateShape(btVector3(0.5f, 0.5f, 0.5f));
  btSphereShape ballShape(0.5f);
  auto adopt = [&](btRigidBody& body, Rigidbody::SleepSpeeds sleep) {
    if (settings.layerSettings && !body.isStaticOrKinematicObject()) {
      // Continuous collision from half the thinnest size, as the layer does.
      body.setCcdMotionThreshold(0.5f);
      body.setCcdSweptSphereRadius(0.25f);
      body.setSleepingThresholds(sleep.linear, sleep.angular);
    }
    body.setCollisionFlags(body.getCollisionFlags() | everyContact);
    world.addRigidBody(&body);
  };
  std::vector<btRigidBody*> platforms;
  for (int i = 0; i < PLATFORMS; ++i) {
    Vector3 p;
    Quaternion q;
    PlatformPose(i, 0, p, q);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &platformShape);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(btTransform(Bt(q), Bt(p)));
    body->setInterpolationWorldTransform(body->getWorldTransform());
    body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setActivationState(DISABLE_DEACTIVATION);
    adopt(*body, settings.crateSleep);
    platforms.push_back(body.get());
    bodies.push_back(std::move(body));
  }
  std::vector<btRigidBody*> dynamic;
  for (int i = 0; i < crates; ++i) {
    btVector3 inertia;
    crateShape.calculateLocalInertia(CRATE_MASS, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(CRATE_MASS, nullptr, &crateShape, inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(CrateStart(i, crates))));
    adopt(*body, settings.crateSleep);
    dynamic.push_back(body.get());
    bodies.push_back(std::move(body));
  }
  btVector3 ballInertia;
  ballShape.calculateLocalInertia(5, ballInertia);
  btRigidBody::btRigidBodyConstructionInfo ballInfo(5, nullptr, &ballShape, ballInertia);
  btRigidBody ball(ballInfo);
  ball.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(BallStart(variant))));
  adopt(ball, settings.ballSleep);
  dynamic.push_back(&ball);
  world.stepSimulation(DT, 0, DT);

  SceneRun run;
  run.us.reserve(STEPS);
  int awake = 0;
  for (int step = 1; step <= STEPS; ++step) {
    auto start = Clock::now();
    for (int i = 0; i < PLATFORMS; ++i) {
      Vector3 p;
      Quaternion q;
      PlatformPose(i, step, p, q);
      platforms[static_cast<size_t>(i)]->setWorldTransform(btTransform(Bt(q), Bt(p)));
    }
    const btVector3& o = ball.getWorldTransform().getOrigin();
    // The push, then the game's drag and spin limit, by hand in the layer's order.
    btVector3 push = Bt(BallForce(Vector3(o.x(), o.y(), o.z()), step, variant)) * (DT / 5);
    ball.setLinearVelocity((ball.getLinearVelocity() + push) * (1 - 0.2f * DT));
    btVector3 spin = ball.getAngularVelocity() * (1 - 0.6f * DT);
    if (spin.length() > 53) spin *= 53 / spin.length();
    ball.setAngularVelocity(spin);
    ball.activate(true);
    world.stepSimulation(DT, 0, DT);
    spin = ball.getAngularVelocity();
    if (spin.length() > 53) ball.setAngularVelocity(spin * (53 / spin.length()));
    btVector3 v = ball.getLinearVelocity();
    if (v.length() > 30) ball.setLinearVelocity(v * (30 / v.length()));
    if (Fell(Vector3(o.x(), o.y(), o.z()))) {
      ball.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(BallStart(variant))));
      ball.setInterpolationWorldTransform(ball.getWorldTransform());
      ball.setLinearVelocity(btVector3(0, 0, 0));
      ball.setAngularVelocity(btVector3(0, 0, 0));
      ball.activate(true);
      ++run.falls;
    }
    run.us.push_back(Microseconds(Clock::now() - start));
    for (btRigidBody* body : dynamic) awake += body->isActive() ? 1 : 0;
  }
  run.awake = static_cast<double>(awake) / STEPS;
  benchmark::DoNotOptimize(ball.getWorldTransform());
  for (auto& body : bodies) world.removeRigidBody(body.get());
  world.removeRigidBody(&ball);
  world.removeCollisionObject(&course);
  return run;
}

// Best median and p99 of repeated runs (other work on a shared machine makes single runs noisy);
// the awake count is the same each time.
struct Best {
  double median = 1e30, p99 = 1e30, awake = 0;
  int falls = 0;
  void Take(SceneRun run) {
    median = std::min(median, run.Median());
    p99 = std::min(p99, run.P99());
    awake = run.awake;
    falls = run.falls;
  }
  void Report(benchmark::State& state, const std::string& name) const {
    state.counters[name + "_median_us"] = median;
    state.counters[name + "_p99_us"] = p99;
    state.counters[name + "_awake"] = awake;
    state.counters[name + "_falls"] = falls;
  }
};

// The mean over the variants of each variant's best.
struct Mean {
  Best sum{0, 0, 0, 0};
  int count = 0;
  void Add(const Best& best) {
    sum.median += best.median;
    sum.p99 += best.p99;
    sum.awake += best.awake;
    sum.falls += best.falls;
    ++count;
  }
  Best Get() const { return {sum.median / count, sum.p99 / count, sum.awake / count, sum.falls}; }
};

// Three scenes: the layer, the bare library as constructed, and the bare library given the
// layer's settings (what is left between those two is the layer's own bookkeeping). The scenes
// alternate, twice for each variant. The argument is the number of crates.
void BM_CourseStep(benchmark::State& state) {
  const int crates = static_cast<int>(state.range(0));
  BareSettings defaults;
  BareSettings layerSettings;
  layerSettings.layerSettings = true;
  for (auto _ : state) {
    Mean layerMean, bareMean, bareLayerMean;
    for (int variant = 0; variant < VARIANTS; ++variant) {
      Best layer, bare, bareLayer;
      for (int round = 0; round < 2; ++round) {
        bare.Take(RunBare(defaults, variant, crates));
        bareLayer.Take(RunBare(layerSettings, variant, crates));
        layer.Take(RunLayer(variant, crates));
      }
      layerMean.Add(layer);
      bareMean.Add(bare);
      bareLayerMean.Add(bareLayer);
    }
    Best layer = layerMean.Get(), bare = bareMean.Get(), bareLayer = bareLayerMean.Get();
    layer.Report(state, "layer");
    bare.Report(state, "bare_defaults");
    bareLayer.Report(state, "bare_layer_settings");
    state.counters["layer_over_defaults_median"] = layer.median / bare.median;
    state.counters["layer_over_defaults_p99"] = layer.p99 / bare.p99;
    state.counters["layer_over_defaults_awake"] = layer.awake / bare.awake;
    state.counters["layer_over_settings_median"] = layer.median / bareLayer.median;
    state.counters["layer_over_settings_p99"] = layer.p99 / bareLayer.p99;
  }
}
BENCHMARK(BM_CourseStep)->Arg(10)->Arg(40)->Arg(160)->Iterations(1)->Unit(benchmark::kMillisecond);

// A level's worth of static scenery: 300 boxes in 10 sections under one root, a floor and a
// ball rolled round a circle among them, while something without physics (a camera) moves every
// step, as in the game. What the step costs here is what the layer spends on colliders that
// never move.
SceneRun RunScenery() {
  Engine engine;
  GameObject* level = GameObject::Create("level");
  for (int section = 0; section < 10; ++section) {
    GameObject* group = GameObject::Create("section");
    group->GetTransform()->SetParent(level->GetTransform());
    float angle = 2 * PI * section / 10;
    group->GetTransform()->SetLocalPosition({30 * std::cos(angle), 0, 30 * std::sin(angle)});
    for (int i = 0; i < 30; ++i) {
      GameObject* box = GameObject::Create("box");
      box->GetTransform()->SetParent(group->GetTransform());
      box->GetTransform()->SetLocalPosition({(i % 6) * 2.0f - 5, 0.5f, (i / 6) * 2.0f - 4});
      box->AddComponent<BoxCollider>();
    }
  }
  GameObject* floor = GameObject::Create("floor");
  floor->GetTransform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
  GameObject* camera = GameObject::Create("camera");
  GameObject* ballObject = GameObject::Create("ball");
  ballObject->GetTransform()->SetPosition({10, 0.5f, 0});
  ballObject->AddComponent<SphereCollider>()->SetRadius(0.5f);
  Rigidbody* ball = ballObject->AddComponent<Rigidbody>();
  ball->SetMass(5);
  ball->SetDrag(0.2f);
  engine.RunFrame();

  SceneRun run;
  run.us.reserve(STEPS);
  int awake = 0;
  for (int step = 1; step <= STEPS; ++step) {
    auto start = Clock::now();
    float angle = step * DT * 0.5f;
    Vector3 target(10 * std::cos(angle), 0.5f, 10 * std::sin(angle));
    Vector3 toward = target - ball->GetPosition();
    ball->AddForce(toward * 20.0f);
    camera->GetTransform()->SetPosition(ball->GetPosition() + Vector3(0, 5, -8));
    engine.RunFrame();
    run.us.push_back(Microseconds(Clock::now() - start));
    awake += ball->IsSleeping() ? 0 : 1;
  }
  run.awake = static_cast<double>(awake) / STEPS;
  benchmark::DoNotOptimize(ballObject->GetTransform()->GetPosition());
  return run;
}

void BM_SceneryStep(benchmark::State& state) {
  for (auto _ : state) {
    Best scenery;
    for (int round = 0; round < 4; ++round) scenery.Take(RunScenery());
    scenery.Report(state, "layer");
  }
}
BENCHMARK(BM_SceneryStep)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
