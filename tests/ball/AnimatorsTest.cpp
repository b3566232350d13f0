// The scripted arcs that move a ball's state: rewind, skip and finish at their sample points and
// over their whole run, and which of them the view controller stops.
#include <gtest/gtest.h>

#include <cmath>

#include "ViewScene.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "src/ball/views/FinishAnimator.h"
#include "src/ball/views/RewindAnimator.h"
#include "src/ball/views/SkipAnimator.h"
#include "src/ball/views/VisualSphereGameController.h"

namespace game {
namespace {

using engine::Vector3;

TEST(AnimatorArcsTest, RewindAndSkipPassTheirSamplePoints) {
  struct Case {
    const char* arc;
    float v;
    Vector3 offset;
  };
  // The ease's share at half time, 1 − cos 45° ≈ 0.293: the rewind's 30 m shrink to about 21.21
  // and the skip's −50 to about −35.36.
  const float inSineHalf = 1 - std::cos(0.25f * 3.14159265f);
  const Case cases[] = {
      {"rewind", 0, {0, 10, 30}},
      {"rewind",
       0.25f,
       {0, 10 + 10 * std::sin(0.25f * 3.14159265f),
        30 - 30 * (1 - std::cos(0.125f * 3.14159265f))}},
      {"rewind", 0.5f, {0, 20, 30 - 30 * inSineHalf}},
      {"rewind", 1, {0, 0, 0}},
      {"skip", 0, {0, 0, -50}},
      {"skip", 0.5f, {0, 10, -50 + 50 * inSineHalf}},
      {"skip", 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 offset =
        std::string(c.arc) == "rewind" ? RewindAnimator::Offset(c.v) : SkipAnimator::Offset(c.v);
    testing::ExpectVectorNear(offset, c.offset, std::string(c.arc) + " at " + std::to_string(c.v),
                              1e-4f);
  }
  EXPECT_NEAR(RewindAnimator::Offset(0.5f).z, 21.21f, 0.01f) << "about 21.2 m ahead at half time";
  // Compared exactly, not within a tolerance, because the rewind's own test expects the state to
  // equal its destination at the end; a rounding remainder would leave the ball beside it.
  EXPECT_EQ(RewindAnimator::Offset(1), Vector3(0, 0, 0)) << "exactly on the destination";
  EXPECT_EQ(SkipAnimator::Offset(1), Vector3(0, 0, 0));
}

class AnimatorsTest : public testing::ViewScene {
 protected:
  VantuTarget* record = engine::GameObject::Create("Ball")->AddComponent<VantuTarget>();
  engine::GameObject* holder = engine::GameObject::Create("View");
  // The 90 degree yaw turns the destination's forward onto world +x, so a path laid out along
  // world z instead would fail.
  OrientedPoint destination{Vector3(4, 1, 9), engine::Quat::Euler(0, 90, 0)};
};

TEST_F(AnimatorsTest, ARewindCarriesTheStateOntoItsDestinationInTwoThirdsOfASecond) {
  auto* rewind = holder->AddComponent<RewindAnimator>();
  rewind->vantuTarget = record;
  rewind->destination = destination;
  rewind->Play();
  EXPECT_TRUE(rewind->IsPlaying());
  Frames(2);
  // 10 m up and 30 m ahead of the destination, along its own forward (+x here).
  EXPECT_GT(record->position.x, destination.position.x + 25);
  EXPECT_GT(record->position.y, destination.position.y + 9);
  Frames(40);
  EXPECT_EQ(record->position, destination.position);
  EXPECT_TRUE(rewind->IsPlaying()) << "until stopped";
  rewind->Stop();
  EXPECT_FALSE(rewind->IsPlaying());
}

TEST_F(AnimatorsTest, AFinishMovesOnThePoseThenHoversUntilStopped) {
  // Set before Play, which takes the record's position at that moment as the starting point of the
  // move.
  record->position = Vector3(0, 2, 0);
  auto* finish = holder->AddComponent<FinishAnimator>();
  finish->vantuTarget = record;
  finish->finishPoint = OrientedPoint(Vector3(0, 1, 10), engine::Quat::IDENTITY);
  finish->Play();
  EXPECT_EQ(finish->initialPosition, Vector3(0, 2, 0));
  testing::ExpectVectorNear(finish->MovePosition(1), Vector3(0, 1, 10), "move end");
  testing::ExpectVectorNear(finish->LevitatePosition(1), Vector3(0, 1.05f, 10), "5 cm up");
  Frames(25);
  testing::ExpectVectorNear(record->position, Vector3(0, 1, 10), "landed", 0.01f);
  // The bounds in the loop would also accept a ball standing still at height 1, so the highest
  // point is tracked to show that the hover really climbs close to its 5 cm.
  float highest = 0;
  for (int i = 0; i < 150; ++i) {
    Frames();
    EXPECT_NEAR(record->position.z, 10, 1e-4f);
    highest = std::fmax(highest, record->position.y);
    EXPECT_GE(record->position.y, 1 - 1e-4f);
    EXPECT_LE(record->position.y, 1.05f + 1e-4f);
  }
  EXPECT_GT(highest, 1.04f) << "the hover goes up and down";
  finish->Stop();
  // Stop leaves the ball where the hover had it: the position must stay the same for 20 more
  // frames.
  const Vector3 stopped = record->position;
  Frames(20);
  EXPECT_EQ(record->position, stopped);
}

TEST_F(AnimatorsTest, StopAnimationsStopsTheFinishAndTheRewindButNotTheSkip) {
  SphereManager pool;
  pool.Init();
  VisualSphereView* view = pool.GetSphereView(VantuSphereModels::Melon);
  VisualSphereGameController* game = SphereManager::PrepareForGame(view);
  game->SetVantuTarget(record);
  game->StartSkipAnimation(destination);
  game->StartRewindAnimation(destination);
  game->StartFinishAnimation(destination);
  // The lines below go through these references, so the test ends here if one wasn't made.
  ASSERT_TRUE(game->skipAnimator && game->rewindAnimator && game->finishAnimator);
  EXPECT_EQ(game->skipAnimator->GetGameObject(), view->GetGameObject());
  // All three arcs have been started by now, so the skip still playing afterwards shows that this
  // call passes it over.
  game->StopAnimations();
  EXPECT_FALSE(game->rewindAnimator->IsPlaying());
  EXPECT_FALSE(game->finishAnimator->IsPlaying());
  EXPECT_TRUE(game->skipAnimator->IsPlaying());
  // A second start reuses the animator it made.
  RewindAnimator* first = game->rewindAnimator.Get();
  game->StartRewindAnimation(destination);
  EXPECT_EQ(game->rewindAnimator.Get(), first);
  // Counts the components too, since a matching reference alone wouldn't reveal a second animator
  // added to the view's object.
  EXPECT_EQ(view->GetGameObject()->GetComponents<RewindAnimator>().size(), 1u);
}

}  // namespace
}  // namespace game
