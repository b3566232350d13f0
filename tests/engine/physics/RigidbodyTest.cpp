#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "PhysicsScene.h"
#include "engine/base/LogCapture.h"
#include "engine/math/Quat.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

class Bodies : public testing::PhysicsScene {};

TEST_F(Bodies, BallDroppedOnABoxRestsAtItsRadius) {
  Box({0, -0.5f, 0}, {10, 1, 10});
  Rigidbody* ball = Ball({0, 3, 0});
  Step(240);
  EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 0.5f, 0.005f);
  EXPECT_NEAR(glm::length(ball->GetVelocity()), 0, 0.01f);
}

TEST_F(Bodies, BallRollsDownASlopeWithTheRollingAcceleration) {
  const float degrees = 15;
  GameObject* slope = Box({0, 0, 0}, {4, 1, 200});
  slope->GetTransform()->SetEulerAngles({degrees, 0, 0});  // +z runs downhill
  Vector3 up = slope->GetTransform()->Up();
  Rigidbody* ball = Ball(up * 1.0f);
  ball->SetAngularDrag(0);
  ball->SetMaxAngularVelocity(100);
  Step(30);  // settle onto the surface
  float v0 = glm::length(ball->GetVelocity());
  Step(120);
  float v1 = glm::length(ball->GetVelocity());
  // A solid sphere rolling without slipping: a = 5/7 g sin(angle).
  float expected = 5.0f / 7.0f * 9.81f * std::sin(glm::radians(degrees));
  float measured = (v1 - v0) / (120 * DT);
  EXPECT_NEAR(measured, expected, expected * 0.03f);
}

TEST_F(Bodies, ForceModesChangeVelocityByTheirLaw) {
  Physics::SetGravity({0, 0, 0});
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one step, for a push of 10 on a 2 kg body
  };
  const Case cases[] = {{ForceMode::Force, 10 / 2.0f * DT},
                        {ForceMode::Acceleration, 10 * DT},
                        {ForceMode::Impulse, 10 / 2.0f},
                        {ForceMode::VelocityChange, 10}};
  for (const Case& c : cases) {
    Rigidbody* body = Ball({0, 0, 0}, 0.5f, 2);
    body->SetAngularDrag(0);
    Step();
    body->AddForce({10, 0, 0}, c.mode);
    EXPECT_EQ(body->GetVelocity().x, 0) << "forces wait for the step";
    Step();
    EXPECT_NEAR(body->GetVelocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    // Torque in the same mode, against the sphere's inertia 2/5 m r^2 = 0.2.
    body->SetVelocity({0, 0, 0});
    body->AddTorque({0, 0.2f, 0}, c.mode);
    Step();
    float inertia = 0.4f * 2 * 0.25f;
    float expected = (c.mode == ForceMode::Force || c.mode == ForceMode::Impulse)
                         ? c.expectedSpeed / 10 * 2 * 0.2f / inertia
                         : c.expectedSpeed / 10 * 0.2f;
    EXPECT_NEAR(body->GetAngularVelocity().y, expected, 1e-3f) << static_cast<int>(c.mode);
    DestroyImmediate(body->GetGameObject());
  }
}

TEST_F(Bodies, ForceAtAPointAlsoTurnsTheBody) {
  Physics::SetGravity({0, 0, 0});
  Rigidbody* body = Ball({0, 0, 0}, 0.5f, 2);
  body->SetAngularDrag(0);
  body->AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
  Step();
  EXPECT_NEAR(body->GetVelocity().z, 0.5f, 1e-4f);
  // r x F = (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0) over inertia 0.2.
  EXPECT_NEAR(body->GetAngularVelocity().y, -2.5f, 1e-3f);
}

TEST_F(Bodies, DragFollowsTheWrittenLaw) {
  Physics::SetGravity({0, 0, 0});
  Rigidbody* body = Ball({0, 0, 0});
  body->SetDrag(3);
  body->SetVelocity({10, 0, 0});
  Step(10);
  EXPECT_NEAR(body->GetVelocity().x, 10 * std::pow(1 - 3 * DT, 10.0f), 1e-4f);
  // Under gravity the speed tends to |g| / drag.
  Physics::SetGravity({0, -9.81f, 0});
  body->SetVelocity({0, 0, 0});
  Step(600);
  EXPECT_NEAR(body->GetVelocity().y, -9.81f / 3, 0.01f);
}

TEST_F(Bodies, SpinIsClampedToTheMaximumAngularVelocity) {
  Physics::SetGravity({0, 0, 0});
  Rigidbody* body = Ball({0, 0, 0});
  body->SetMaxAngularVelocity(53);
  body->SetAngularDrag(0);
  body->AddTorque({0, 1000, 0}, ForceMode::VelocityChange);
  Step();
  EXPECT_NEAR(glm::length(body->GetAngularVelocity()), 53, 1e-3f);
}

TEST_F(Bodies, FrozenAxesStayPut) {
  Physics::SetGravity({0, 0, 0});
  Rigidbody* body = Ball({0, 0, 0});
  body->SetConstraints(FREEZE_POSITION_Y | FREEZE_ROTATION);
  body->SetVelocity({0, 1, 0});
  body->AddForce({1, 1, 1}, ForceMode::VelocityChange);
  body->AddTorque({1, 1, 1}, ForceMode::VelocityChange);
  Step(10);
  Vector3 p = body->GetTransform()->GetPosition();
  EXPECT_GT(p.x, 0.1f);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(glm::length(body->GetAngularVelocity()), 0);
}

TEST_F(Bodies, GravityOffAndKinematicBodiesDoNotFall) {
  Rigidbody* floating = Ball({0, 5, 0});
  floating->SetUseGravity(false);
  Rigidbody* kinematic = Ball({3, 5, 0});
  kinematic->SetIsKinematic(true);
  Step(30);
  EXPECT_EQ(floating->GetTransform()->GetPosition().y, 5);
  EXPECT_EQ(kinematic->GetTransform()->GetPosition().y, 5);
  floating->SetUseGravity(true);
  kinematic->SetIsKinematic(false);
  Step(30);
  EXPECT_LT(floating->GetTransform()->GetPosition().y, 4);
  EXPECT_LT(kinematic->GetTransform()->GetPosition().y, 4);
}

TEST_F(Bodies, TurningKinematicStopsTheBodyAtOnce) {
  Rigidbody* ball = Ball({0, 5, 0});
  Step(20);
  ASSERT_LT(ball->GetVelocity().y, -1);
  ball->SetIsKinematic(true);
  EXPECT_EQ(glm::length(ball->GetVelocity()), 0) << "read back before the next step";
  Vector3 held = ball->GetTransform()->GetPosition();
  Step(10);
  EXPECT_EQ(ball->GetTransform()->GetPosition(), held);
  EXPECT_EQ(glm::length(ball->GetVelocity()), 0);
}

TEST_F(Bodies, PushesOutsideTheWorldAreDropped) {
  Physics::SetGravity({0, 0, 0});
  Rigidbody* early = Ball({0, 0, 0});
  Rigidbody* late = Ball({5, 0, 0});
  late->AddForce({0, 0, 10}, ForceMode::VelocityChange);  // pending when it leaves
  for (Rigidbody* body : {early, late}) body->SetEnabled(false);
  EXPECT_EQ(early->GetGameObject()->GetComponent<SphereCollider>()->GetAttachedRigidbody(),
            nullptr);
  early->AddForce({0, 0, 10}, ForceMode::VelocityChange);
  early->AddExplosionForce(100, {0, 0, -1}, 5, 0, ForceMode::VelocityChange);
  Step();
  for (Rigidbody* body : {early, late}) body->SetEnabled(true);
  Step(2);
  EXPECT_EQ(glm::length(early->GetVelocity()), 0);
  EXPECT_EQ(glm::length(late->GetVelocity()), 0);
}

TEST_F(Bodies, ExplosionPushesOnlyBodiesWithinItsRadius) {
  Physics::SetGravity({0, 0, 0});
  Rigidbody* near = Ball({3, 0, 0});
  Rigidbody* far = Ball({12, 0, 0});
  Rigidbody* above = Ball({0, 0, 5});
  Step();
  for (Rigidbody* body : {near, far, above}) {
    body->AddExplosionForce(200, {0, 0, 0}, 10, 0.5f, ForceMode::Acceleration);
  }
  Step();
  Vector3 v = near->GetVelocity();
  // 200 * (1 - 3/10) along (3, 0.5, 0) normalised, for one step.
  Vector3 expected = glm::normalize(Vector3(3, 0.5f, 0)) * 140.0f * DT;
  EXPECT_NEAR(v.x, expected.x, 1e-3f);
  EXPECT_NEAR(v.y, expected.y, 1e-3f);
  EXPECT_EQ(glm::length(far->GetVelocity()), 0);
  EXPECT_GT(above->GetVelocity().z, 0);
  EXPECT_GT(above->GetVelocity().y, 0) << "the lowered centre throws bodies up";
}

// A ball that cannot roll must ride exactly where it sits: only the platform's kinematic
// velocity at the contact can carry it. A rolling ball keeps 2/7 of a sudden belt speed.
TEST_F(Bodies, KinematicPlatformCarriesARestingBall) {
  GameObject* platform = Box({0, 0, 0}, {4, 0.5f, 4}, "platform");
  Rigidbody* body = platform->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  Rigidbody* ball = Ball({0.5f, 0.75f, 0});
  ball->SetConstraints(FREEZE_ROTATION);
  Step(60);
  ASSERT_NEAR(ball->GetTransform()->GetPosition().y, 0.75f, 0.01f);
  Vector3 start = ball->GetTransform()->GetPosition();
  float yaw = 0;
  for (int i = 1; i <= 120; ++i) {
    yaw += 0.5f;
    body->MovePosition({i * 0.01f, 0, 0});  // 0.6 m/s
    body->MoveRotation(Quat::Euler({0, yaw, 0}));
    Step();
  }
  Vector3 end = ball->GetTransform()->GetPosition();
  Vector3 platformPos = platform->GetTransform()->GetPosition();
  // The platform lands exactly where it was sent.
  EXPECT_EQ(platformPos, Vector3(120 * 0.01f, 0, 0));
  EXPECT_EQ(platform->GetTransform()->GetRotation(), glm::normalize(Quat::Euler({0, yaw, 0})));
  EXPECT_NEAR(platform->GetTransform()->GetEulerAngles().y, 60, 1e-3f);
  EXPECT_NEAR(end.y, 0.75f, 0.02f);
  Vector3 offset = glm::inverse(Quat::Euler({0, 60, 0})) * (end - platformPos);
  EXPECT_NEAR(offset.x, start.x, 0.05f);
  EXPECT_NEAR(offset.z, start.z, 0.05f);
}

TEST_F(Bodies, ConveyorDragsARestingBallAtItsSpeed) {
  GameObject* belt = Box({0, 0, 0}, {6, 0.5f, 40}, "belt");
  Rigidbody* body = belt->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  Rigidbody* sliding = Ball({-1.5f, 0.75f, -15});
  sliding->SetConstraints(FREEZE_ROTATION);
  Rigidbody* rolling = Ball({1.5f, 0.75f, -15});
  rolling->SetAngularDrag(0);
  Step(60);
  const float speed = 3;
  float zAfterTwoSeconds = 0;
  for (int i = 0; i < 180; ++i) {
    // Teleport back by one step's travel, then move to the rest pose within the same step.
    body->SetPosition(Vector3(0, 0, -speed * DT));
    body->MovePosition(Vector3(0, 0, 0));
    Step();
    if (i == 119) zAfterTwoSeconds = sliding->GetTransform()->GetPosition().z;
  }
  EXPECT_NEAR(belt->GetTransform()->GetPosition().z, 0, 1e-6f);
  EXPECT_NEAR(sliding->GetVelocity().z, speed, speed * 0.02f);
  EXPECT_NEAR(sliding->GetTransform()->GetPosition().z - zAfterTwoSeconds, speed, 0.05f);
  EXPECT_NEAR(rolling->GetVelocity().z, speed * 2 / 7, speed * 0.03f);
}

TEST_F(Bodies, CompoundBodyTakesItsCentreAndInertiaFromItsColliders) {
  GameObject* root = GameObject::Create("dumbbell");
  Rigidbody* body = root->AddComponent<Rigidbody>();
  body->SetMass(2);
  for (float x : {-1.0f, 1.0f}) {
    GameObject* end = GameObject::Create("end");
    end->GetTransform()->SetParent(root->GetTransform());
    end->GetTransform()->SetLocalPosition({x + 2, 0, 0});
    end->AddComponent<SphereCollider>()->SetRadius(0.5f);
  }
  Vector3 com = body->GetCenterOfMass();
  EXPECT_NEAR(com.x, 2, 1e-5f);
  EXPECT_NEAR(com.y, 0, 1e-5f);
  Vector3 inertia = body->GetInertiaTensor();
  // Two 1 kg spheres 1 m off the axis: 2 * (0.1 + 1) about y and z, 2 * 0.1 about x.
  std::array<float, 3> sorted = {inertia.x, inertia.y, inertia.z};
  std::sort(sorted.begin(), sorted.end());
  EXPECT_NEAR(sorted[0], 0.2f, 1e-3f);
  EXPECT_NEAR(sorted[1], 2.2f, 1e-3f);
  EXPECT_NEAR(sorted[2], 2.2f, 1e-3f);
  // It falls as one body.
  Step(30);
  Transform* first = root->GetTransform()->GetChild(0);
  Transform* second = root->GetTransform()->GetChild(1);
  EXPECT_NEAR(glm::length(first->GetPosition() - second->GetPosition()), 2, 1e-4f);
  EXPECT_LT(root->GetTransform()->GetPosition().y, -0.5f);
}

TEST_F(Bodies, SetCentreOfMassMovesWhereTheBodyTurnsAbout) {
  Physics::SetGravity({0, 0, 0});
  GameObject* crate = Box({0, 3, 0}, {1, 1, 1}, "crate");
  Rigidbody* body = crate->AddComponent<Rigidbody>();
  body->SetMass(6);
  body->SetAngularDrag(0);
  body->SetCenterOfMass({0, -0.4f, 0});
  EXPECT_NEAR(body->GetCenterOfMass().y, -0.4f, 1e-5f);
  EXPECT_NEAR(body->GetWorldCenterOfMass().y, 2.6f, 1e-5f);
  // A 6 kg unit cube: m / 6 = 1 about its centre, plus m d^2 = 0.96 off the axes through it.
  Vector3 inertia = body->GetInertiaTensor();
  EXPECT_NEAR(inertia.x, 1.96f, 1e-3f);
  EXPECT_NEAR(inertia.y, 1, 1e-3f);
  EXPECT_NEAR(inertia.z, 1.96f, 1e-3f);
  // Pushed through the new centre it only moves; pushed through the box's middle it turns.
  body->AddForceAtPosition({6, 0, 0}, {0, 2.6f, 0}, ForceMode::Impulse);
  Step();
  EXPECT_NEAR(body->GetVelocity().x, 1, 1e-4f);
  EXPECT_NEAR(glm::length(body->GetAngularVelocity()), 0, 1e-5f);
  Vector3 position = crate->GetTransform()->GetPosition();
  EXPECT_NEAR(position.y, 3, 1e-5f) << "the transform keeps the object's own origin";
  body->AddForceAtPosition({6, 0, 0}, position, ForceMode::Impulse);
  Step();
  // r x F = (0, 0.4, 0) x (6, 0, 0) = (0, 0, -2.4) over 1.96.
  EXPECT_NEAR(body->GetAngularVelocity().z, -2.4f / 1.96f, 1e-3f);
}

TEST_F(Bodies, ScaledBodyPushedAtItsColliderCentreDoesNotTurn) {
  Physics::SetGravity({0, 0, 0});
  GameObject* go = GameObject::Create("scaled");
  go->GetTransform()->SetLocalScale({2, 2, 2});
  auto* sphere = go->AddComponent<SphereCollider>();
  sphere->SetCenter({1, 0, 0});
  Rigidbody* body = go->AddComponent<Rigidbody>();
  Vector3 centre = sphere->GetBounds().center;
  ASSERT_NEAR(centre.x, 2, 1e-5f);
  Vector3 com = body->GetWorldCenterOfMass();
  EXPECT_NEAR(glm::length(com - centre), 0, 1e-5f);
  body->AddForceAtPosition({0, 0, 1}, centre, ForceMode::Impulse);
  Step();
  EXPECT_NEAR(body->GetVelocity().z, 1, 1e-4f);
  EXPECT_NEAR(glm::length(body->GetAngularVelocity()), 0, 1e-5f);
}

TEST_F(Bodies, RefusesABadMass) {
  LogCapture log;
  Rigidbody* body = Ball({0, 0, 0}, 0.5f, 3);
  body->SetMass(0);
  body->SetMass(-1);
  EXPECT_EQ(body->GetMass(), 3);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(Bodies, RefusesNonFiniteInputAndKeepsTheBody) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  Box({0, -0.5f, 0}, {10, 1, 10});
  Rigidbody* body = Ball({0, 0.5f, 0});
  Step(10);
  LogCapture log;
  body->AddForce({nan, 0, 0});
  body->AddTorque({0, inf, 0}, ForceMode::Impulse);
  body->AddExplosionForce(nan, {0, 0, 0}, 5);
  body->SetVelocity({inf, 0, 0});
  body->SetAngularVelocity({0, 0, nan});
  body->SetPosition({0, nan, 0});
  body->SetRotation(Quaternion(nan, 0, 0, 0));
  body->MovePosition({inf, 0, 0});
  body->MoveRotation(Quaternion(1, nan, 0, 0));
  EXPECT_EQ(log.Count(LogLevel::Error), 9u);
  Step(10);
  Vector3 p = body->GetTransform()->GetPosition();
  EXPECT_NEAR(glm::length(p - Vector3(0, 0.5f, 0)), 0, 0.01f);
  EXPECT_LT(glm::length(body->GetVelocity()), 0.01f);
}

// The engine's reference scene in small: a waved triangle course, kinematic platforms that move
// and turn every step, crates dropped onto both, and a ball pushed across them. Returns a hash of
// every dynamic body's pose bits after 300 steps.
uint64_t RunReferenceScene() {
  Engine engine;
  auto mesh = testing::PhysicsScene::Grid(
      40, 1, [](float x, float z) { return 0.3f * std::sin(x * 0.4f) * std::cos(z * 0.3f); });
  testing::PhysicsScene::MeshFloor(mesh);
  std::vector<Rigidbody*> platforms;
  for (int i = 0; i < 4; ++i) {
    GameObject* platform = testing::PhysicsScene::Box({i * 4.0f - 6, 0.3f, 4}, {3, 0.3f, 3});
    platforms.push_back(platform->AddComponent<Rigidbody>());
    platforms.back()->SetIsKinematic(true);
  }
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 6; ++i) {
    GameObject* crate =
        testing::PhysicsScene::Box({i * 1.5f - 4, 2 + i * 0.3f, 2 + (i % 2) * 2.0f}, {1, 1, 1});
    bodies.push_back(crate->AddComponent<Rigidbody>());
  }
  Rigidbody* ball = testing::PhysicsScene::Ball({0, 1.5f, -5});
  bodies.push_back(ball);
  for (int step = 0; step < 300; ++step) {
    for (int i = 0; i < 4; ++i) {
      platforms[static_cast<size_t>(i)]->MovePosition(
          {i * 4.0f - 6 + std::sin(step * 0.03f + i), 0.3f, 4});
      platforms[static_cast<size_t>(i)]->MoveRotation(Quat::Euler({0, step * 0.5f + i * 20, 0}));
    }
    ball->AddForce({std::sin(step * 0.05f) * 40, 0, 60});
    engine.RunFrame();
  }
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&](float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    hash = (hash ^ bits) * 1099511628211ull;
  };
  for (Rigidbody* body : bodies) {
    Vector3 p = body->GetTransform()->GetPosition();
    Quaternion q = body->GetTransform()->GetRotation();
    for (float v : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) mix(v);
  }
  return hash;
}

TEST(PhysicsDeterminism, SameSceneGivesBitIdenticalPoses) {
  uint64_t first = RunReferenceScene();
  EXPECT_EQ(RunReferenceScene(), first);
}

// Pinned: a change of compiler, flags, Bullet or the physics layer that moves a single bit of the
// outcome fails here (replays rely on it). Both presets give this value. When the change is meant
// (a fix to the physics), take the new value from the failure message, check that it is the same
// in the default and asan presets and that the ball's tests and bench_physics still hold, and
// replace it in the same commit, saying why in the message.
constexpr uint64_t REFERENCE_SCENE_HASH = 0x4d959ddda61bfc1dull;

TEST(PhysicsDeterminism, ReferenceSceneKeepsItsPinnedHash) {
  EXPECT_EQ(RunReferenceScene(), REFERENCE_SCENE_HASH)
      << "0x" << std::hex << RunReferenceScene() << " (see the comment above)";
}

}  // namespace
}  // namespace engine
