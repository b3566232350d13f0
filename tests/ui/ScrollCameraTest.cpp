// The map's scroll camera driven frame by frame: the elastic limits (spring braking, the switch
// from coasting to an approach), the approach that ends short of its target, snapping (a fast
// release moves one point on; no points behaves as no snapping), GoTo, and drags with their start
// threshold, finger-following speed and static events.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "src/foundation/Layers.h"
#include "src/ui/ScrollCamera.h"

namespace game {
namespace {

using engine::Vector3;

// Drives one camera through the real engine loop and checks where it ends up against numbers
// worked out by hand. Tests place the camera, write its speed and move type directly or call the
// drag phases with screen points, then run frames, because movement is applied in the frame and
// not in the call. The expected values are built from this frame length, so they hold only while
// the engine's frames last as long. Drag events are static and shared by all cameras, so the
// fixture counts them through handlers it must remove again.
constexpr float DT = 1.0f / 60.0f;

// An orthographic camera of half height 10 at z = -10 over the default 1280 x 720 screen, with
// the default limits 0..120; every frame lasts 1/60 s.
class ScrollCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = engine::GameObject::Create("Map camera");
    object->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10;
    scroll = object->AddComponent<ScrollCamera>();
    started = ScrollCamera::OnDragStarted().Add([this] { ++dragsStarted; });
    finished = ScrollCamera::OnDragFinished().Add([this] { ++dragsFinished; });
  }
  void TearDown() override {
    // Both handlers capture this fixture, while the events are static and outlive it. Left in
    // place, a drag in a later test would call into a destroyed object.
    ScrollCamera::OnDragStarted().Remove(started);
    ScrollCamera::OnDragFinished().Remove(finished);
  }

  float X() const { return object->GetTransform()->GetPosition().x; }
  void PutAt(float x) { object->GetTransform()->SetPosition({x, 0, -10}); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }
  // World units per screen pixel along x.
  float UnitsPerPixel() const { return 2 * 10.0f * (1280.0f / 720.0f) / 1280.0f; }
  // The height stays at mid-screen, so a drag differs between samples only in x.
  static Vector3 Screen(float x) { return {x, 360, 0}; }

  engine::Engine engine;
  engine::GameObject* object = nullptr;
  ScrollCamera* scroll = nullptr;
  engine::EventToken started;
  engine::EventToken finished;
  int dragsStarted = 0;
  int dragsFinished = 0;
};

TEST_F(ScrollCameraTest, SpringDampeningFallsLinearlyAcrossTheMarginBeyondEachLimit) {
  struct Case {
    float x;
    float dampening;
  };
  // The margin is 30 units: 135 lies 15 beyond the limit, so 1 - 15/30 = 0.5, and -6 gives 1 -
  // 6/30 = 0.8. At a full 30 beyond either side nothing of the speed is left, and on the limit
  // itself there is no braking yet.
  const Case cases[] = {{60, 1}, {0, 1}, {120, 1}, {135, 0.5f}, {150, 0}, {-6, 0.8f}, {-30, 0}};
  for (const Case& c : cases) {
    PutAt(c.x);
    EXPECT_FLOAT_EQ(scroll->GetSpringDampeningX(), c.dampening) << "x = " << c.x;
  }

  // A layout without a margin: no dividing by zero, and no way past the limits.
  scroll->springLengthX = 0;
  PutAt(130);
  EXPECT_FLOAT_EQ(scroll->GetSpringDampeningX(), 0);
  PutAt(60);
  EXPECT_FLOAT_EQ(scroll->GetSpringDampeningX(), 1);
  scroll->moveType = ScrollCamera::MoveType::velocity;
  scroll->velocityX = 600;  // 10 units a frame
  // One undamped frame would carry the camera to 125, so the step that crosses the limit has to be
  // cut at 120.
  PutAt(115);
  Frames(1);
  EXPECT_FLOAT_EQ(X(), 120) << "without a margin the limit is a wall";
  // The position alone would not reveal a speed that turned infinite or NaN in this frame and
  // would spoil the next one.
  EXPECT_TRUE(std::isfinite(scroll->velocityX));
}

TEST_F(ScrollCameraTest, ASlowCoastBeyondTheLimitTurnsIntoAnApproachInTheSameFrame) {
  PutAt(135);
  scroll->moveType = ScrollCamera::MoveType::velocity;
  scroll->velocityX = 5;
  Frames(1);
  EXPECT_EQ(scroll->moveType, ScrollCamera::MoveType::target);
  EXPECT_FLOAT_EQ(scroll->targetX, 120);
  // The factor DT * 6 is 0.1, so the approach covers a tenth of the remaining 15 units and the
  // camera stands at 133.5. A switch that waited for the next frame would not have made this step.
  EXPECT_NEAR(X(), 135 + (120 - 135) * (DT * 6), 1e-4);
}

TEST_F(ScrollCameraTest, AFastCoastBeyondTheLimitKeepsCoastingBrakedByTheSpring) {
  PutAt(135);
  scroll->moveType = ScrollCamera::MoveType::velocity;
  scroll->velocityX = 20;
  Frames(1);
  EXPECT_EQ(scroll->moveType, ScrollCamera::MoveType::velocity);
  EXPECT_NEAR(X(), 135 + 20 * 0.5f * DT, 1e-4);
  // The spring's 0.5 goes into the stored speed together with the usual 0.8 decay, leaving 8 of
  // 20. Braking therefore adds up from frame to frame instead of only shortening the current step.
  EXPECT_NEAR(scroll->velocityX, 20 * 0.5f * 0.8f, 1e-5);
}

TEST_F(ScrollCameraTest, CoastingInsideTheLimitsDecaysAndStopsBelowTheThreshold) {
  PutAt(60);
  scroll->moveType = ScrollCamera::MoveType::velocity;
  scroll->velocityX = 30;
  float expected = 60;
  float speed = 30;
  int frames = 0;
  // The frame cap keeps a coast that never stops from hanging the test. The position is advanced
  // before the speed decays, the order the camera has to follow for the sums to match.
  while (scroll->moveType == ScrollCamera::MoveType::velocity && frames < 100) {
    Frames(1);
    expected += speed * DT;
    speed *= 0.8f;
    ++frames;
  }
  EXPECT_EQ(frames, 16);  // 30 x 0.8^16 < 1 <= 30 x 0.8^15
  EXPECT_NEAR(X(), expected, 1e-3);
  // The speed left at the stop is about 0.84, which would move the camera 0.014 units in a single
  // frame, well above the tolerance.
  Frames(5);
  EXPECT_NEAR(X(), expected, 1e-3) << "a stopped coast must not drift";
}

TEST_F(ScrollCameraTest, AnApproachEndsWithinItsThresholdWithoutJumpingTheRest) {
  PutAt(60);
  scroll->GoTo(200, false);
  EXPECT_FLOAT_EQ(scroll->targetX, 120) << "the target is clamped to the limits";
  // The distance of 60 shrinks by 0.9 a frame and drops below 1 after 39 frames, so 120 leaves
  // ample room. The camera rests near 119.
  Frames(120);
  EXPECT_EQ(scroll->moveType, ScrollCamera::MoveType::none);
  EXPECT_LT(std::fabs(X() - 120), 1);
  EXPECT_GT(std::fabs(X() - 120), 1e-3) << "the last distance must not be jumped";
  const float stoppedAt = X();
  Frames(10);
  EXPECT_FLOAT_EQ(X(), stoppedAt);
}

TEST_F(ScrollCameraTest, SetLimitsJumpsAnOutsideCameraBackAtOnce) {
  PutAt(90);
  scroll->SetLimits(10, 50);
  EXPECT_FLOAT_EQ(X(), 50);
  // Widening the limits must not move a camera that is already inside them.
  scroll->SetLimits(0, 200);
  EXPECT_FLOAT_EQ(X(), 50);
}

TEST_F(ScrollCameraTest, AReleaseSnapsToTheClosestPointOrOneOnWhenFast) {
  struct Case {
    float x;
    int current;
    float velocity;
    int snapped;
  };
  // Fast means above twice the orthographic size (20).
  const Case cases[] = {
      {52, 1, 30, 2}, {52, 1, 5, 1},  {52, 1, -30, 0},
      {52, 1, 20, 1}, {52, 0, 30, 1}, {98, 2, 30, 2},  // no point beyond the last
      {2, 0, -30, 0}, {2, 0, 0, 0},   {75, 1, 0, 1},   // a tie goes to the first
  };
  // From 52 the closest point is index 1; a speed of 30 goes on to 2, -30 back to 0, and exactly
  // 20 is not yet fast. With current 0 the closest point is already one further, so the fast
  // release ends at 1 and not at 2.
  for (const Case& c : cases) {
    scroll->enableSnapping = true;
    scroll->snappingPointsX = {0, 50, 100};
    scroll->currentSnapPointIndex = c.current;
    PutAt(c.x);
    scroll->velocityX = c.velocity;
    std::vector<int> starts;
    const auto token = scroll->OnStartSnappingToPointIndex.Add([&](int i) { starts.push_back(i); });
    scroll->SnapToClosestPoint();
    // The handler writes to a vector local to this pass, so it must go before the next pass raises
    // the event again.
    scroll->OnStartSnappingToPointIndex.Remove(token);
    EXPECT_EQ(scroll->currentSnapPointIndex, c.snapped) << "x " << c.x << " v " << c.velocity;
    EXPECT_EQ(scroll->moveType, ScrollCamera::MoveType::target);
    EXPECT_FLOAT_EQ(scroll->targetX, scroll->snappingPointsX[static_cast<size_t>(c.snapped)]);
    // The start is raised exactly once, even when the camera stays with the point it already had.
    EXPECT_EQ(starts, std::vector<int>{c.snapped}) << "x " << c.x << " v " << c.velocity;
  }
}

TEST_F(ScrollCameraTest, ASnapRaisesItsArrivalWhenTheApproachEnds) {
  scroll->enableSnapping = true;
  scroll->snappingPointsX = {0, 50, 100};
  std::vector<int> arrived;
  scroll->OnSnappedToPointIndex.Add([&](int i) { arrived.push_back(i); });
  PutAt(40);
  // Without speed the release cannot count as fast, so the closest point, 50, is chosen.
  scroll->velocityX = 0;
  scroll->SnapToClosestPoint();
  // 10 units left shrink by 0.9 a frame: 1.09 after 21 frames, 0.98 after 22.
  Frames(21);
  EXPECT_TRUE(arrived.empty()) << "arrival raised before the camera got there";
  Frames(1);
  EXPECT_EQ(arrived, std::vector<int>{1});
  EXPECT_LT(std::fabs(X() - 50), 1);
}

TEST_F(ScrollCameraTest, GoToPicksTheClosestPointAndAnInstantSnapReportsOnlyToListeners) {
  scroll->enableSnapping = true;
  scroll->snappingPointsX = {0, 50, 100};
  {
    engine::LogCapture log;
    // 80 is 20 away from 100 and 30 away from 50, hence index 2. Nobody has subscribed to the
    // arrival yet, which is why the log line must be absent.
    scroll->GoTo(80, true);
    EXPECT_FLOAT_EQ(X(), 100);
    EXPECT_EQ(scroll->currentSnapPointIndex, 2);
    EXPECT_FALSE(log.Contains("Camera snapped to:"));
  }
  std::vector<int> arrived;
  scroll->OnSnappedToPointIndex.Add([&](int i) { arrived.push_back(i); });
  engine::LogCapture log;
  scroll->GoTo(30, true);
  EXPECT_FLOAT_EQ(X(), 50);
  EXPECT_TRUE(log.Contains("Camera snapped to: 1"));
  EXPECT_EQ(arrived, std::vector<int>{1});
  // Without the instant flag only the target changes here; the camera would need frames to get
  // there.
  scroll->GoTo(-40, false);
  EXPECT_EQ(scroll->moveType, ScrollCamera::MoveType::target);
  EXPECT_FLOAT_EQ(scroll->targetX, 0);
}

TEST_F(ScrollCameraTest, SnappingWithoutPointsMovesAsWithoutSnapping) {
  scroll->enableSnapping = true;
  scroll->snappingPointsX.clear();
  std::vector<int> events;
  // Both events feed one list, so a single check at the end shows that neither was raised.
  scroll->OnSnappedToPointIndex.Add([&](int i) { events.push_back(i); });
  scroll->OnStartSnappingToPointIndex.Add([&](int i) { events.push_back(i); });

  scroll->GoTo(200, true);
  EXPECT_FLOAT_EQ(X(), 120) << "clamped to the limits";
  scroll->GoTo(-50, false);
  Frames(120);
  EXPECT_LT(std::fabs(X()), 1);

  // A fast release keeps coasting instead of indexing an empty list.
  PutAt(60);
  // 40 is above the fast threshold of 20, so with points this release would move one on.
  scroll->velocityX = 40;
  scroll->moveType = ScrollCamera::MoveType::velocity;
  scroll->SnapToClosestPoint();
  EXPECT_EQ(scroll->moveType, ScrollCamera::MoveType::velocity);
  Frames(60);
  EXPECT_GT(X(), 60);
  EXPECT_TRUE(events.empty());
}

TEST_F(ScrollCameraTest, ADragMovesTheCameraAgainstTheFingerAndRaisesItsEventsOnce) {
  scroll->SetInteractable(true);
  PutAt(60);
  Frames(3);
  scroll->DragBegin(Screen(640));
  Frames(1);
  scroll->DragContinue(Screen(640));  // the first sample only sets the clock
  Frames(1);
  const float before = X();
  scroll->DragContinue(Screen(600));  // the finger moves 40 px left
  // A pixel is 1/36 of a unit, so 40 px are 1.11 units, and over one frame of 1/60 s that makes a
  // speed of about 66.7. One frame at this speed covers just the finger's own travel.
  EXPECT_NEAR(scroll->velocityX, 40 * UnitsPerPixel() / DT, 1e-2);
  Frames(1);
  EXPECT_NEAR(X() - before, 40 * UnitsPerPixel(), 1e-3) << "the camera follows the finger";
  EXPECT_EQ(dragsStarted, 0) << "1.1 units moved, squared 1.23: the threshold is 1 squared";
  EXPECT_EQ(scroll->moveType, ScrollCamera::MoveType::velocity);
  // Five more samples of 40 px each take the drag far past the threshold, yet the start must be
  // reported only once.
  for (float x = 560; x >= 400; x -= 40) {
    scroll->DragContinue(Screen(x));
    Frames(1);
  }
  EXPECT_EQ(dragsStarted, 1);
  EXPECT_EQ(dragsFinished, 0);
  scroll->DragEnd(Screen(400));
  EXPECT_EQ(dragsFinished, 1);
  EXPECT_FALSE(scroll->haveInput);
  scroll->DragContinue(Screen(0));
  scroll->DragEnd(Screen(0));
  EXPECT_EQ(dragsFinished, 1) << "phases after the end are ignored";
}

TEST_F(ScrollCameraTest, ADragThatNeverMovesFarRaisesNoEvents) {
  scroll->SetInteractable(true);
  PutAt(60);
  scroll->DragBegin(Screen(640));
  Frames(1);
  scroll->DragContinue(Screen(639));
  Frames(1);
  scroll->DragEnd(Screen(639));
  Frames(30);
  EXPECT_EQ(dragsStarted, 0);
  // The finish is paired with the start: a drag that was never reported as begun is not reported
  // as ended.
  EXPECT_EQ(dragsFinished, 0);
}

TEST_F(ScrollCameraTest, DragsBeginOnlyWhenInteractableAndNotOverAnotherSelection) {
  PutAt(60);
  scroll->DragBegin(Screen(640));
  EXPECT_FALSE(scroll->haveInput) << "not interactable";

  scroll->SetInteractable(true);
  auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  auto* button = engine::GameObject::Create("Menu button");
  button->SetLayer(Layers::UI);
  events->SetSelectedGameObject(button);
  scroll->DragBegin(Screen(640));
  EXPECT_FALSE(scroll->haveInput) << "the selected button owns the drag";

  auto* mapIcon = engine::GameObject::Create("Map icon");
  mapIcon->SetLayer(Layers::UIMap);
  // The previous attempt was refused, so haveInput is still false and can only become true through
  // the next DragBegin.
  events->SetSelectedGameObject(mapIcon);
  scroll->DragBegin(Screen(640));
  EXPECT_TRUE(scroll->haveInput) << "map elements let the map scroll";
}

TEST_F(ScrollCameraTest, SwitchingInteractionOffEndsTheDragUnderWay) {
  scroll->SetInteractable(true);
  scroll->enableSnapping = true;
  scroll->snappingPointsX = {0, 50, 100};
  PutAt(60);
  scroll->DragBegin(Screen(640));
  for (float x = 600; x >= 300; x -= 60) {
    Frames(1);
    scroll->DragContinue(Screen(x));
  }
  Frames(1);
  // The finish event depends on a drag that was reported as started, so the checks below would
  // mean nothing without this.
  ASSERT_EQ(dragsStarted, 1);
  // Switching off does the work of a release: it raises the finish event and picks a snapping
  // point, so the camera is not left between points.
  scroll->SetInteractable(false);
  EXPECT_FALSE(scroll->haveInput);
  EXPECT_EQ(dragsFinished, 1);
  EXPECT_EQ(scroll->moveType, ScrollCamera::MoveType::target) << "the release snaps";
}

TEST_F(ScrollCameraTest, TheViewOnTheTargetPlaneSpansTheLensAtTheCamerasDistance) {
  auto* camera = object->GetComponent<engine::Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 60;
  // Half the 60 degree angle at a distance of 10 gives 2 * 10 * tan(30°), about 11.55 units; the
  // 16:9 screen makes the width about 20.53.
  const float height = 2 * 10 * std::tan(30 * 3.14159265f / 180);
  EXPECT_NEAR(scroll->GetViewHeightOnTargetPlane(), height, 1e-3);
  EXPECT_NEAR(scroll->GetViewWidthOnTargetPlane(), height * 1280.0f / 720.0f, 1e-3);
}

}  // namespace
}  // namespace game
