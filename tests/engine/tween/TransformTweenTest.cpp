// Transform shortcuts and shakes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using testing::TweenFixture;

// Runs the transform tweens on a child under a moved and scaled parent, so that mixing up local
// and world space gives wrong numbers. SetUp builds the pair anew for each test; the tests then
// start tweens, step frames and compare what the transform reports, with ExpectNear for vectors
// and Quat::Angle for rotations. RunShake samples a shake on each frame as offsets from its
// resting value, since single shake positions can't be predicted and only their bounds, end and
// repeatability are tested.
class TransformTween : public TweenFixture {
 protected:
  void SetUp() override {
    parent = GameObject::Create("parent")->GetTransform();
    parent->SetPosition(Vector3(10, 0, 0));
    parent->SetLocalScale(Vector3(2, 2, 2));
    child = GameObject::Create("child")->GetTransform();
    child->SetParent(parent, false);
    // Set after parenting, so that it counts in the parent's space.
    child->SetLocalPosition(Vector3(1, 1, 1));
  }

  // Runs a shake to its end, returning the offsets from the value before it, frame by frame.
  std::vector<Vector3> RunShake(const std::function<Tween()>& make,
                                const std::function<Vector3()>& read, int frames) {
    // Read before make runs, so that the shake can't have touched the value the offsets are
    // measured from.
    const Vector3 rest = read();
    Tween shake = make();
    std::vector<Vector3> offsets;
    for (int frame = 1; frame <= frames; ++frame) {
      Frames(1);
      offsets.push_back(read() - rest);
    }
    // The caller must pass enough frames for the whole shake, including any delay. EXPECT is used
    // because gtest's ASSERT macros can't stand in a function that returns a value.
    EXPECT_FALSE(shake.IsActive());
    return offsets;
  }

  // Set by SetUp and not freed here. Once a test destroys the child's object, child must not be
  // used again.
  Transform* parent = nullptr;
  Transform* child = nullptr;
};

// Checks each axis separately without stopping, so one failure shows all the axes that are off;
// what names the table case.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

TEST_F(TransformTween, PositionAndScaleShortcuts) {
  struct Case {
    const char* name;
    // Returns nothing: the handles are dropped, and the tweens must run on without them.
    std::function<void(Transform*)> make;
    // Picks the space to compare in, world for the Move family and local for the others.
    std::function<Vector3(Transform*)> read;
    Vector3 half;  // after 15 of the 30 frames
    Vector3 end;
  };
  // The child sits at local (1, 1, 1) under a parent at (10, 0, 0) scaled by 2: world (12, 2, 2).
  auto local = [](Transform* t) { return t->GetLocalPosition(); };
  auto world = [](Transform* t) { return t->GetPosition(); };
  const Case cases[] = {
      {"Move", [](Transform* t) { Tweens::Move(t, Vector3(16, 4, 0), 0.5f); }, world,
       Vector3(14, 3, 1), Vector3(16, 4, 0)},
      {"LocalMove", [](Transform* t) { Tweens::LocalMove(t, Vector3(3, 1, -1), 0.5f); }, local,
       Vector3(2, 1, 0), Vector3(3, 1, -1)},
      {"MoveX, MoveY and MoveZ together",
       [](Transform* t) {
         // Three tweens drive one transform at once, so each may change only its own axis or it
         // would undo the others. Halfway, x has gone from 12 to 14, y from 2 to 1 and z from 2 to
         // 4.
         Tweens::MoveX(t, 16, 0.5f);
         Tweens::MoveY(t, 0, 0.5f);
         Tweens::MoveZ(t, 6, 0.5f);
       },
       world, Vector3(14, 1, 4), Vector3(16, 0, 6)},
      {"LocalMoveX, LocalMoveY and LocalMoveZ together",
       [](Transform* t) {
         Tweens::LocalMoveX(t, 3, 0.5f);
         Tweens::LocalMoveY(t, -1, 0.5f);
         Tweens::LocalMoveZ(t, 2, 0.5f);
       },
       local, Vector3(2, 0, 1.5f), Vector3(3, -1, 2)},
      {"Scale", [](Transform* t) { Tweens::Scale(t, Vector3(3, 1, 2), 0.5f); },
       [](Transform* t) { return t->GetLocalScale(); }, Vector3(2, 1, 1.5f), Vector3(3, 1, 2)},
      {"uniform Scale", [](Transform* t) { Tweens::Scale(t, 0, 0.5f); },
       [](Transform* t) { return t->GetLocalScale(); }, Vector3(0.5f), Vector3(0)},
  };
  for (const Case& c : cases) {
    // Each case starts from the same pose, as the one before leaves the child at its end values.
    child->SetLocalPosition(Vector3(1, 1, 1));
    child->SetLocalScale(Vector3(1, 1, 1));
    c.make(child);
    Frames(15);
    ExpectNear(c.read(child), c.half, c.name);
    Frames(15);
    ExpectNear(c.read(child), c.end, c.name);
    // No tween may be left over, or it would fight with those of the next case.
    EXPECT_EQ(Tweens::Count(), 0) << c.name;
  }
}

TEST_F(TransformTween, RotationTakesTheShortWay) {
  Tween tween = Tweens::Rotate(child, Vector3(0, 270, 0), 0.5f);
  // Rotations are compared by the angle between them and not by component, because a quaternion
  // and its negative stand for the same rotation.
  Frames(15);
  // 270 degrees about y is reached by turning -90.
  EXPECT_LT(Quat::Angle(child->GetRotation(), Quat::Euler(0, -45, 0)), 0.01f);
  Frames(15);
  EXPECT_LT(Quat::Angle(child->GetRotation(), Quat::Euler(0, 270, 0)), 0.01f);

  // Turns the parent so that local and world rotation differ, which shows that LocalRotate works
  // on the local one.
  parent->SetRotation(Quat::Euler(0, 90, 0));
  child->SetLocalRotation(Quat::IDENTITY);
  Tweens::LocalRotate(child, Vector3(60, 0, 0), 0.5f).From(Quat::Euler(20, 0, 0));
  // No frame has run yet: From must apply the start value at once. The way from 20 to 60 then
  // passes 40 at half time.
  EXPECT_LT(Quat::Angle(child->GetLocalRotation(), Quat::Euler(20, 0, 0)), 0.01f);
  Frames(15);
  EXPECT_LT(Quat::Angle(child->GetLocalRotation(), Quat::Euler(40, 0, 0)), 0.01f);
  Frames(15);
  EXPECT_LT(Quat::Angle(child->GetLocalRotation(), Quat::Euler(60, 0, 0)), 0.01f);

  // Relative: turns on from wherever the rotation is at the start.
  Tweens::LocalRotate(child, Vector3(0, 0, 30), 0.5f).SetRelative();
  Frames(30);
  // The added turn stands on the left of the rotation at the start. Rotations don't commute, so
  // swapping the factors would give another result.
  EXPECT_LT(Quat::Angle(child->GetLocalRotation(), Quat::Euler(0, 0, 30) * Quat::Euler(60, 0, 0)),
            0.01f);
}

TEST_F(TransformTween, IncrementalRotationKeepsTurning) {
  child->SetLocalRotation(Quat::IDENTITY);
  // Each loop takes 15 frames and adds 50 degrees to where the last one ended. After 36 frames 2.4
  // loops are done, which gives 120, and 45 frames give 150.
  Tweens::LocalRotate(child, Vector3(0, 0, 50), 0.25f).SetLoops(3, LoopType::Incremental);
  Frames(15);
  EXPECT_LT(Quat::Angle(child->GetLocalRotation(), Quat::Euler(0, 0, 50)), 0.01f);
  Frames(21);
  EXPECT_LT(Quat::Angle(child->GetLocalRotation(), Quat::Euler(0, 0, 120)), 0.01f);
  Frames(9);
  EXPECT_LT(Quat::Angle(child->GetLocalRotation(), Quat::Euler(0, 0, 150)), 0.01f);
}

TEST_F(TransformTween, ShakesStayWithinTheirStrengthAndEndAtRest) {
  const Vector3 rest(1, 1, 1);
  auto position = [this] { return child->GetLocalPosition(); };
  auto scale = [this] { return child->GetLocalScale(); };
  struct Case {
    const char* name;
    std::function<Tween()> make;
    std::function<Vector3()> read;
    // The bound for each axis. A strength of 0, as on y in the second case, means that the axis
    // must stay still.
    Vector3 strength;
    bool snapping;
  };
  const Case cases[] = {
      {"position", [this] { return Tweens::ShakePosition(child, 1, 0.5f); }, position,
       Vector3(0.5f), false},
      {"position per axis",
       [this] { return Tweens::ShakePosition(child, 1, Vector3(2, 0, 0.25f), 20, 30); }, position,
       Vector3(2, 0, 0.25f), false},
      {"snapped position", [this] { return Tweens::ShakePosition(child, 1, 3, 10, 90, true); },
       position, Vector3(3), true},
      {"scale without fade-out",
       [this] { return Tweens::ShakeScale(child, 0.5f, 0.3f, 10, 180, false, false); }, scale,
       Vector3(0.3f), false},
  };
  for (const Case& c : cases) {
    child->SetLocalPosition(rest);
    child->SetLocalScale(rest);
    // The longest shake here takes 60 frames, so 65 cover them all. Frames after the end add zero
    // offsets, which do no harm to the checks.
    const std::vector<Vector3> offsets = RunShake(c.make, c.read, 65);
    float largest = 0;
    for (const Vector3& offset : offsets) {
      for (int axis = 0; axis < 3; ++axis) {
        // The small slack is for float rounding when the resting value is added and taken away
        // again.
        EXPECT_LE(std::fabs(offset[axis]), c.strength[axis] + 1e-5f) << c.name;
        if (c.snapping) {
          // The resting value is whole, so whole offsets also mean whole positions.
          EXPECT_EQ(offset[axis], std::round(offset[axis])) << c.name;
        }
      }
      largest = std::max(largest, Vec3::Magnitude(offset));
    }
    // Guards against a shake that does nothing, which would pass all the bounds.
    EXPECT_GT(largest, 0.0f) << c.name;
    EXPECT_EQ(c.read(), rest) << c.name;  // exactly back at rest
  }
}

TEST_F(TransformTween, ShakeFadesOutAndRepeatsWithTheSameSeed) {
  auto position = [this] { return child->GetLocalPosition(); };
  auto make = [this] { return Tweens::ShakePosition(child, 1, 1); };
  // Both runs start from the same generator state and, as a shake ends at rest, from the same
  // position. The offsets must then match exactly.
  Random::InitState(42);
  const std::vector<Vector3> first = RunShake(make, position, 60);
  Random::InitState(42);
  const std::vector<Vector3> again = RunShake(make, position, 60);
  EXPECT_EQ(first, again);
  float early = 0;
  float late = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    // Compares the largest offset in the first third of the shake with that in the last. Single
    // frames would not do, as a shake can pass near rest at any moment.
    if (i < 20) early = std::max(early, Vec3::Magnitude(first[i]));
    if (i >= 40) late = std::max(late, Vec3::Magnitude(first[i]));
  }
  EXPECT_GT(early, 2 * late);
}

TEST_F(TransformTween, ShakeRotationEndsOnTheRotationAtItsStart) {
  child->SetLocalRotation(Quat::Euler(10, 20, 30));
  // The delay takes 6 frames and the shake 30, so the 40 frames below cover both.
  Tween shake = Tweens::ShakeRotation(child, 0.5f, 15).SetDelay(0.1f);
  const Quaternion rest = Quat::Euler(0, 45, 0);
  child->SetLocalRotation(rest);  // the shake starts from where it is after its delay
  float largest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    largest = std::max(largest, Quat::Angle(child->GetLocalRotation(), rest));
  }
  EXPECT_GT(largest, 1.0f);
  // The strength holds for each axis, so three axes at their full 15 degrees together may reach 15
  // * sqrt(3), about 26.
  EXPECT_LE(largest, 15 * std::sqrt(3.0f) + 0.01f);
  EXPECT_EQ(child->GetLocalRotation(), rest);
  EXPECT_FALSE(shake.IsActive());
}

TEST_F(TransformTween, ShortcutsDieWithTheirObjectAndRefuseNull) {
  Tween move = Tweens::Move(child, Vector3(0, 0, 0), 1);
  Tween shake = Tweens::ShakePosition(child, 1, 1);
  // Both tweens last 60 frames, so they are still running when the object goes.
  Frames(5);
  DestroyImmediate(child->GetGameObject());
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(shake.IsActive());
  Frames(5);  // touching the destroyed transform here would be a use after free

  // Opened only now, so that it counts the errors of the two null calls alone.
  LogCapture log;
  // A null transform gives an error and an inactive handle, which can still be asked for its
  // state.
  EXPECT_FALSE(Tweens::Move(nullptr, Vector3(1, 2, 3), 1).IsActive());
  EXPECT_FALSE(Tweens::ShakeScale(nullptr, 1, 1).IsActive());
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace engine
