/*
 * Checks a hinge joint through the motion of one plate: free swing, limits, motor, spring, a
 * moving partner body, collision between the jointed pair, and breaking under load. The fixture
 * builds the plate and its hinge before each test; a test then sets the joint up, steps the world
 * and compares the hinge's angle or the anchor's world position with a value worked out by hand.
 * Angles are in degrees and start at 0 in the pose in which the plate is built.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

class CollisionCount : public Component {
 public:
  int enters = 0;
  void OnCollisionEnter(const Collision&) override { ++enters; }
};

class Hinges : public testing::PhysicsScene {
 protected:
  // A 4 x 0.2 x 1 plate hinged at its left end (local x = -2) about z.
  Rigidbody* plate = nullptr;
  HingeJoint* hinge = nullptr;

  // The plate's centre is at x = 2 and the anchor at local x = -2, so the hinge sits at world (0,
  // 5, 0). With no connected body set, it holds the plate to that fixed point.
  void SetUp() override {
    GameObject* go = Box({2, 5, 0}, {4, 0.2f, 1}, "plate");
    plate = go->AddComponent<Rigidbody>();
    plate->SetMass(2);
    hinge = go->AddComponent<HingeJoint>();
    hinge->SetAnchor({-2, 0, 0});
    hinge->SetAxis({0, 0, 1});
  }
};

TEST_F(Hinges, FreeHingeSwingsAboutItsAnchor) {
  Step(60);
  Vector3 anchor = plate->GetTransform()->TransformPoint({-2, 0, 0});
  EXPECT_NEAR(glm::length(anchor - Vector3(0, 5, 0)), 0, 0.01f);
  // Falling clockwise about +z: the angle goes negative.
  EXPECT_LT(hinge->GetAngle(), -20);
}

TEST_F(Hinges, StopsAtItsLimit) {
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30, 30, 0});
  Step(180);
  EXPECT_NEAR(hinge->GetAngle(), -30, 1.5f);
  // Right() is the plate's own x axis in world space, so atan2 of its y and x is the turn about z,
  // measured without the joint: at -30 degrees it is about (0.87, -0.5).
  float z =
      glm::degrees(std::atan2(plate->GetTransform()->Right().y, plate->GetTransform()->Right().x));
  EXPECT_NEAR(z, hinge->GetAngle(), 0.5f) << "the angle reads the plate's real turn";
}

TEST_F(Hinges, MotorTurnsItAgainstGravity) {
  plate->SetUseGravity(false);
  hinge->SetUseMotor(true);
  hinge->SetMotor({90, 1000});  // degrees per second
  // 30 steps are half a second, and 90 degrees per second for that long gives 45.
  Step(30);
  EXPECT_NEAR(hinge->GetAngle(), 45, 3);
  EXPECT_NEAR(hinge->GetVelocity(), 90, 3);
  hinge->SetUseLimits(true);
  hinge->SetLimits({-10, 60, 0});
  // The motor is still on: it covers the last 15 degrees in about 10 steps and then pushes against
  // the limit for the rest.
  Step(60);
  EXPECT_NEAR(hinge->GetAngle(), 60, 2);
}

TEST_F(Hinges, SpringPullsTowardItsTarget) {
  plate->SetUseGravity(false);
  hinge->SetUseSpring(true);
  // The last value is the target angle. Gravity is off because the plate's weight would hold the
  // spring short of it.
  hinge->SetSpring({200, 20, 40});
  Step(300);
  EXPECT_NEAR(hinge->GetAngle(), 40, 1);
}

TEST_F(Hinges, ConnectsTwoBodiesAndCanBeRemovedAtOnce) {
  GameObject* frame = Box({0, 5, 0}, {0.2f, 0.2f, 0.2f}, "frame");
  Rigidbody* frameBody = frame->AddComponent<Rigidbody>();
  frameBody->SetIsKinematic(true);
  hinge->SetConnectedBody(frameBody);
  Step(30);
  EXPECT_LT(hinge->GetAngle(), -5);
  for (int i = 1; i <= 30; ++i) {
    // 0.05 m per step ends at x = 1.5 after 30 steps, which is where the anchor is expected.
    frameBody->MovePosition({i * 0.05f, 5, 0});
    Step();
  }
  Vector3 anchor = plate->GetTransform()->TransformPoint({-2, 0, 0});
  EXPECT_NEAR(anchor.x, 1.5f, 0.05f) << "the plate follows its frame";
  DestroyImmediate(hinge);
  Step(30);
  anchor = plate->GetTransform()->TransformPoint({-2, 0, 0});
  EXPECT_GT(glm::length(anchor - frame->GetTransform()->GetPosition()), 0.5f)
      << "free once removed";
}

TEST_F(Hinges, JointedBodiesTouchOnlyWhenAllowed) {
  // A frame block around the hinge overlaps the plate's end.
  GameObject* frame = Box({0, 5, 0}, {1, 1, 1}, "frame");
  Rigidbody* frameBody = frame->AddComponent<Rigidbody>();
  frameBody->SetIsKinematic(true);
  auto* count = frame->AddComponent<CollisionCount>();
  hinge->SetConnectedBody(frameBody);
  Step(5);
  EXPECT_EQ(count->enters, 0);
  float angle = hinge->GetAngle();
  hinge->SetEnableCollision(true);
  // Exact equality is meant: no step has run since the angle was read, so switching collision on
  // must not measure the angle afresh.
  EXPECT_EQ(hinge->GetAngle(), angle) << "the joint keeps its rest pose";
  Step(5);
  EXPECT_EQ(count->enters, 1);
}

TEST_F(Hinges, BreaksUnderTooMuchLoad) {
  // Released level, a plate hinged at one end loads its hinge with a quarter of its weight, 5 N.
  hinge->SetBreakForce(6);
  // The full weight is 2 * 9.81 = 19.6 N, a quarter of it 4.9 N: under the limit of 6, so the
  // joint must survive this step, and over the limit of 2 set next.
  Step();
  ASSERT_TRUE(plate->GetGameObject()->GetComponent<HingeJoint>());
  hinge->SetBreakForce(2);
  Step(2);
  EXPECT_FALSE(plate->GetGameObject()->GetComponent<HingeJoint>());
  Step(30);
  // Half a second of free fall is about 1.2 m, from a start near y = 5.
  EXPECT_LT(plate->GetTransform()->GetPosition().y, 4) << "it fell free";
}

}  // namespace
}  // namespace engine
