// The bonus level's box games: the swing's box under the ball with its ties, the ball's dip, the
// entering animation and its event, the colours painted only on a change, the layout checks, and
// the wheel's highlight, rest angles, slowing and catch on its eight-box layout.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/MiniGameBonusBoxes.h"
#include "src/ui/MiniGameBonusBoxesWheel.h"
#include "src/ui/UI.h"
#include "tests/ui/InterfaceTemplateComponents.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

// Drives the bonus row of boxes and the bonus wheel through a test engine and checks what each
// shows and pays. The row is built by hand in Make, while the wheel comes from its prefab. In
// both, a test shows the game, lets time pass, stops the swing or drops the ball, and then reads
// the factor. The row also raises a shared finish event, which its fixture counts. These five
// factors read the same from both ends, so a factor alone cannot tell box 0 from box 4.
constexpr int FACTORS[] = {2, 3, 5, 3, 2};

class MiniGameBonusBoxesTest : public testing::UiHarnessTest {
 protected:
  MiniGameBonusBoxesTest() {
    testing::RegisterInterfaceTemplateComponents();
    // The lambda holds this fixture's address and the event is reached through a static accessor,
    // so the token is kept to take the handler off again in the destructor.
    finished = UIPublicEvents::OnMiniGameFinish().Add([this] { ++finishEvents; });
  }
  ~MiniGameBonusBoxesTest() override {
    // Without this the event would keep a handler that points at a destroyed fixture, and a later
    // finish would write through it.
    UIPublicEvents::OnMiniGameFinish().Remove(finished);
    engine::Resources::ClearCache();
  }

  // A game of `count` boxes; box i has factor 10 + i, or the row's own factors for five.
  MiniGameBonusBoxes* Make(int count = 5) {
    engine::GameObject* root = engine::GameObject::Create("Boxes");
    // The root stays inactive while it is filled, so the game is not live before it has its boxes,
    // ball and drop. Tests call Show afterwards.
    root->SetActive(false);
    auto* game = root->AddComponent<MiniGameBonusBoxes>();
    for (int i = 0; i < count; ++i) {
      engine::GameObject* object = engine::GameObject::Create("Box" + std::to_string(i));
      object->GetTransform()->SetParent(root->GetTransform(), false);
      auto* box = object->AddComponent<MiniGameBonusBoxesBox>();
      box->multiplier = count == 5 ? FACTORS[i] : 10 + i;
      // The position in this list is the box index used everywhere else, so boxes are added in
      // index order.
      game->boxes.emplace_back(box);
    }
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->GetTransform()->SetParent(root->GetTransform(), false);
    // A scale other than 1 lets a test tell whether Show restores the ball's own scale or simply
    // sets 1.
    ball->GetTransform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    game->theBall = ball->GetTransform();
    game->ballDrop = 0.25f;
    return game;
  }

  engine::EventToken finished{};
  int finishEvents = 0;
};

// The expected boxes fit index = 2 - round(2v) with halves going to the even number. For v = 0.25,
// 0.5 rounds to 0 and gives box 2; for v = 0.75, 1.5 rounds to 2 and gives box 0. Plain rounding
// away from zero would put 0.25 in box 1.
TEST_F(MiniGameBonusBoxesTest, BoxUnderTheBallOverTheSwingWithTiesToEven) {
  struct Case {
    float v;
    int box;
  };
  const Case cases[] = {{-1, 4},   {-0.9f, 4}, {-0.75f, 4}, {-0.5f, 3}, {-0.25f, 2}, {0, 2},
                        {0.1f, 2}, {0.25f, 2}, {0.5f, 1},   {0.74f, 1}, {0.75f, 0},  {1, 0}};
  MiniGameBonusBoxes* game = Make();
  game->Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(MiniGameBonusBoxes::GetCurrBoxIndex(c.v), c.box);
    game->SetHorizontalMoveValue(c.v);
    EXPECT_EQ(game->multiplier(), FACTORS[c.box]);
    // Checks all five boxes, because the factors are symmetric and a highlight left on the
    // previous box would not show in the factor.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(game->boxes[i]->isHighlighted, i == c.box);
  }
}

// The swing value maps to an angle of 36 degrees times v on a circle around circCenterZ, with
// boxes 18 degrees apart. Over a box centre the ball sits ballDrop lower, at h - d; at v = 0.25,
// which is 9 degrees and midway between two boxes, it is at its full height h.
TEST_F(MiniGameBonusBoxesTest, BallDipsOverBoxCentresOnTheArc) {
  MiniGameBonusBoxes* game = Make();
  game->Show();
  struct Case {
    float v, x, y, z;
  };
  const float r = game->circRadius, cz = game->circCenterZ, h = game->ballH, d = game->ballDrop;
  const float s36 = std::sin(36 * engine::Mathf::DEG2RAD),
              c36 = std::cos(36 * engine::Mathf::DEG2RAD);
  const float s9 = std::sin(9 * engine::Mathf::DEG2RAD), c9 = std::cos(9 * engine::Mathf::DEG2RAD);
  const Case cases[] = {{0, 0, h - d, cz + r},
                        {1, r * s36, h - d, cz + r * c36},
                        {-1, -r * s36, h - d, cz + r * c36},
                        {0.25f, r * s9, h, cz + r * c9},
                        {0.5f, r * std::sin(18 * engine::Mathf::DEG2RAD), h - d,
                         cz + r * std::cos(18 * engine::Mathf::DEG2RAD)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    game->SetHorizontalMoveValue(c.v);
    const engine::Vector3 at = game->theBall->GetLocalPosition();
    EXPECT_NEAR(at.x, c.x, 1e-4);
    EXPECT_NEAR(at.y, c.y, 1e-4);
    EXPECT_NEAR(at.z, c.z, 1e-4);
  }
}

// The swing starts at -1, so stopping before a frame has run must choose box 4, the far end, and
// not an unset box.
TEST_F(MiniGameBonusBoxesTest, StoppingAtOnceAfterShowingEntersTheLastBox) {
  MiniGameBonusBoxes* game = Make();
  game->Show();
  EXPECT_EQ(game->currValue(), -1);
  game->Stop();
  EXPECT_TRUE(game->Entering());
  EXPECT_EQ(game->multiplier(), FACTORS[4]);
  // The checks bracket the finish event between 0.35 s and 0.55 s after Stop, and the end of the
  // entering animation between 0.55 s and 0.95 s. Changing the animation's timings means moving
  // these waits too.
  ui.Seconds(0.35);
  EXPECT_EQ(finishEvents, 0) << "the burst waits for the descent";
  ui.Seconds(0.2);
  EXPECT_EQ(finishEvents, 1);
  ui.Seconds(0.4);
  EXPECT_FALSE(game->Entering());
  EXPECT_EQ(finishEvents, 1);
  EXPECT_NEAR(game->theBall->GetLocalScale().x, 0, 1e-4) << "the ball has gone into the box";
  // The caught box ends the animation raised by 0.3 and enlarged to 1.15, and it holds that pose
  // until the next Show.
  engine::Transform* box = game->boxes[4]->GetTransform();
  EXPECT_NEAR(box->GetLocalPosition().y, 0.3f, 1e-4);
  EXPECT_NEAR(box->GetLocalScale().x, 1.15f, 1e-4);
  EXPECT_EQ(game->multiplier(), FACTORS[4]) << "the factor stays after the drop";
  ui.Seconds(1);
  EXPECT_NEAR(game->theBall->GetLocalPosition().x,
              game->boxes[4]->GetTransform()->GetLocalPosition().x, 1e-4)
      << "the swing does not resume";

  // The same object is shown twice, so whatever the drop changed on the box and the ball must be
  // put back by Show.
  game->Show();
  EXPECT_NEAR(box->GetLocalPosition().y, 0, 1e-6) << "a new show resets the boxes";
  EXPECT_NEAR(box->GetLocalScale().x, 1, 1e-6);
  EXPECT_NEAR(game->theBall->GetLocalScale().x, 0.8f, 1e-6) << "and the ball's own scale";
}

TEST_F(MiniGameBonusBoxesTest, SwingTakesTwoSecondsAndRepaintsOnlyOnAChange) {
  MiniGameBonusBoxes* game = Make();
  game->Show();
  // Showing the row may already have painted the boxes, so the writes are counted from here as
  // differences.
  std::vector<int> before;
  for (const auto& box : game->boxes) before.push_back(box->colorWrites());
  std::vector<int> seen;
  int changes = 0;
  int last = MiniGameBonusBoxes::GetCurrBoxIndex(game->currValue());
  // Steps a single frame at a time, so that no box change falls between two samples. The 120
  // frames make up the 2 s swing.
  for (int frame = 0; frame < 120; ++frame) {
    ui.Frames(1);
    const int now = MiniGameBonusBoxes::GetCurrBoxIndex(game->currValue());
    if (now != last) ++changes;
    last = now;
  }
  EXPECT_NEAR(game->currValue(), -1, 0.02) << "back at the start after 2 s";
  EXPECT_GE(changes, 8) << "over every box and back";
  int writes = 0;
  for (size_t i = 0; i < game->boxes.size(); ++i)
    writes += game->boxes[i]->colorWrites() - before[i];
  // Each change darkens one box and lights another. The minimum of 8 changes, four on the way out
  // and four back, therefore needs 16 writes, and the upper bound leaves room for 4 more.
  EXPECT_GE(writes, 2 * changes) << "one box goes out and one lights up per change";
  EXPECT_LE(writes, 2 * changes + 4) << "not on every step of the swing (120 steps)";

  MiniGameBonusBoxesBox* box = game->boxes[0].Get();
  const int writesBefore = box->colorWrites();
  // Setting the state a box already has must write no colour, while flipping it must write exactly
  // one.
  box->SetHighlighted(box->isHighlighted);
  EXPECT_EQ(box->colorWrites(), writesBefore);
  box->SetHighlighted(!box->isHighlighted);
  EXPECT_EQ(box->colorWrites(), writesBefore + 1);
}

TEST_F(MiniGameBonusBoxesTest, HideBeforeShowAndTheRegistryLayout) {
  MiniGameBonusBoxes* game = Make();
  // Hide has to cope with a game that was not shown before. The swing value is still -1 half a
  // second later, so no swing runs behind it.
  game->Hide();
  EXPECT_FALSE(game->GetGameObject()->IsActiveSelf());
  ui.Seconds(0.5);
  EXPECT_EQ(game->currValue(), -1);

  const engine::GameObject* registry = engine::Resources::LoadTemplate(UI::TEMPLATE_PATH);
  ASSERT_NE(registry, nullptr);
  const UI* fields = registry->GetComponent<UI>();
  ASSERT_TRUE(fields && fields->miniGameBonusBoxes);
  // The capture starts after the registry has loaded, so the error count covers just the copy and
  // its Show.
  engine::LogCapture log;
  engine::GameObject* copy = engine::Instantiate(fields->miniGameBonusBoxes->GetGameObject());
  auto* boxes = copy->GetComponent<MiniGameBonusBoxes>();
  boxes->Show();
  EXPECT_TRUE(boxes->LayoutValid());
  EXPECT_TRUE((log.Count(engine::LogLevel::Error) == 0));
  ASSERT_EQ(boxes->boxes.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(boxes->boxes[i]->multiplier, FACTORS[i]);
  // Box 0 lies on the positive x side, which matches v = 1 choosing box 0. A layout with its boxes
  // in reverse order would fail here even though its factors look right.
  EXPECT_GT(boxes->boxes[0]->GetTransform()->GetLocalPosition().x, 0) << "box 0 at the +36 end";
}

// One to 360 boxes are accepted, and each needs a factor. A bad layout logs an error and pays
// FALLBACK_MULTIPLIER throughout, before and after Stop.
TEST_F(MiniGameBonusBoxesTest, BadLayoutsAreLoggedAndKeepTheClaimsFactor) {
  struct Case {
    const char* name;
    int count;
    int badIndex;  // -1: none; the box at this index loses its factor
    bool valid;
  };
  const Case cases[] = {{"no boxes", 0, -1, false},
                        {"one box", 1, -1, true},
                        {"360 boxes", 360, -1, true},
                        {"361 boxes", 361, -1, false},
                        {"a box without a factor", 5, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    MiniGameBonusBoxes* game = Make(c.count);
    if (c.badIndex >= 0) game->boxes[c.badIndex]->multiplier = 0;
    game->Show();
    // With five boxes, v = 0.3 lies over box 1, while the box without a factor is box 2. The
    // fallback is expected all the same, because one bad box makes the whole layout invalid.
    game->SetHorizontalMoveValue(0.3f);
    EXPECT_EQ(game->LayoutValid(), c.valid);
    EXPECT_EQ((log.Count(engine::LogLevel::Error) == 0), c.valid);
    if (!c.valid) {
      EXPECT_EQ(game->multiplier(), MiniGameBonusBoxes::FALLBACK_MULTIPLIER);
      game->Stop();
      ui.Seconds(1);
      EXPECT_EQ(game->multiplier(), MiniGameBonusBoxes::FALLBACK_MULTIPLIER);
    }
    // Removes the game at once, so the next case starts without the previous row in the scene.
    engine::DestroyImmediate(game->GetGameObject());
  }
}

class MiniGameBonusBoxesWheelTest : public testing::UiHarnessTest {
 protected:
  MiniGameBonusBoxesWheelTest() {
    testing::RegisterInterfaceTemplateComponents();
    engine::PhysicsComponents::Register();
    // The wheel moves in fixed steps and a box has to catch a falling ball, so this fixture needs
    // a physics system in the engine.
    ui.Engine().GetOrAddSystem<engine::PhysicsSystem>();
  }
  ~MiniGameBonusBoxesWheelTest() override { engine::Resources::ClearCache(); }

  MiniGameBonusBoxesWheel* Load() {
    const engine::GameObject* original =
        engine::Resources::LoadTemplate("Prefabs/UI/MiniGameBonusBoxesWheel");
    // A missing prefab comes back as null, which the calling test turns into a failure with its
    // own assertion.
    if (!original) return nullptr;
    return engine::Instantiate(original)->GetComponent<MiniGameBonusBoxesWheel>();
  }
};

// The expected values fit a step of 360 / n in whole degrees, with box 0 giving way at a third of
// a step. For 8 boxes the step is 45, so box 7 begins at 15 and box 6 at 60; for 7 boxes it is 51
// and the change comes at 17. With 360 boxes the third is 0 in whole numbers, so angle 0 already
// gives box 359. Neither 0 nor 361 boxes leave a usable step, and the answer is -1.
TEST_F(MiniGameBonusBoxesWheelTest, HighlightByIntegerDivisionAndRestAngles) {
  struct Case {
    float a;
    int n;
    int index;
  };
  const Case cases[] = {{0, 8, 0},   {14.9f, 8, 0}, {15, 8, 7}, {59.9f, 8, 7}, {60, 8, 6},
                        {345, 8, 0}, {359, 8, 0},   {0, 7, 0},  {17, 7, 6},    {16.9f, 7, 0},
                        {0, 1, 0},   {200, 1, 0},   {0, 0, -1}, {10, 361, -1}, {0, 360, 359}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " of " + std::to_string(c.n));
    EXPECT_EQ(MiniGameBonusBoxesWheel::HighlightIndex(c.a, c.n), c.index);
  }
  EXPECT_EQ(MiniGameBonusBoxesWheel::RestAngle(3, 8), 225);
  // Box 0 rests at 360 and not at 0, so code comparing this with a measured angle has to wrap both
  // first.
  EXPECT_EQ(MiniGameBonusBoxesWheel::RestAngle(0, 8), 360);
  EXPECT_EQ(MiniGameBonusBoxesWheel::RestAngle(2, 7), 360 - 2 * 51);
}

TEST_F(MiniGameBonusBoxesWheelTest, TurnsSlowsAndCatchesTheBall) {
  MiniGameBonusBoxesWheel* wheel = Load();
  ASSERT_NE(wheel, nullptr);
  ASSERT_TRUE(wheel->LayoutValid());
  ASSERT_EQ(wheel->boxes().size(), 8u);
  wheel->Show();
  EXPECT_EQ(wheel->multiplier(), 1) << "no box before the first fixed step";
  ui.Seconds(1);
  EXPECT_NE(wheel->multiplier(), 1);
  EXPECT_FLOAT_EQ(wheel->currentWheelSpeed(), 90) << "no slowing before the drop";

  int settled = 0;
  wheel->Drop([&] { ++settled; });
  ui.Frames(10);
  // Ten frames should take about 3 off the speed, leaving 87. The tolerance allows for one fixed
  // step more or less.
  EXPECT_NEAR(wheel->currentWheelSpeed(), 90 - 0.3f * 10, 0.31f) << "0.3 per fixed step";
  // Waits for the catch for at most 600 frames, so a ball that misses ends in a failed assertion
  // and not in an endless loop.
  for (int i = 0; i < 600 && !wheel->enterBox(); ++i) ui.Frames(1);
  ASSERT_NE(wheel->enterBox(), nullptr) << "a box caught the falling ball";
  EXPECT_EQ(wheel->multiplier(), wheel->enterBox()->multiplier);
  EXPECT_TRUE(wheel->enterBox()->isHighlighted);
  int index = 0;
  while (wheel->boxes()[index].Get() != wheel->enterBox()) ++index;
  EXPECT_EQ(wheel->wheelDestination(), MiniGameBonusBoxesWheel::RestAngle(index, 8));
  ui.Seconds(0.4);
  EXPECT_EQ(settled, 1);
  ui.Seconds(3);
  // The callback must come once per drop, even while the wheel goes on easing to its rest angle.
  EXPECT_EQ(settled, 1);
  const float a = engine::Mathf::Repeat(wheel->wheel->GetTransform()->GetEulerAngles().y, 360);
  const float rest = engine::Mathf::Repeat(wheel->wheelDestination(), 360);
  // DeltaAngle measures the short way round, so 359.5 against a wrapped rest angle of 0 counts as
  // half a degree apart.
  EXPECT_LT(std::fabs(engine::Mathf::DeltaAngle(a, rest)), 1) << "eased to the box's rest angle";
}

}  // namespace
}  // namespace game
