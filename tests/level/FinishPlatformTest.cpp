// The finish platform as shipped: its barrier's timeline at every reset, the pins back at rest, the
// lit and dark material slots, the finish camera's flight, and the finish point a level reports.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quat.h"
#include "engine/resources/Resources.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/FinishPlatform.h"
#include "src/level/Level.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Each test starts with a freshly loaded finish platform over a floor. The constructor cannot use
// a fatal assertion, so a failed load leaves `platform` null and the tests check it first, before
// the wing readers dereference it.
class FinishPlatformTest : public LevelScene {
 public:
  FinishPlatformTest() {
    engine::Resources::SetRoot(VANTU_CONTENT_DIR);
    // Clearing the cache after the root is set keeps assets loaded under an earlier test's root
    // from being served here.
    engine::Resources::ClearCache();
    Floor();
    engine::GameObject* object = ResourceHandler::LoadLevelFinish();
    platform = object ? object->GetComponent<FinishPlatform>() : nullptr;
  }

  // The wings' opening, read back from their angles: 0 closed, 1 open.
  float LeftWing() const {
    const Vector3 euler = platform->barrierLeft->GetTransform()->GetLocalEulerAngles();
    // The left wing opens towards negative z, hence the flipped sign. The remainder brings the
    // angle into -180..180 before scaling: a reported 270 becomes -270, then 90, then 1, while
    // 359.99 reads as almost 0 instead of about -4.
    return std::remainder(-euler.z, 360.0f) / 90;
  }
  float RightWing() const {
    const Vector3 euler = platform->barrierRight->GetTransform()->GetLocalEulerAngles();
    return std::remainder(euler.z, 360.0f) / 90;
  }

  FinishPlatform* platform = nullptr;
};

TEST_F(FinishPlatformTest, AResetClosesTheBarrierAndOpensItFullyOneSecondLater) {
  ASSERT_NE(platform, nullptr);
  // Opening the barrier first gives the reset something to close; otherwise the zero readings
  // below would prove nothing.
  platform->SetBarrier(1);
  platform->OnLevelReset();
  EXPECT_TRUE(platform->initilized);
  EXPECT_TRUE(platform->isActivated);
  EXPECT_TRUE(platform->triggerCollider->IsEnabled());
  EXPECT_NEAR(LeftWing(), 0, 1e-4f);
  EXPECT_NEAR(RightWing(), 0, 1e-4f);
  // The left wing keeps its half turn about the up axis throughout.
  EXPECT_NEAR(
      std::remainder(platform->barrierLeft->GetTransform()->GetLocalEulerAngles().y - 180, 360.0f),
      0, 0.05f);

  Step(17);  // the delay
  EXPECT_NEAR(LeftWing(), 0, 0.02f);
  Step(22);  // half way through the swing, out-sine eased
  // Out-sine at half time is sin(90° / 2), about 0.707. A linear swing would read 0.5, well
  // outside the tolerance.
  EXPECT_NEAR(LeftWing(), std::sin(3.14159265f / 4), 0.05f);
  EXPECT_NEAR(RightWing(), LeftWing(), 1e-3f);
  EXPECT_LT(LeftWing(), 0.99f);
  // 17 + 22 + 22 is 61 steps, just over one second at 60 steps a second, so the swing's last frame
  // is included.
  Step(22);  // one second after the reset
  EXPECT_NEAR(LeftWing(), 1, 1e-3f);
  EXPECT_NEAR(RightWing(), 1, 1e-3f);
}

TEST_F(FinishPlatformTest, PinsGoBackToRestOnResetAndWhenSwitchedOff) {
  ASSERT_NE(platform, nullptr);
  platform->Init();
  ASSERT_GE(platform->bowlingPinsCount, 1);
  EXPECT_EQ(platform->bowlingPins.size(), static_cast<size_t>(platform->bowlingPinsCount));
  for (const auto& pin : platform->bowlingPins) ASSERT_NE(pin.Get(), nullptr);
  // The rest pose is copied as Init recorded it, before the pin is moved, so both passes compare
  // against the same untouched value.
  const Vector3 rest = platform->bowlingPinsPositions[0];
  BowlingPin* pin = platform->bowlingPins[0].Get();

  for (bool viaReset : {true, false}) {
    SCOPED_TRACE(viaReset ? "reset" : "switched off");
    pin->GetTransform()->SetLocalPosition(rest + Vector3(2, 0, 3));
    pin->GetTransform()->SetLocalRotation(engine::Quat::Euler({80, 0, 0}));
    // The flag is raised by hand so that the check for false below shows it was really cleared.
    pin->isActivated = true;
    if (viaReset) {
      platform->OnLevelReset();
    } else {
      platform->SetActivated(false);
    }
    EXPECT_NEAR(glm::length(pin->GetTransform()->GetLocalPosition() - rest), 0, 1e-4f);
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(pin->GetTransform()->GetLocalRotation(),
                                  platform->bowlingPinsRotations[0])),
                1, 1e-5f);
    EXPECT_FALSE(pin->isActivated);
    // The pin must end up under physics again, since a kinematic body would not fall when hit.
    EXPECT_FALSE(pin->theRigidbody()->IsKinematic());
  }
}

TEST_F(FinishPlatformTest, MaterialSlotsAreLitWhileActiveAndDarkWhenSwitchedOff) {
  ASSERT_NE(platform, nullptr);
  const FinishPlatform& p = *platform;
  // Off, on, off covers both switches. Ending on off also lets the wait after the loop reveal a
  // barrier that still swings open from the lit pass.
  for (bool on : {false, true, false}) {
    SCOPED_TRACE(on);
    platform->SetActivated(on);
    // Comparing whole lists fixes the number and order of the slots as well as the materials in
    // them: tile first, then LED.
    EXPECT_EQ(
        platform->rendMiddle->GetSharedMaterials(),
        (std::vector{on ? p.matMiddleTileOn : p.matMiddleTileOff, on ? p.matLedOn : p.matLedOff}));
    for (const auto& margin : {p.rendMarginLeft, p.rendMarginRight}) {
      EXPECT_EQ(margin->GetSharedMaterials(),
                (std::vector{on ? p.matMarginOn : p.matMarginOff,
                             on ? p.matMarginTileOn : p.matMarginTileOff,
                             on ? p.matLedOn : p.matLedOff}));
    }
    // The lock material sits in a different slot on each wing, index 2 on the left and 1 on the
    // right, so the two cannot share an index.
    const auto lock = on ? p.matBarrierLockOpened : p.matBarrierLockClosed;
    const auto& left = p.rendBarrierLeft->GetSharedMaterials();
    const auto& right = p.rendBarrierRight->GetSharedMaterials();
    ASSERT_EQ(left.size(), 3u);
    ASSERT_EQ(right.size(), 3u);
    EXPECT_EQ(left[2], lock);
    EXPECT_EQ(right[1], lock);
    // The other slots keep what they had.
    EXPECT_NE(left[0], lock);
    EXPECT_NE(right[2], lock);
    EXPECT_EQ(platform->triggerCollider->IsEnabled(), on);
  }
  // Off: closed at once, and it stays closed.
  Step(70);
  // 70 steps are longer than the one second a full opening takes, so a leftover swing would have
  // shown by now.
  EXPECT_NEAR(LeftWing(), 0, 1e-4f);
}

TEST_F(FinishPlatformTest, SetMaterialSkipsASlotTheRendererLacks) {
  ASSERT_NE(platform, nullptr);
  const auto before = platform->rendMiddle->GetSharedMaterials();
  // The middle piece has two slots, so 5 lies past the end and -1 before the start. Both calls,
  // and the one with a null renderer, must return without touching the list.
  FinishPlatform::SetMaterial(platform->rendMiddle.Get(), 5, platform->matLedOn);
  FinishPlatform::SetMaterial(platform->rendMiddle.Get(), -1, platform->matLedOn);
  FinishPlatform::SetMaterial(nullptr, 0, platform->matLedOn);
  EXPECT_EQ(platform->rendMiddle->GetSharedMaterials(), before);
}

TEST_F(FinishPlatformTest, TheFinishCameraFliesInFromTheGameCameraTurningTheLongWay) {
  ASSERT_NE(platform, nullptr);
  engine::Camera* finish = platform->finishCamera.Get();
  ASSERT_NE(finish, nullptr);
  // Authored looking back along the platform, 200 degrees round.
  finish->GetTransform()->SetPositionAndRotation({0, 5, 20}, engine::Quat::Euler({20, 200, 0}));
  // The finish camera gets its pose before Init runs, and the flight below has to end at exactly
  // that pose.
  platform->Init();

  engine::GameObject* rig = engine::GameObject::Create("Game camera");
  rig->GetTransform()->SetPositionAndRotation({0, 3, -6}, engine::Quat::Euler({20, 10, 0}));
  auto* game = rig->AddComponent<engine::Camera>();

  platform->StartFinishCamera(game);
  EXPECT_TRUE(finish->GetGameObject()->IsActiveSelf());
  // Checked before any step: the finish camera must jump to the game camera's place at once, or
  // the switch between them would show.
  EXPECT_NEAR(glm::length(finish->GetTransform()->GetPosition() - Vector3(0, 3, -6)), 0, 1e-3f);
  Step(90);  // half way, in-out eased: half the path and half the turn
  // In-out easing is symmetric, so half the time means half the path: y is (3 + 5) / 2 = 4 and z
  // is (-6 + 20) / 2 = 7.
  EXPECT_NEAR(glm::length(finish->GetTransform()->GetPosition() - Vector3(0, 4, 7)), 0, 0.1f);
  // From 10 to 200 degrees through 105 (the short way would pass through 285).
  EXPECT_NEAR(finish->GetTransform()->GetEulerAngles().y, 105, 1);
  // 185 steps in all, a little over three seconds, carry the flight past its end.
  Step(95);
  EXPECT_NEAR(glm::length(finish->GetTransform()->GetPosition() - Vector3(0, 5, 20)), 0, 1e-3f);
  EXPECT_NEAR(
      std::abs(glm::dot(finish->GetTransform()->GetRotation(), engine::Quat::Euler({20, 200, 0}))),
      1, 1e-4f);

  platform->StopFinishCamera();
  EXPECT_FALSE(finish->GetGameObject()->IsActiveSelf());
  // The tween must end with the camera, so that it does not go on moving a camera that is switched
  // off.
  EXPECT_FALSE(platform->tweenFinishCamera.IsActive());
}

TEST_F(FinishPlatformTest, TheLevelsFinishPointStandsAboveTheMiddlePiece) {
  ASSERT_NE(platform, nullptr);
  // A turned and moved platform tells a world pose from a local one: the point must follow the
  // middle piece, yet stay 0.75 straight up in world space.
  platform->GetTransform()->SetPositionAndRotation({4, 1, 50}, engine::Quat::Euler({0, 90, 0}));
  const OrientedPoint point = platform->GetFinishPoint();
  const engine::Transform* middle = platform->bobyMiddle->GetTransform();
  EXPECT_NEAR(glm::length(point.position - (middle->GetPosition() + Vector3(0, 0.75f, 0))), 0,
              1e-4f);
  EXPECT_NEAR(std::abs(glm::dot(point.rotation, middle->GetRotation())), 1, 1e-5f);

  Level* level = engine::GameObject::Create("Level")->AddComponent<Level>();
  // A level without a finish platform reports the zero point; once one is assigned, the level
  // passes on that platform's point.
  EXPECT_EQ(level->GetFinishPoint().position, OrientedPoint::zero().position);
  level->finishPlatform = platform;
  EXPECT_EQ(level->GetFinishPoint().position, point.position);
}

TEST_F(FinishPlatformTest, TheRaceFinishLineSwitchesItsTriggerAndStopsItsBurstOnReset) {
  FinishPlatformRaces* races = ResourceHandler::LoadLevelFinishRaces();
  ASSERT_NE(races, nullptr);
  races->SetActivated(false);
  // The test never calls Init itself, so the finish line must already be initialised once it has
  // been switched.
  EXPECT_TRUE(races->initilized);
  EXPECT_FALSE(races->triggerCollider->IsEnabled());
  // The burst is started and seen playing first, so that the reset has something to stop.
  races->PlayFinishParticles();
  EXPECT_TRUE(races->finishParticles->IsPlaying());
  races->OnLevelReset();
  EXPECT_TRUE(races->isActivated);
  EXPECT_TRUE(races->triggerCollider->IsEnabled());
  EXPECT_FALSE(races->finishParticles->IsPlaying());
}

}  // namespace
}  // namespace game::testing
