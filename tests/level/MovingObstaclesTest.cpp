// The moving obstacles in fixture levels with real physics: riders carried by a moving platform
// whose path is placed by the level's pose, the hammer's swing and head colliders, the hinge
// platform rebuilt at every reset (and a plate without size left still), the conveyor dragging a
// box at its speed without going anywhere, and the balance platform's motor and its ten-step wait.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "src/level/BalancePlatform.h"
#include "src/level/Conveyor.h"
#include "src/level/Hammer.h"
#include "src/level/HingePlatform.h"
#include "src/level/MovingPlatform.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

constexpr const char* THEME = "Prefabs/_Level/Themes/LevelTheme_01";

class MovingObstaclesTest : public LevelScene {
 public:
  // A level whose start point is `start` (so the level object lands at -start) with these parts.
  Level* Play(const Json& parts, const Vector3& start = {0, 0, 0},
              const std::string& name = "moving") {
    WriteLevel(name,
               {{"id", 1},
                {"levelTheme", {{"resource", THEME}}},
                {"pointStart", Pose(start)},
                {"pointFinish", Pose(start + Vector3(0, 0, 40))}},
               // A single part in braces reads as that part itself, not a list of it.
               parts.is_object() ? Json::array({parts}) : parts);
    Level* level = LoadAndInit(name);
    if (!level || !RunUntilLoaded(*level)) return nullptr;
    PlayOwnersOrder(*level);
    return level;
  }

  template <class T>
  static T* Part(Level& level) {
    std::vector<T*> found = level.GetGameObject()->GetComponentsInChildren<T>(true);
    return found.empty() ? nullptr : found[0];
  }

  static Json Box(const Vector3& size) { return {{"type", "BoxCollider"}, {"size", Vec(size)}}; }
  static Json Kinematic() { return {{"type", "Rigidbody"}, {"isKinematic", true}}; }
  static Json Vec(const Vector3& v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

  // A dynamic crate of 1 m resting at `position`.
  engine::Rigidbody* Crate(const Vector3& position) {
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->GetTransform()->SetPosition(position);
    crate->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return crate->AddComponent<engine::Rigidbody>();
  }
};

TEST_F(MovingObstaclesTest, APlatformFollowsItsPathPlacedByTheLevelAndCarriesWhatRidesOnIt) {
  // Up 4 m and 6 m sideways, eased, then a long rest on the last pose.
  const Json platform = {
      {"name", "Lift"},
      {"layer", "Obstacle"},
      {"position", {0, 0, 0}},
      {"components",
       {Box({4, 0.5f, 4}),
        Kinematic(),
        {{"type", "MeshRenderer"}},
        {{"type", "MovingPlatform"},
         {"level", Ref(".")},
         {"rigidbody", Ref("Lift")},
         {"theRenderer", Ref("Lift")},
         {"forwardDuration", 3},
         {"forwardCurve", static_cast<int>(CurveType::EaseInOutSine)},
         {"forwardPause", 10},
         {"path", {Pose({0, 0, 0}), Pose({0, 2, 3}, {0, 45, 0}), Pose({0, 4, 6}, {0, 90, 0})}}}}}};
  // The level lands 10 m along x: its start point sits at (-10, 0, 0) of its own space.
  Level* level = Play({platform}, {-10, 0, 0});
  ASSERT_NE(level, nullptr);
  auto* mover = Part<MovingPlatform>(*level);
  ASSERT_NE(mover, nullptr);
  EXPECT_EQ(mover->levelLocation.position, Vector3(10, 0, 0));
  // The theme's set, slot by slot.
  const MaterialsMovingPlatform& set = *level->levelTheme->movingPlatform;
  EXPECT_EQ(mover->theRenderer->GetSharedMaterials(),
            (std::vector<std::shared_ptr<engine::Material>>{set.details, set.bottom, set.top}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

  // The path in the level's space: halfway along v is the middle pose, blended linearly.
  const OrientedPoint middle = mover->PathPose(0.5f);
  EXPECT_EQ(middle.position, Vector3(0, 2, 3));
  EXPECT_NEAR(mover->PathPose(0.25f).position.z, 1.5f, 1e-5f);
  EXPECT_EQ(mover->PathPose(1).position, Vector3(0, 4, 6));
  EXPECT_EQ(mover->PathPose(1.2f).position, Vector3(0, 4, 6));

  engine::Rigidbody* body = mover->rigidbody.Get();
  Step(1);
  EXPECT_NEAR(glm::distance(body->GetPosition(), Vector3(10, 0, 0)), 0, 1e-4f);
  engine::Rigidbody* rider = Crate({10, 0.75f, 0});
  Step(90);
  // Halfway through the eased leg (t = 0.5 gives v = 0.5): on the middle pose.
  EXPECT_NEAR(glm::distance(body->GetPosition(), Vector3(10, 2, 3)), 0, 1e-3f);
  Step(91);
  // At the leg's end it sits exactly on the last pose, turned with it; the rider came along.
  EXPECT_EQ(body->GetPosition(), Vector3(10, 4, 6));
  EXPECT_LT(engine::Quat::Angle(body->GetRotation(), engine::Quat::Euler(0, 90, 0)), 0.01f);
  EXPECT_NEAR(rider->GetPosition().y, 4.75f, 0.05f);
  EXPECT_NEAR(rider->GetPosition().z, 6, 0.3f);
  EXPECT_NEAR(rider->GetPosition().x, 10, 0.3f);
}

TEST_F(MovingObstaclesTest, ABallRidesAPlatformUpAndStaysOnIt) {
  const Json lift = {{"name", "Lift"},
                     {"layer", "Obstacle"},
                     {"components",
                      {Box({3, 0.5f, 3}),
                       Kinematic(),
                       {{"type", "MovingPlatform"},
                        {"level", Ref(".")},
                        {"rigidbody", Ref("Lift")},
                        {"forwardDuration", 2},
                        {"forwardPause", 5},
                        {"path", {Pose({0, 0, 0}), Pose({0, 5, 0})}}}}}};
  Level* level = Play({lift});
  ASSERT_NE(level, nullptr);
  engine::GameObject* ball = Ball({0, 0.75f, 0});
  // Up for 2 s; the ball flies on a little when the lift stops, and lands on it again.
  Step(240);
  EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 5.75f, 0.05f);
  EXPECT_NEAR(ball->GetTransform()->GetPosition().x, 0, 0.05f);
  // A reset shows the start pose again and holds it until the next start.
  level->ResetLevel();
  Step(30);
  EXPECT_NEAR(glm::distance(Part<MovingPlatform>(*level)->rigidbody->GetPosition(), Vector3(0)), 0,
              1e-4f);
}

TEST_F(MovingObstaclesTest, TheHammerSwingsBetweenItsAnglesWithOneHeadCollider) {
  const Json hammer = {{"name", "Hammer"},
                       {"layer", "Obstacle"},
                       {"position", {0, 3, 0}},
                       {"rotation", {0, 30, 0}},
                       {"components",
                        {{{"type", "CapsuleCollider"}},
                         Box({1, 1, 1}),
                         Kinematic(),
                         {{"type", "Hammer"},
                          {"level", Ref(".")},
                          {"rigidbody", Ref("Hammer")},
                          {"rotationAngle", 60},
                          {"forwardDuration", 1},
                          {"backwardsDuration", 1},
                          {"useCylinderCollider", true},
                          {"colliderCapsule", Ref("Hammer")},
                          {"colliderCylinder", Ref("Hammer/Head")}}}},
                       {"children", {{{"name", "Head"}, {"components", {Box({2, 2, 2})}}}}}};
  Level* level = Play({hammer});
  ASSERT_NE(level, nullptr);
  auto* part = Part<Hammer>(*level);
  ASSERT_NE(part, nullptr);
  // The table of the swing: forward from +60 to -60, backward from -60 to +60, t clamped.
  struct Swing {
    float t;
    int direction;
    float degrees;
  };
  for (const Swing& s : {Swing{0, 1, 60}, Swing{0.5f, 1, 0}, Swing{1, 1, -60}, Swing{0, -1, -60},
                         Swing{1, -1, 60}, Swing{1.02f, 1, -60}, Swing{-0.1f, -1, -60}}) {
    EXPECT_NEAR(part->SwingAngle(s.t, s.direction), s.degrees, 1e-4f)
        << "t " << s.t << " direction " << s.direction;
  }
  auto* capsule = part->GetGameObject()->GetComponent<engine::CapsuleCollider>();
  EXPECT_EQ(part->colliders.size(), 2u) << "the colliders of its own object";
  EXPECT_FALSE(capsule->IsEnabled());
  EXPECT_TRUE(part->colliderCylinder->IsEnabled());
  // Turned about its up axis from the rest rotation it had at its first reset.
  Step(31);
  EXPECT_LT(engine::Quat::Angle(part->rigidbody->GetRotation(), engine::Quat::Euler(0, 30, 0)),
            0.05f);
  Step(30);
  EXPECT_LT(engine::Quat::Angle(part->rigidbody->GetRotation(), engine::Quat::Euler(0, -30, 0)),
            0.05f);
  level->SetEnablePhysics(false);
  EXPECT_FALSE(capsule->IsEnabled());
  EXPECT_FALSE(part->GetGameObject()->GetComponent<engine::BoxCollider>()->IsEnabled());
  level->SetEnablePhysics(true);
  EXPECT_FALSE(capsule->IsEnabled()) << "only the chosen head comes back";
  EXPECT_TRUE(part->GetGameObject()->GetComponent<engine::BoxCollider>()->IsEnabled());
}

// A plate 2 m wide and 1.5 m long hanging from its frame; its holder goes at init.
Json HingeParts(float width, float length) {
  using S = MovingObstaclesTest;
  return {
      {"name", "Hinge"},
      {"position", {0, 4, 0}},
      {"components",
       {{{"type", "HingePlatform"},
         {"level", S::Ref(".")},
         {"platformParent", S::Ref("Hinge/Holder")},
         {"mount", S::Ref("Hinge/Mount")},
         {"mountCollider", S::Ref("Hinge/Mount")},
         {"nut1", S::Ref("Hinge/Holder/Nut1")},
         {"nut2", S::Ref("Hinge/Holder/Nut2")},
         {"platform", S::Ref("Hinge/Holder/Plate")},
         {"platformWidth", width},
         {"platformLenght", length}}}},
      {"children",
       {{{"name", "Mount"}, {"position", {0, 1.5, 0}}, {"components", {S::Box({3, 0.2f, 0.2f})}}},
        {{"name", "Holder"},
         {"children",
          {{{"name", "Plate"},
            {"layer", "Obstacle"},
            {"scale", {width, length, 0.1}},
            {"components", {S::Box({1, 1, 1})}}},
           {{"name", "Nut1"}, {"position", {-1, 1, 0}}},
           {{"name", "Nut2"}, {"position", {1, 1, 0}}}}}}}}};
}

TEST_F(MovingObstaclesTest, AHingePlatformResetMidSwingHangsAtRestOnAFreshJoint) {
  Level* level = Play({HingeParts(2, 1.5f)});
  ASSERT_NE(level, nullptr);
  auto* hinge = Part<HingePlatform>(*level);
  ASSERT_NE(hinge, nullptr);
  engine::GameObject* plate = hinge->platform.Get();
  EXPECT_EQ(plate->GetTransform()->GetParent(), hinge->GetTransform());
  EXPECT_EQ(hinge->nut1->GetTransform()->GetParent(), plate->GetTransform());
  EXPECT_FALSE(hinge->platformParent) << "the holder goes at init";
  ASSERT_TRUE(hinge->rigidbody_ && hinge->joint_);
  EXPECT_EQ(hinge->rigidbody_->GetMass(), 3);
  EXPECT_EQ(hinge->rigidbody_->GetMaxAngularVelocity(), 30.000002f / 1.5f);
  static_assert(HingePlatform::ANGULAR_LIMIT != 30.0f);
  EXPECT_FALSE(hinge->rigidbody_->IsKinematic());
  EXPECT_EQ(hinge->joint_->GetAxis(), Vector3(1, 0, 0));
  EXPECT_NEAR(hinge->joint_->GetAnchor().y, 0.25f / 1.5f + 0.5f, 1e-6f);
  EXPECT_TRUE(hinge->joint_->GetEnableCollision());

  // Pushed, it swings about the hinge a quarter metre above its top edge.
  const Vector3 pivot = plate->GetTransform()->TransformPoint(hinge->joint_->GetAnchor());
  Step(2);
  hinge->rigidbody_->SetVelocity({0, 0, 4});
  Step(20);
  const float swung = hinge->joint_->GetAngle();
  EXPECT_GT(std::abs(swung), 15) << "mid-swing";
  EXPECT_NEAR(glm::distance(plate->GetTransform()->GetPosition(), pivot), 0.25f + 0.75f, 0.02f);

  const engine::Ref<engine::Rigidbody> oldBody = hinge->rigidbody_;
  const engine::Ref<engine::HingeJoint> oldJoint = hinge->joint_;
  level->ResetLevel();
  EXPECT_FALSE(oldBody) << "removed at once";
  EXPECT_FALSE(oldJoint) << "removed at once";
  ASSERT_TRUE(hinge->rigidbody_ && hinge->joint_);
  EXPECT_EQ(plate->GetComponents<engine::Rigidbody>().size(), 1u);
  EXPECT_EQ(plate->GetComponents<engine::HingeJoint>().size(), 1u);
  EXPECT_EQ(plate->GetTransform()->GetPosition(), hinge->initialPosition);
  Step(30);
  EXPECT_NEAR(glm::distance(plate->GetTransform()->GetPosition(), hinge->initialPosition), 0,
              1e-3f);
  EXPECT_NEAR(hinge->joint_->GetAngle(), 0, 0.1f);
  EXPECT_NEAR(glm::length(hinge->rigidbody_->GetAngularVelocity()), 0, 1e-3f);
}

TEST_F(MovingObstaclesTest, AHingePlatformWithoutSizeIsReportedAndStaysStill) {
  for (const auto& [width, length] : {std::pair{0.0f, 1.5f}, std::pair{2.0f, 0.0f}}) {
    log.Clear();
    // Templates are cached by name: one name per case.
    const std::string name = "plate_" + std::to_string(width) + "_" + std::to_string(length);
    Level* level = Play({HingeParts(width, length)}, {0, 0, 0}, name);
    ASSERT_NE(level, nullptr);
    auto* hinge = Part<HingePlatform>(*level);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hinge")) << width << " x " << length;
    ASSERT_TRUE(hinge->rigidbody_);
    EXPECT_TRUE(hinge->rigidbody_->IsKinematic());
    EXPECT_FALSE(hinge->joint_);
    const Vector3 rest = hinge->platform->GetTransform()->GetPosition();
    Step(30);
    const Vector3 now = hinge->platform->GetTransform()->GetPosition();
    EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(now.z));
    EXPECT_EQ(now, rest);
    // Reported once, not at every reset.
    level->ResetLevel();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    level->Destroy();
    Step(1);
  }
}

TEST_F(MovingObstaclesTest, AConveyorDragsABoxAtItsSpeedWithoutGoingAnywhere) {
  const Json conveyor = {
      {"name", "Conveyor"},
      {"layer", "Obstacle"},
      {"position", {0, -0.25f, 0}},
      {"rotation", {0, 90, 0}},
      {"components",
       {Box({4, 0.5f, 30}),
        Kinematic(),
        {{"type", "Conveyor"},
         {"level", Ref(".")},
         {"speed", 3},
         {"rigidBody", Ref("Conveyor")},
         {"visualBelt", Ref("Conveyor/Belt")}}}},
      {"children",
       {{{"name", "Belt"},
         {"components",
          {{{"type", "MeshRenderer"},
            {"materials", {{{"resource", "Prefabs/_Level/Materials/Rail"}}}}}}}}}}};
  Level* level = Play({conveyor});
  ASSERT_NE(level, nullptr);
  auto* belt = Part<Conveyor>(*level);
  ASSERT_NE(belt, nullptr);
  auto* beltRenderer = belt->visualBelt->GetComponent<engine::MeshRenderer>();
  ASSERT_EQ(belt->beltMaterials.size(), 1u);
  EXPECT_EQ(beltRenderer->GetSharedMaterials()[0], belt->beltMaterials[0]);
  EXPECT_NE(belt->beltMaterials[0],
            engine::Resources::LoadMaterial("Prefabs/_Level/Materials/Rail"))
      << "the belt scrolls its own copy";
  EXPECT_NEAR(belt->moveOffset, 3 * DT, 1e-7f);

  // Dragged along the belt's forward (world +x), at the belt's speed once friction caught it up.
  engine::Rigidbody* crate = Crate({-8, 0.5f, 0});
  Step(90);
  EXPECT_NEAR(crate->GetVelocity().x, 3, 0.1f);
  const float before = crate->GetPosition().x;
  Step(60);
  EXPECT_NEAR(crate->GetPosition().x - before, 3, 0.1f);
  EXPECT_NEAR(crate->GetPosition().z, 0, 0.05f);
  EXPECT_NEAR(glm::distance(belt->rigidBody->GetPosition(), Vector3(0, -0.25f, 0)), 0, 1e-4f);
  const float scrolled = belt->beltMaterials[0]->GetTextureOffset(Conveyor::BELT_TEXTURE).y;
  EXPECT_NEAR(scrolled, -0.25f * 3 * DT * 150, 1e-4f);

  // After a reset it rests, and so does what stands on it.
  level->ResetLevel();
  Step(60);
  EXPECT_NEAR(crate->GetVelocity().x, 0, 0.05f);
  EXPECT_EQ(belt->beltMaterials[0]->GetTextureOffset(Conveyor::BELT_TEXTURE).y, scrolled);
}

TEST_F(MovingObstaclesTest, TheBalancePlatformsMotorTable) {
  // Angle (degrees) -> target velocity (degrees per second) and force (N m): against the lean,
  // the square of the angle, the force capped at 20 from 5 degrees; within 0.5 degrees: off.
  struct Row {
    float angle;
    bool on;
    float targetVelocity;
    float force;
  };
  for (const Row& row : {Row{0, false, 0, 0}, Row{0.5f, false, 0, 0}, Row{-0.5f, false, 0, 0},
                         Row{0.6f, true, -0.36f, 2.4f}, Row{-2, true, 4, 8}, Row{5, true, -25, 20},
                         Row{-12, true, 144, 20}}) {
    engine::JointMotor motor{.targetVelocity = 99, .force = 99};
    EXPECT_EQ(BalancePlatform::MotorFor(row.angle, motor), row.on) << row.angle;
    EXPECT_NEAR(motor.targetVelocity, row.targetVelocity, 1e-5f) << row.angle;
    EXPECT_NEAR(motor.force, row.force, 1e-5f) << row.angle;
  }
}

Json BalanceParts(bool automatic) {
  using S = MovingObstaclesTest;
  return {{"name", "Balance"},
          {"layer", "Obstacle"},
          {"position", {0, 2, 0}},
          {"components",
           {S::Box({2, 0.2f, 6}),
            {{"type", "Rigidbody"}, {"mass", 2}},
            {{"type", "MeshRenderer"}},
            {{"type", "BalancePlatform"},
             {"level", S::Ref(".")},
             {"rigidbody", S::Ref("Balance")},
             {"rendererPlatfrom", S::Ref("Balance")},
             {"rendererNutStationary1", S::Ref("Balance/Nut")},
             {"platformAngle", 15},
             {"automaticMovement", automatic},
             {"forwardDuration", 1},
             {"backwardsDuration", 1}}}},
          {"children", {{{"name", "Nut"}, {"components", {{{"type", "MeshRenderer"}}}}}}}};
}

TEST_F(MovingObstaclesTest, TheBalancePlatformTiltsUnderALoadAndRightsItselfFromTheTenthStep) {
  Level* level = Play({BalanceParts(false)});
  ASSERT_NE(level, nullptr);
  auto* board = Part<BalancePlatform>(*level);
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->platformHinge);
  EXPECT_FALSE(board->rigidbody->IsKinematic()) << "the level in play leaves it free";
  EXPECT_EQ(board->platformHinge->GetLimits().min, -15);
  EXPECT_TRUE(board->platformHinge->GetUseLimits());
  const MaterialsBalancePlatform& set = *level->levelTheme->balancePlatform;
  EXPECT_EQ(board->rendererPlatfrom->GetSharedMaterials(),
            (std::vector<std::shared_ptr<engine::Material>>{set.sides, set.middle}));
  EXPECT_EQ(board->rendererNutStationary1->GetSharedMaterial(), set.nut);

  // A crate, which stays where it lands on the slope, on one end.
  engine::Rigidbody* load = Crate({0, 2.7f, 2});
  Step(90);
  EXPECT_GT(board->contacts, 0);
  EXPECT_GT(std::abs(board->platformHinge->GetAngle()), 5) << "tilted under the load";
  EXPECT_LE(std::abs(board->platformHinge->GetAngle()), 15.5f);
  EXPECT_FALSE(board->platformHinge->GetUseMotor());

  // Lift the load away: the contact ends in the next step.
  load->SetIsKinematic(true);
  load->SetPosition({0, 50, 0});
  int steps = 0;
  while (board->contacts > 0 && steps < 5) {
    Step(1);
    ++steps;
  }
  ASSERT_EQ(board->contacts, 0);
  for (int step = 1; step <= 9; ++step) {
    Step(1);
    EXPECT_FALSE(board->platformHinge->GetUseMotor()) << "step " << step << " after the contact";
  }
  Step(1);
  ASSERT_TRUE(board->platformHinge->GetUseMotor()) << "the tenth step";
  const float lean = board->platformHinge->GetAngle();
  const engine::JointMotor motor = board->platformHinge->GetMotor();
  EXPECT_LT(motor.targetVelocity * lean, 0) << "against the lean";
  EXPECT_LE(motor.force, 20);
  Step(240);
  EXPECT_LE(std::abs(board->platformHinge->GetAngle()), 1.0f) << "righted";

  // A reset snaps it back and idles the motor.
  level->ResetLevel();
  EXPECT_FALSE(board->platformHinge->GetUseMotor());
  EXPECT_EQ(board->wait, 0);
  EXPECT_LT(engine::Quat::Angle(board->GetTransform()->GetRotation(), board->initialRotation),
            1e-3f);
}

TEST_F(MovingObstaclesTest, ATouchWithinTenStepsKeepsTheMotorOffAndContactsNeverGoNegative) {
  Level* level = Play({BalanceParts(false)});
  ASSERT_NE(level, nullptr);
  auto* board = Part<BalancePlatform>(*level);
  // Lean it so the motor has something to right once it may.
  board->rigidbody->SetRotation(engine::Quat::AngleAxis(8, {1, 0, 0}));
  const engine::Collision touch;
  board->OnCollisionExit(touch);
  EXPECT_EQ(board->contacts, 0) << "an end without a beginning";
  board->OnCollisionEnter(touch);
  Step(3);
  board->OnCollisionExit(touch);
  Step(6);
  board->OnCollisionEnter(touch);
  board->OnCollisionExit(touch);
  for (int step = 1; step <= 9; ++step) {
    Step(1);
    EXPECT_FALSE(board->platformHinge->GetUseMotor()) << "step " << step << " after the retouch";
  }
  Step(1);
  EXPECT_TRUE(board->platformHinge->GetUseMotor());
  EXPECT_EQ(board->contacts, 0);
}

TEST_F(MovingObstaclesTest, AnAutomaticBalancePlatformTiltsAlongItsLegsKinematically) {
  Level* level = Play({BalanceParts(true)});
  ASSERT_NE(level, nullptr);
  auto* board = Part<BalancePlatform>(*level);
  EXPECT_TRUE(board->rigidbody->IsKinematic());
  EXPECT_FALSE(board->platformHinge) << "no hinge of its own";
  Step(31);
  EXPECT_LT(engine::Quat::Angle(board->rigidbody->GetRotation(), engine::Quat::IDENTITY), 0.05f);
  Step(30);
  EXPECT_LT(
      engine::Quat::Angle(board->rigidbody->GetRotation(), engine::Quat::AngleAxis(-15, {1, 0, 0})),
      0.05f);
  Step(60);
  EXPECT_LT(
      engine::Quat::Angle(board->rigidbody->GetRotation(), engine::Quat::AngleAxis(15, {1, 0, 0})),
      0.05f);
}

}  // namespace
}  // namespace game::testing
