/*
 * Exercises a pose made of a position and a rotation: its marker value, its transforms and their
 * inverses, interpolation, and the ways it is read from a Transform, printed and shown in the
 * world. Vectors are compared through ExpectNear, and rotations mostly through Quat::Equal or an
 * angle, since rounding makes exact equality too strict. The tests that touch game objects create
 * their own engine, while the pure arithmetic runs without one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "src/foundation/OrientedPoint.h"

namespace game {
namespace {

using engine::Quat;
using engine::Vec3;
using engine::Vector3;

// Compares by component, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Off the origin and turned about three axes, so mixing up the order of turning and moving changes
// the result.
OrientedPoint SomePose() { return OrientedPoint(Vector3(3, -2, 7), Quat::Euler(20, 135, -40)); }

TEST(OrientedPoint, NoneMarkerNeedsPositionAndIdentityRotation) {
  constexpr float big = std::numeric_limits<float>::max();
  EXPECT_TRUE(OrientedPoint::none().isNone());
  EXPECT_FALSE(OrientedPoint::zero().isNone());
  for (const Vector3& axis : {Vec3::RIGHT, Vec3::UP, Vec3::FORWARD}) {
    // The position matches the marker here, but a 90 degree turn about any of the three axes is
    // enough to make it an ordinary pose.
    EXPECT_FALSE(OrientedPoint(Vector3(big, big, big), Quat::AngleAxis(90, axis)).isNone());
  }
  // The rotation matches but the position does not: 3.4e38 lies just below the largest float,
  // about 3.4028e38, and z is 0.
  EXPECT_FALSE(OrientedPoint(Vector3(3.4e38f, 3.4e38f, 0), Quat::IDENTITY).isNone());
  // A copy of the marker is still the marker.
  OrientedPoint copy = OrientedPoint::none();
  EXPECT_TRUE(copy.isNone());
}

TEST(OrientedPoint, DefaultIsAllZeroAndZeroIsIdentity) {
  const OrientedPoint blank;
  // With w at 0 as well, the default rotation is four zeros, which is not a valid rotation. Code
  // that needs a neutral pose has to start from zero().
  EXPECT_EQ(blank.rotation.w, 0.0f);
  EXPECT_EQ(OrientedPoint::zero().rotation.w, 1.0f);
  ExpectNear(OrientedPoint::zero().forward(), Vec3::FORWARD);
}

TEST(OrientedPoint, TransformsRoundTrip) {
  const OrientedPoint pose = SomePose();
  const Vector3 point(1.5f, -4, 2.25f);
  ExpectNear(pose.InverseTransformPoint(pose.TransformPoint(point)), point);
  ExpectNear(pose.InverseTransformDirection(pose.TransformDirection(Vec3::RIGHT)), Vec3::RIGHT);
  // A point moves by the rotation, then by the position; a direction only turns.
  ExpectNear(pose.TransformPoint(point), pose.rotation * point + pose.position);
  ExpectNear(pose.TransformDirection(point), pose.rotation * point);

  const OrientedPoint inner(Vector3(-1, 2, 0.5f), Quat::Euler(-30, 10, 75));
  // Composing treats the inner position as a point and multiplies the rotations with the outer one
  // on the left. Quaternion products do not commute, so swapping the factors would give another
  // pose.
  const OrientedPoint outer = pose.TransformOrientedPoint(inner);
  ExpectNear(outer.position, pose.TransformPoint(inner.position));
  EXPECT_TRUE(Quat::Equal(outer.rotation, pose.rotation * inner.rotation));
  const OrientedPoint back = pose.InverseTransformOrientedPoint(outer);
  ExpectNear(back.position, inner.position);
  EXPECT_TRUE(Quat::Equal(back.rotation, inner.rotation));

  // zero() is the neutral element: applying it leaves the inner pose unchanged.
  const OrientedPoint same = OrientedPoint::zero().TransformOrientedPoint(inner);
  ExpectNear(same.position, inner.position);
  EXPECT_TRUE(Quat::Equal(same.rotation, inner.rotation));
}

TEST(OrientedPoint, WritingDirectionsKeepsTheOtherAxis) {
  OrientedPoint pose = SomePose();
  const Vector3 up = pose.up();
  pose.SetForward(Vector3(1, 0, 1));
  ExpectNear(pose.forward(), Vec3::Normalize(Vector3(1, 0, 1)));
  // Up has to tilt to stay at right angles to the new forward, so the test only asks that it stays
  // on the same side as before and does not flip.
  EXPECT_GT(Vec3::Dot(pose.up(), up), 0.0f);

  OrientedPoint level = OrientedPoint::zero();
  // The new up is at right angles to the current forward (0, 0, 1), so forward can be kept exactly
  // while up becomes about (0.707, 0.707, 0).
  level.SetUp(Vector3(1, 1, 0));
  ExpectNear(level.forward(), Vec3::FORWARD);
  ExpectNear(level.up(), Vec3::Normalize(Vector3(1, 1, 0)));
}

TEST(OrientedPoint, LerpClampsStrictlyOutsideZeroToOne) {
  const OrientedPoint a(Vector3(0, 0, 0), Quat::Euler(0, 0, 0));
  const OrientedPoint b(Vector3(10, -4, 2), Quat::Euler(0, 90, 0));
  for (bool slerp : {false, true}) {
    const OrientedPoint before = OrientedPoint::Lerp(a, b, -0.5f, slerp);
    // Outside the range the end pose itself is returned, so exact equality holds. At exactly 0 the
    // rotation is still interpolated and may carry rounding, which is why it is compared with
    // Quat::Equal further down.
    EXPECT_EQ(before.position, a.position);
    EXPECT_EQ(before.rotation, a.rotation);
    const OrientedPoint after = OrientedPoint::Lerp(a, b, 1.5f, slerp);
    EXPECT_EQ(after.position, b.position);
    EXPECT_EQ(after.rotation, b.rotation);
    ExpectNear(OrientedPoint::Lerp(a, b, 0.5f, slerp).position, Vector3(5, -2, 1));
    const OrientedPoint start = OrientedPoint::Lerp(a, b, 0.0f, slerp);
    EXPECT_EQ(start.position, a.position);
    EXPECT_TRUE(Quat::Equal(start.rotation, a.rotation));
    // Halfway through a 90 degree turn both kinds of interpolation give 45 degrees, so one
    // expectation serves both values of slerp.
    EXPECT_NEAR(Quat::Angle(OrientedPoint::Lerp(a, b, 0.5f, slerp).rotation, a.rotation), 45,
                1e-3f);
  }
}

TEST(OrientedPoint, TakesTheTransformsWorldPose) {
  engine::Engine engine;
  auto* parent = engine::GameObject::Create("parent");
  auto* child = engine::GameObject::Create("child");
  child->GetTransform()->SetParent(parent->GetTransform());
  parent->GetTransform()->SetPositionAndRotation(Vector3(1, 2, 3), Quat::Euler(0, 90, 0));
  child->GetTransform()->SetLocalPosition(Vector3(0, 0, 2));
  const OrientedPoint pose(*child->GetTransform());
  // A yaw of 90 degrees turns the local offset (0, 0, 2) into (2, 0, 0); adding the parent's (1,
  // 2, 3) gives (3, 2, 3). Reading the local pose would have given (0, 0, 2).
  ExpectNear(pose.position, Vector3(3, 2, 3));
  ExpectNear(pose.forward(), Vec3::RIGHT);
}

TEST(OrientedPoint, TextShowsPositionAndFoldedEulerAngles) {
  // A yaw of -90 degrees prints as 270.00, because the angles are folded to positive values.
  const OrientedPoint pose(Vector3(1, -2.5f, 0), Quat::Euler(0, -90, 0));
  EXPECT_EQ(pose.ToString(),
            "[OrientedPoint: position=(1.00, -2.50, 0.00), eulerAngles=(0.00, 270.00, 0.00)]");
}

TEST(OrientedPoint, ShowsItselfAsASphereThatNothingHits) {
  engine::Engine engine;
  const OrientedPoint pose = SomePose();
  pose.Debug_ShowInWorld("spawn marker");
  // Debug_ShowInWorld returns nothing the test uses, so the marker is found by the name that was
  // passed in.
  engine::GameObject* marker = engine::GameObject::Find("spawn marker");
  ASSERT_NE(marker, nullptr);
  ExpectNear(marker->GetTransform()->GetPosition(), pose.position);
  EXPECT_NEAR(Quat::Angle(marker->GetTransform()->GetRotation(), pose.rotation), 0, 1e-2f);
  EXPECT_NE(marker->GetComponent<engine::MeshFilter>(), nullptr);
  EXPECT_NE(marker->GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_EQ(marker->GetComponent<engine::Collider>(), nullptr);
  engine.RunFrame();
  // The ray starts 5 above the marker's centre and runs 10 straight down through it, so a collider
  // left on the sphere would be hit.
  EXPECT_FALSE(engine::Physics::Raycast(pose.position + Vector3(0, 5, 0), Vec3::DOWN, 10));
}

}  // namespace
}  // namespace game
