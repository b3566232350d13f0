/*
 * Checks the pachinko board from its smallest rule up to whole balls falling through it. The ball
 * tests touch one floating ball by hand to follow its repeat counter, damping and push; the
 * formula tests call the board's and the sound controller's calculations directly, without an
 * engine. The tests on the full board build it from its layout and move time on only through Step,
 * so physics, tweens and timeouts advance a frame at a time. A drop there goes in a fixed order:
 * set the swing, PrepareToDrop, DropBalls, then step and watch the waiting and falling lists and
 * the board's events.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Layers.h"
#include "src/rewards/PachinkoBoard.h"
#include "src/rewards/PachinkoBoardLayout.h"

namespace game {
namespace board_test {

constexpr float DT = 1.0f / 60.0f;

class PachinkoBoardWorld : public ::testing::Test {
 protected:
  // Being a member of the base fixture, the engine exists before a derived SetUp creates its first
  // object, and each test gets a new one.
  engine::Engine engine;

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.RunFrame();
  }

  // The game's board, shown and with its physics on, the swing held still.
  PachinkoBehaviour* Board() {
    const PachinkoBoardLayout layout = PachinkoBoardLayout::Load();
    engine::GameObject* root = engine::GameObject::Create("Board");
    PachinkoBehaviour* board = layout.Build(*root->GetTransform());
    board->SetupLayers();
    board->SetEnabled(true);
    board->SetActivePhysicalBoard(true);
    board->StopMoveAni();
    return board;
  }
};

// One ball hanging in the air, touched by hand so every step of the rule shows.
class PachinkoBall : public PachinkoBoardWorld {
 protected:
  // The qualified name is needed: inside this fixture the plain one means the fixture itself.
  game::PachinkoBall* ball = nullptr;
  engine::Rigidbody* body = nullptr;
  std::vector<engine::Collider*> needles;

  void SetUp() override {
    engine::GameObject* go = engine::GameObject::Create("ball");
    // The ball hangs at a height of 50 and the needles stand 100 to the side, so the physics never
    // brings them together. With both the engine's gravity and the ball's own turned off, its
    // velocity changes only through the touches a test makes.
    go->GetTransform()->SetPosition({0, 50, 0});
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    body = go->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    ball = go->AddComponent<game::PachinkoBall>();
    ball->body = body;
    ball->sphere = sphere;
    ball->fakeGravity = {0, 0, 0};
    for (const char* name : {"needle A", "needle B", "needle C"}) {
      engine::GameObject* needle = engine::GameObject::Create(name);
      needle->GetTransform()->SetPosition({100, 0, 0});
      needles.push_back(needle->AddComponent<engine::BoxCollider>());
    }
  }
  void Touch(int needle) { ball->Touch(needles[needle], engine::Collision{}); }
};

// The ball remembers its last two colliders. A touch of either counts as a repeat, but only a
// match with the one before the last damps. The third touch therefore takes the speed from -8 to
// -5.328 with the count at 2.
TEST_F(PachinkoBall, RepeatsOfOneNeedleCountAndDampFromTheThirdTouch) {
  body->SetVelocity({0, -8, 0});
  Touch(0);  // first touch: nothing to repeat
  EXPECT_EQ(ball->sameCollidersHit, 0);
  Touch(0);  // the same collider again, not yet the earlier one
  EXPECT_EQ(ball->sameCollidersHit, 1);
  EXPECT_FLOAT_EQ(body->GetVelocity().y, -8);
  Touch(0);  // now it is also the collider before the last: damped
  EXPECT_EQ(ball->sameCollidersHit, 2);
  EXPECT_FLOAT_EQ(body->GetVelocity().y, -8 * 0.666f);
}

TEST_F(PachinkoBall, TheTwelfthTouchOfOneNeedlePushesRightAndRestartsTheCount) {
  for (int touch = 1; touch <= 11; ++touch) Touch(0);
  EXPECT_EQ(ball->sameCollidersHit, 10) << "ten repeats do not push yet";
  body->SetVelocity({0, 0, 0});
  // The count passes ten here, which triggers the push and sets it back to 0. The push acts as a
  // force, so its speed appears after the next step: 100 / 60, about 1.67.
  Touch(0);
  EXPECT_EQ(ball->sameCollidersHit, 0);
  Step();
  EXPECT_NEAR(body->GetVelocity().x, 100 * DT, 1e-3f) << "one step of the push";
  // A different collider restarts the count too.
  Touch(0);
  Touch(0);
  Touch(1);
  EXPECT_EQ(ball->sameCollidersHit, 0);
}

// On every return the collider touched is the one before the last, so the damping starts with the
// first return and not after a wait. Four returns take the speed from 6 to about 1.18.
TEST_F(PachinkoBall, BouncingBetweenTwoCollidersLosesAThirdOnEveryReturn) {
  body->SetVelocity({6, 0, 0});
  Touch(0);
  Touch(1);
  EXPECT_FLOAT_EQ(body->GetVelocity().x, 6);
  float expected = 6;
  for (int bounce = 0; bounce < 4; ++bounce) {
    Touch(bounce % 2 == 0 ? 0 : 1);
    expected *= 0.666f;
    EXPECT_FLOAT_EQ(body->GetVelocity().x, expected) << bounce;
  }
  EXPECT_EQ(ball->sameCollidersHit, 4);
  Touch(2);  // a third collider ends the repeat
  EXPECT_EQ(ball->sameCollidersHit, 0);
  EXPECT_FLOAT_EQ(body->GetVelocity().x, expected);
}

TEST_F(PachinkoBall, ItsOwnGravityPullsEveryFixedStepAndOnlyWhenFree) {
  ball->fakeGravity = {0, -20, 0};
  Step(30);
  EXPECT_NEAR(body->GetVelocity().y, -20 * 30 * DT, 0.05f);
  body->SetIsKinematic(true);
  Step(10);
  EXPECT_EQ(body->GetVelocity().y, 0);
}

TEST(PachinkoBehaviour, TheWaitingRowIsCentredOnTheSwingAndStaysInside) {
  constexpr float s = 0.28f;
  // Waiting balls stand 1.05 sizes apart, and 0.525 is half of that. One ball of size 0.28 at the
  // far end sits at 2.5 - 0.147 = 2.353, and its edge at 2.493 is still inside 2.5.
  EXPECT_FLOAT_EQ(PachinkoBehaviour::RowX(1, 2.5f, s, 0, 1), 2.5f - 0.525f * s);
  EXPECT_FLOAT_EQ(PachinkoBehaviour::RowX(0, 2.5f, s, 0, 1), 0);
  for (const float h : {-1.0f, 0.3f, 1.0f}) {
    for (int n = 1; n <= 4; ++n) {
      for (int i = 0; i < n; ++i) {
        EXPECT_LE(std::abs(PachinkoBehaviour::RowX(h, 2.5f, s, i, n)) + s / 2, 2.5f + 1e-5f);
      }
      if (n > 1) {
        EXPECT_NEAR(
            PachinkoBehaviour::RowX(h, 2.5f, s, 1, n) - PachinkoBehaviour::RowX(h, 2.5f, s, 0, n),
            1.05f * s, 1e-5f);
      }
    }
  }
}

TEST(PachinkoBehaviour, ProgressOffsetsAreClampedToTheirEnds) {
  struct Case {
    float value, continuous, stepped;
  };
  PachinkoBehaviour board;
  for (const Case c :
       {Case{-1, 0.35f, 0.35f}, Case{0, 0.35f, 0.35f}, Case{0.5f, 0.56f, 0.561f},
        Case{0.25f, 0.455f, 0.453f}, Case{1, 0.77f, 0.77f}, Case{1.2f, 0.77f, 0.77f}}) {
    SCOPED_TRACE(c.value);
    // The continuous offset is 0.35 + 0.42 times the value once that is held to 0..1, so a half
    // gives 0.56. The stepped one shares both ends but lies slightly off this line between them.
    EXPECT_NEAR(PachinkoBehaviour::ProgressOffset(c.value), c.continuous, 1e-5f);
    EXPECT_NEAR(board.ProgressOffsetDiscrete(c.value), c.stepped, 1e-5f);
  }
}

TEST(PachinkoSoundController, PitchAndVolumeFollowTheSpeed) {
  // Both speeds fit a pitch of 0.9 + 0.01 per unit and a volume of 0.5 + 0.025 per unit: 5 gives
  // 0.95 and 0.625, 20 gives 1.1 and 1. The flag alone decides whether the special sound is heard.
  const auto target = PachinkoSoundController::HitShot(20, true);
  EXPECT_FLOAT_EQ(target.pitch, 1.1f);
  EXPECT_FLOAT_EQ(target.volume, 1);
  EXPECT_FLOAT_EQ(target.specialVolume, 0.07f);
  const auto slow = PachinkoSoundController::HitShot(5, false);
  EXPECT_FLOAT_EQ(slow.pitch, 0.95f);
  EXPECT_FLOAT_EQ(slow.volume, 0.625f);
  EXPECT_EQ(slow.specialVolume, 0);
  EXPECT_FLOAT_EQ(PachinkoSoundController::GetVolume(20), 0.14f);
}

class PachinkoBehaviourWorld : public PachinkoBoardWorld {};

TEST_F(PachinkoBehaviourWorld, ProgressShowsThroughItsOwnMaterialCopy) {
  PachinkoBehaviour* board = Board();
  // Taken before the first SetProgress, which gives the board its own copy; later this must still
  // be the untouched template.
  const auto shared = board->progressRenderer->GetSharedMaterials()[1];
  board->SetProgress(1.2f);
  EXPECT_FLOAT_EQ(board->currentProgressValue, 1.2f) << "the value given is kept";
  ASSERT_NE(board->progressMaterial, nullptr);
  EXPECT_NE(board->progressMaterial, shared);
  EXPECT_FLOAT_EQ(board->progressMaterial->GetTextureOffset("_MainTex").x, 0.77f);
  EXPECT_FLOAT_EQ(shared->GetTextureOffset("_MainTex").x, 0) << "the template's stays";
  board->SetProgress(0.5f, 0.001f, 0, false);
  EXPECT_FLOAT_EQ(board->currentProgressValue, 0.5f) << "so short a tween sets it at once";
  // With the last argument true the tween starts over from 0, whatever was shown. Forty frames are
  // 0.67 s, enough for its 0.4 s.
  board->SetProgress(1, 0.4f, 0, true);
  EXPECT_FLOAT_EQ(board->currentProgressValue, 0);
  Step(40);
  EXPECT_FLOAT_EQ(board->currentProgressValue, 1);
}

TEST_F(PachinkoBehaviourWorld, TheHammerSwingsBetweenItsPoses) {
  PachinkoBehaviour* board = Board();
  board->SetHammerSwing(2);
  EXPECT_FLOAT_EQ(board->currentHammerSwingValue, 2);
  const engine::Vector3 hit = board->hammer->GetLocalPosition();
  EXPECT_FLOAT_EQ(hit.x, 1);
  EXPECT_FLOAT_EQ(hit.y, 0.5f);
  EXPECT_NEAR(board->hammer->GetLocalEulerAngles().z, 290, 1e-3f);  // -70
  board->SetHammerSwing(0);
  EXPECT_NEAR(board->hammer->GetLocalEulerAngles().z, 135, 1e-3f);
  board->StartAniHammerHit();
  Step(60 * 3);
  const engine::Vector3 mount = board->hammerContainer->GetLocalPosition();
  EXPECT_NEAR(mount.y, 6, 1e-3f) << "out of view after the strike";
  EXPECT_FLOAT_EQ(board->currentHammerSwingValue, 0);
}

TEST_F(PachinkoBehaviourWorld, BallsCollideOnlyWithTheBoardsLayer) {
  PachinkoBehaviour* board = Board();
  const uint32_t mask = engine::Physics::GetLayerCollisionMask(Layers::SeparatePhysicsActor);
  EXPECT_EQ(mask, 1u << Layers::SeparatePhysics);
  // A level's box right below the waiting ball does not stop it.
  engine::GameObject* level = engine::GameObject::Create("level box");
  level->GetTransform()->SetParent(board->GetTransform(), false);
  level->GetTransform()->SetLocalPosition({0, 3.6f, 0});
  level->AddComponent<engine::BoxCollider>()->SetSize({6, 0.2f, 2});
  // Between the needles of the top row, so nothing of the board stops it that soon.
  const float size = board->ballTemplate->GetSize();
  // A lone ball sits at the swing value times the limit less 0.525 of its size. Dividing 0.3 by
  // that same width places it exactly at x = 0.3.
  board->SetHorizontalMoveValue(0.3f / (board->xLimit - 0.525f * size));
  board->PrepareToDrop(1);
  ASSERT_EQ(board->readyToDrop.size(), 1u);
  engine::GameObject* ball = board->readyToDrop[0]->GetGameObject();
  EXPECT_EQ(ball->GetLayer(), Layers::SeparatePhysicsActor);
  board->DropBalls();
  EXPECT_TRUE(board->readyToDrop.empty());
  Step(20);
  ASSERT_EQ(board->dropping.size(), 1u);
  EXPECT_LT(ball->GetTransform()->GetLocalPosition().y, 3.4f);
}

TEST_F(PachinkoBehaviourWorld, TwoHundredBallsEachLandOrTimeOut) {
  PachinkoBehaviour* board = Board();
  std::vector<int> landed(5, 0);
  int lost = 0, prizeHits = 0;
  board->OnTargetReached.Add([&](int target) {
    ASSERT_GE(target, 0);
    ASSERT_LT(target, 5);
    ++landed[target];
  });
  board->OnBallLost.Add([&] { ++lost; });
  board->OnPrizeHit.Add([&](int) { ++prizeHits; });
  // A ball every frame from a different point of the swing.
  for (int i = 0; i < 200; ++i) {
    // 37 and 200 share no factor, so each of the 200 places from -1 to 1 comes up once, and balls
    // released one after the other start far apart: -1, then about -0.63.
    board->SetHorizontalMoveValue(-1 + 2 * ((i * 37) % 200) / 199.0f);
    board->PrepareToDrop(1);
    board->DropBalls();
    Step();
  }
  const float released = engine::Time::GameTime();
  // The last ball has timed out by then at the latest, so a ball that stayed in the list would
  // fail the check below instead of hanging the test.
  while (!board->dropping.empty() &&
         engine::Time::GameTime() - released < PachinkoBehaviour::BALL_TIMEOUT + 1) {
    Step();
  }
  EXPECT_TRUE(board->dropping.empty());
  // A ball must end exactly once, landed or lost; one reported both ways or not at all breaks the
  // sum.
  int total = lost;
  for (const int count : landed) total += count;
  EXPECT_EQ(total, 200);
  EXPECT_LE(lost, 10) << "the board lets almost every ball through";
  for (int target = 0; target < 5; ++target) {
    EXPECT_GT(landed[target], 0) << "target " << target << " is reachable";
  }
  EXPECT_GT(prizeHits, 0);
  std::cout << "landed " << landed[0] << " " << landed[1] << " " << landed[2] << " " << landed[3]
            << " " << landed[4] << ", lost " << lost << ", prize hits " << prizeHits << "\n";
}

TEST_F(PachinkoBehaviourWorld, ABallLeavesDroppingBeforeItsTargetIsReported) {
  PachinkoBehaviour* board = Board();
  // 99 stands for no event yet. A listener that asks whether other balls are still falling must
  // not count the one being reported, so the list has to read 0 inside the event.
  size_t fallingAtEvent = 99;
  board->OnTargetReached.Add([&](int) { fallingAtEvent = board->dropping.size(); });
  board->SetHorizontalMoveValue(0.1f);
  board->PrepareToDrop(1);
  board->DropBalls();
  for (int i = 0; i < 60 * 11 && fallingAtEvent == 99; ++i) Step();
  EXPECT_EQ(fallingAtEvent, 0u);
}

TEST(PachinkoBoardLayout, BadLayoutsAreRefused) {
  struct Case {
    const char* text;
    const char* why;
  };
  const char* twoPrizes = R"("prizes": [{"x": -1, "y": 0}, {"x": 1, "y": 0}])";
  for (const Case c : {Case{"{\"width\": 0, ", "a size is not positive"},
                       Case{"{\"needleSpacingX\": 0.3, ", "no room for a ball"},
                       Case{"{\"width\": \"wide\", ", ""}}) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(PachinkoBoardLayout::Read(std::string(c.text) + twoPrizes + "}", error));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(PachinkoBoardLayout::Read(R"({"prizes": []})", error));
  EXPECT_NE(error.find("two prizes"), std::string::npos);
  EXPECT_TRUE(PachinkoBoardLayout::Read(std::string("{") + twoPrizes + "}", error)) << error;
  ASSERT_TRUE(engine::Resources::LoadText(PachinkoBoardLayout::RESOURCE));
  EXPECT_TRUE(
      PachinkoBoardLayout::Read(*engine::Resources::LoadText(PachinkoBoardLayout::RESOURCE), error))
      << error;
}

}  // namespace board_test
}  // namespace game
