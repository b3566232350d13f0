// The per-mode cameras on one scripted ball record: a row per provider for what it takes from
// the chase camera and what it replaces (target, yaw, pitch, distance, offset and rates), which
// terms run on game time and which on real time, the hand-over overrides (the race start's one
// draw included), the worlds camera's circling, and the hardcore flight on a timeline at time
// scale 1 and 0.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "src/ball/camera/BallsCollectionCameraPoseProvider.h"
#include "src/ball/camera/BallsProgressionCameraPoseProvider.h"
#include "src/ball/camera/GameCameraRacesSGPoseProvider.h"
#include "src/ball/camera/GameFinishCameraPoseProvider.h"
#include "src/ball/camera/GameFinishPortalsCameraPoseProvider.h"
#include "src/ball/camera/GameFinishRacesCameraPoseProvider.h"
#include "src/ball/camera/GameStartCameraPoseProvider.h"
#include "src/ball/camera/GameStartRacesCameraPoseProvider.h"
#include "src/ball/camera/GameStartRacesSGCameraPoseProvider.h"
#include "src/ball/camera/GameTutorialCameraPoseProvider.h"
#include "src/ball/camera/GarageCameraPoseProvider.h"
#include "src/ball/camera/GateCameraPoseProvider.h"
#include "src/ball/camera/GateFinishCameraPoseProvider.h"
#include "src/ball/camera/HardSectionFinishCameraPoseProvider.h"
#include "src/ball/camera/MenuCameraPoseProvider.h"
#include "src/ball/camera/PVPEnterCameraPoseProvider.h"
#include "src/ball/camera/PVPGoalCameraPoseProvider.h"
#include "src/ball/camera/PVPStartCameraPoseProvider.h"
#include "src/ball/camera/RoulleteCameraPoseProvider.h"
#include "src/ball/camera/WorldsCameraPoseProvider.h"
#include "tests/ball/CameraScene.h"

namespace game {
namespace {

using engine::Quat;
using engine::Vec3;
using engine::Vector3;
using testing::CameraScene;
using testing::ExpectNear;

// The expected values below are written in terms of these three, so a row shows what it adds or
// scales: D + 8 is a distance of 13, and 1.5f * P a pitch of 39.
constexpr float D = 5;
constexpr float P = 26;
constexpr float VO = -0.5f;

// The record every row sees: the ball at (1, 0, 2) heading +z at 10 m/s with a horizontal
// squared speed of 9, braking onto a pose at (10, 0, 20) that faces +x, the autopilot steering
// along +x. The frame: dt 0.1 s, real dt 0.05 s, game time 1 s; every provider's current target
// is the origin.
constexpr float T = 1;
// Game and real dt differ on purpose, so a term on the wrong clock gives a wrong number: a target
// easing from the origin to SNAP at rate 1 reaches (1, 0, 2) on game time but (0.5, 0, 1) on real
// time.
constexpr float DT_ROW = 0.1f;
constexpr float REAL_DT = 0.05f;
const Vector3 BALL{1, 0, 2};
const Vector3 SNAP{10, 0, 20};

// What the chase camera gives for that record.
const float CHASE_DISTANCE = D + 25 * 0.2f * 0.2f - 0.16f;
// The distance works out as 5 + 1 - 0.16 = 5.84. The yaw is 0 because the ball heads along +z.
const GameCameraProps CHASE{BALL, CHASE_DISTANCE, 0, P, VO};
const GameCameraLerpFactors CHASE_RATES{4, 0.9f, 2, 6};

// One provider and the values it should produce. The provider is built through a function because
// it needs the fixture's scene, which is passed in when the row is run.
struct Row {
  const char* provider;
  std::function<GameCameraPoseProvider*(CameraScene&)> make;
  GameCameraProps destination;
  GameCameraLerpFactors rates;
};

// Returns a factory that creates a T in the scene and then applies the optional tuning, before
// anything is computed. An empty tune leaves the provider as created.
template <class T>
std::function<GameCameraPoseProvider*(CameraScene&)> Make(std::function<void(T&)> tune = nullptr) {
  return [tune](CameraScene& scene) -> GameCameraPoseProvider* {
    T* provider = scene.Provider<T>();
    if (tune) tune(*provider);
    return provider;
  };
}

// Holds the ball record shared by the tests and computes single providers directly, without
// running frames through the camera operator.
class PerModeCameras : public CameraScene {
 protected:
  void SetUp() override {
    Roll({0, 0, 1}, 10, BALL);
    ball->velocityHorizontalSqrMagnitude = 9;
    ball->snapLocation = OrientedPoint(SNAP, Quat::Euler(0, 90, 0));
    // Heading and autopilot point different ways, so the yaw tells which one a provider follows: 0
    // for the heading, 90 for the autopilot.
    ball->autoPilotHeadingDirection = {1, 0, 0};
  }

  // Some targets ease from the current one, so it is set to the origin first; a second call would
  // otherwise depend on what was there. The clock must be set before the calculation, which reads
  // it.
  void Compute(GameCameraPoseProvider& provider) {
    provider.current.targetPosition = {0, 0, 0};
    Clock(DT_ROW, T, REAL_DT);
    provider.CalculateDestinationAndLerpFactors();
  }
};

TEST_F(PerModeCameras, EachProviderReplacesItsPartOfTheChaseView) {
  // At game time 1 s this is -0.5 + 0.2 * 0.841, about -0.332, so a provider without the bob
  // misses the tolerance clearly.
  const float bob = VO + 0.2f * std::sin(T);
  // Rows give target, distance, yaw, pitch and offset, then the rates. For example, GameFinish
  // expects distance 3 * 5 = 15 and pitch 39, with rates 2 - 0.2 = 1.8, 0.045, 1.9 and 0. PVPStart
  // eases from the origin at rate 6 for 0.1 s, so its target is 0.6 of the way to the ball.
  const Row rows[] = {
      {"chase", Make<GameCameraPoseProvider>(), CHASE, CHASE_RATES},
      {"GameCameraRacesSG",
       Make<GameCameraRacesSGPoseProvider>(),
       {BALL, 1.6f * D + 25 * 0.2f * 0.2f - 0.16f, 0, 35, VO},
       CHASE_RATES},
      {"GameStart", Make<GameStartCameraPoseProvider>(), CHASE, {1, 1, 1, 1}},
      {"GameTutorial",
       Make<GameTutorialCameraPoseProvider>(),
       {BALL, 2 * CHASE_DISTANCE, 90, P + 10, VO},
       {4, 10, 4, 1}},
      {"GameStartRaces", Make<GameStartRacesCameraPoseProvider>(), CHASE, {1, 1, 1, 1}},
      {"GameStartRacesSG",
       Make<GameStartRacesSGCameraPoseProvider>(),
       {BALL, 2 * D, 0, P, VO},
       {1, 1, 1, 1}},
      {"Menu",
       Make<MenuCameraPoseProvider>(),
       {BALL * 0.5f, 5, std::sin(0.5f * T) - 12, 20, 0.1f * std::sin(T)},
       {2, 2, 2, 2}},
      {"Garage",
       Make<GarageCameraPoseProvider>(),
       {BALL * 0.5f, 2.75f, 110, 15, -1.2f},
       {6, 6, 6, 6}},
      {"Worlds",
       Make<WorldsCameraPoseProvider>([](auto& p) { p.angleHorizontalOffset = 33; }),
       {BALL * 0.5f, 16, 33, 28, 4},
       {6, 6, 6, 6}},
      {"BallsCollection",
       Make<BallsCollectionCameraPoseProvider>(),
       {BALL * 0.5f, 4.49f, 104.41f, 42.17f, -2.8f},
       {6, 6, 6, 6}},
      {"BallsProgression",
       Make<BallsProgressionCameraPoseProvider>(),
       {BALL * 0.5f, 2.75f, 110, 15, -1.2f},
       {6, 6, 6, 6}},
      {"Gate", Make<GateCameraPoseProvider>(), {BALL, D + 2, 0, P, VO}, {1, 1, 1, 1}},
      // 10 m behind the snap pose, which faces +x: (0, 0, 20); a tenth of the way there.
      {"GateFinish",
       Make<GateFinishCameraPoseProvider>(),
       {{0, 0, 2}, D + 3, 0, P + 5, bob},
       {1, 3, 1, 1}},
      {"GameFinish",
       Make<GameFinishCameraPoseProvider>(),
       {{0, 0, 0}, 3 * D, 0, 1.5f * P, VO},
       {2 - 2 * DT_ROW, 0.05f * 0.9f, 2 - DT_ROW, 0}},
      {"GameFinishPortals",
       Make<GameFinishPortalsCameraPoseProvider>(),
       {SNAP * DT_ROW, D, 0, P + 5, bob},
       {2, 3, 1, 1}},
      {"GameFinishRaces",
       Make<GameFinishRacesCameraPoseProvider>(),
       {SNAP * DT_ROW, 3 * D, 0, P + 5, bob},
       {1, 0.9f, 1, 1}},
      {"Roullete (the target on real time)",
       Make<RoulleteCameraPoseProvider>(),
       {SNAP * REAL_DT, D + 8, 0, P + 5, bob},
       {1, 3, 1, 1}},
      {"PVPStart",
       Make<PVPStartCameraPoseProvider>(),
       {BALL * 0.6f, CHASE_DISTANCE, 0, P, VO},
       {6, 6, 6, 6}},
      // The circle's offset grows by 10 dt first.
      {"PVPEnter", Make<PVPEnterCameraPoseProvider>(), {{0, 0, 0}, 15, -89, 55, VO}, {6, 6, 6, 6}},
      {"PVPGoal",
       Make<PVPGoalCameraPoseProvider>([](auto& p) {
         // The goal is normally chosen at the hand-over, which this table skips, so it is set by
         // hand. The expected target is 0.6 of the way there, at z = -9.42.
         p.targetPosition = p.goalPos1;
         p.angleHorizontal = 180;
       }),
       {Vector3(0, 0, -15.7f) * 0.6f, 10, 180, 20, VO},
       {6, 6, 6, 6}},
      {"HardSectionFinish, idle", Make<HardSectionFinishCameraPoseProvider>(), CHASE, CHASE_RATES},
  };
  for (const Row& row : rows) {
    GameCameraPoseProvider* provider = row.make(*this);
    Compute(*provider);
    const GameCameraProps& d = provider->destination;
    // Held as a string so that the labels below can be appended with +; the name tells which row
    // failed.
    const std::string what = row.provider;
    ExpectNear(d.targetPosition, row.destination.targetPosition, what + " target");
    EXPECT_NEAR(d.distance, row.destination.distance, 1e-4f) << what << " distance";
    EXPECT_NEAR(d.angleHorizontal, row.destination.angleHorizontal, 1e-4f) << what << " yaw";
    EXPECT_NEAR(d.angleVertical, row.destination.angleVertical, 1e-4f) << what << " pitch";
    EXPECT_NEAR(d.verticalOffset, row.destination.verticalOffset, 1e-5f) << what << " offset";
    const GameCameraLerpFactors& r = provider->lerpFactors;
    EXPECT_NEAR(r.distance, row.rates.distance, 1e-5f) << what << " distance rate";
    EXPECT_NEAR(r.angleHorizontal, row.rates.angleHorizontal, 1e-5f) << what << " yaw rate";
    EXPECT_NEAR(r.angleVertical, row.rates.angleVertical, 1e-5f) << what << " pitch rate";
    EXPECT_NEAR(r.verticalOffset, row.rates.verticalOffset, 1e-5f) << what << " offset rate";
  }
}

// Reads the providers before any hand-over or calculation, since both can overwrite fields such as
// offsetAngle and angleHorizontalOffset.
TEST_F(PerModeCameras, NewProvidersCarryTheirTuning) {
  const auto* tutorial = Provider<GameTutorialCameraPoseProvider>();
  EXPECT_EQ(tutorial->distanceScale, 2);
  EXPECT_EQ(tutorial->angleVerticalAdd, 10);
  EXPECT_EQ(Provider<GameCameraRacesSGPoseProvider>()->distanceScale, 1.6f);
  const auto* worlds = Provider<WorldsCameraPoseProvider>();
  EXPECT_EQ(worlds->rotationSpeed, 6);
  EXPECT_EQ(worlds->angleHorizontalOffset, 0);
  EXPECT_EQ(Provider<PVPEnterCameraPoseProvider>()->offsetAngle, -90);
  const auto* goal = Provider<PVPGoalCameraPoseProvider>();
  EXPECT_EQ(goal->goalPos1, Vector3(0, 0, -15.7f));
  EXPECT_EQ(goal->goalPos2, Vector3(0, 0, 15.7f));
  EXPECT_EQ(Provider<GameFinishCameraPoseProvider>()->gamePoseProvider.Get(), nullptr);
  EXPECT_FALSE(Provider<HardSectionFinishCameraPoseProvider>()->aniRunning);
}

TEST_F(PerModeCameras, TutorialYawFollowsTheAutopilotNotTheHeading) {
  auto* tutorial = Provider<GameTutorialCameraPoseProvider>();
  // The heading points along -z, which would give yaw 180, so the expected 270 can come from the
  // autopilot's -x alone.
  ball->heading = {0, 0, -1};
  ball->autoPilotHeadingDirection = {-1, 0, 0};
  Compute(*tutorial);
  EXPECT_NEAR(tutorial->destination.angleHorizontal, 270, 1e-3f);
  ball->autoPilotHeadingDirection = {0, 0, 0};
  // A zero direction has no angle of its own. The result must be 0 and not 180, which would mean a
  // fall back to the heading.
  Compute(*tutorial);
  EXPECT_EQ(tutorial->destination.angleHorizontal, 0) << "no autopilot heading: yaw 0";
}

TEST_F(PerModeCameras, MenuSwaysOnGameTimeWhateverTheHeading) {
  auto* menu = Provider<MenuCameraPoseProvider>();
  // The seeds lie far outside the real range, so the first sample replaces them.
  float lowYaw = 1e9f, highYaw = -1e9f, lowOffset = 1e9f, highOffset = -1e9f;
  for (const Vector3& heading : {Vector3(0, 0, 1), Vector3(-1, 0, 0), Vector3(0.3f, 0.5f, -1)}) {
    ball->heading = Vec3::Normalize(heading);
    // The yaw repeats after about 12.57 s and the offset after about 6.28 s, so 13 s covers a full
    // period of both for each heading.
    for (float t = 0; t < 13; t += 0.05f) {
      Clock(DT, t);
      menu->CalculateDestinationAndLerpFactors();
      lowYaw = std::min(lowYaw, menu->destination.angleHorizontal);
      highYaw = std::max(highYaw, menu->destination.angleHorizontal);
      lowOffset = std::min(lowOffset, menu->destination.verticalOffset);
      highOffset = std::max(highOffset, menu->destination.verticalOffset);
      EXPECT_EQ(menu->destination.distance, 5);
      EXPECT_EQ(menu->destination.angleVertical, 20);
    }
  }
  // Samples 0.05 s apart miss the yaw's peak by at most 0.0125 rad of phase, an error below 0.0001
  // degrees, so the limits -12 - 1 and -12 + 1 are met well within tolerance.
  EXPECT_NEAR(lowYaw, -13, 1e-3f);
  EXPECT_NEAR(highYaw, -11, 1e-3f);
  EXPECT_NEAR(lowOffset, -0.1f, 1e-4f);
  EXPECT_NEAR(highOffset, 0.1f, 1e-4f);
  // One period of the yaw: 4 pi seconds.
  Clock(DT, 1);
  menu->CalculateDestinationAndLerpFactors();
  const float yaw = menu->destination.angleHorizontal;
  Clock(DT, 1 + 4 * engine::Mathf::PI);
  menu->CalculateDestinationAndLerpFactors();
  EXPECT_NEAR(menu->destination.angleHorizontal, yaw, 1e-4f);
}

TEST_F(PerModeCameras, AtTimeScaleZeroOnlyTheRouletteTargetKeepsMoving) {
  cameraOperator->ChangeMode(CameraOperator::Mode::roullete);
  RoulleteCameraPoseProvider& roulette = *cameraOperator->roulleteCameraPoseProvider;
  // Game time runs for a few frames first, so the camera is already easing when time stops.
  Frames(5);
  engine::Time::SetTimeScale(0);
  // One frame passes at scale 0 before the snapshot, so it holds a state reached after the change
  // of scale.
  Frames(1);
  const GameCameraProps frozen = roulette.current;
  Frames(30);
  EXPECT_GT(Vec3::Distance(roulette.current.targetPosition, frozen.targetPosition), 0.1f)
      << "the look-at point drifts on toward the slot";
  // Moving is not enough: the target must also end up nearer the slot than when game time stopped.
  EXPECT_LT(Vec3::Distance(roulette.current.targetPosition, SNAP),
            Vec3::Distance(frozen.targetPosition, SNAP));
  // Exact equality is meant here, since a zero game dt must leave these values untouched, not
  // nearly so.
  EXPECT_EQ(roulette.current.distance, frozen.distance);
  EXPECT_EQ(roulette.current.angleVertical, frozen.angleVertical);
  EXPECT_EQ(roulette.current.verticalOffset, frozen.verticalOffset) << "the bob stops";

  cameraOperator->ChangeMode(CameraOperator::Mode::gateFinish);
  // The mode is entered while time stands still, so this frame takes the pose the camera starts
  // with, which later frames must keep.
  Frames(1);
  const GameCameraProps gate = cameraOperator->gateFinishCameraPoseProvider->current;
  Frames(30);
  EXPECT_EQ(cameraOperator->gateFinishCameraPoseProvider->current, gate)
      << "the gate camera eases on game time only";
}

TEST_F(PerModeCameras, WorldsCameraCirclesAtSixDegreesASecond) {
  auto* worlds = Provider<WorldsCameraPoseProvider>();
  worlds->SyncWithGamePoseProvider(*Provider<GameCameraPoseProvider>());
  EXPECT_EQ(worlds->angleHorizontalOffset, 33) << "the hand-over restarts the circle";
  // Each call advances the angle by 6 * 0.1 = 0.6 degrees, so ten calls lead from 33 to 39.
  for (int i = 0; i < 10; ++i) Compute(*worlds);
  EXPECT_NEAR(worlds->angleHorizontalOffset, 33 + 10 * 6 * DT_ROW, 1e-4f);
}

TEST_F(PerModeCameras, HandOverOverridesStartSetPieces) {
  GameCameraPoseProvider* source = Provider<GameCameraPoseProvider>();
  // Each field gets its own value, so a copied field can be told from a replaced one. The expected
  // results below follow from yaw 30 and offset 0.25.
  source->current = {{1, 2, 3}, 7, 30, 25, 0.25f};
  source->destination = source->current;

  // The race start: a quarter turn to the side one uniform draw picks.
  for (int seed : {1, 2, 3, 4, 5, 6}) {
    // The same seed is used twice: first to read the two values ahead, then to replay them for the
    // hand-over. If the hand-over drew twice or not at all, the value read after it would differ
    // from next.
    engine::Random::InitState(seed);
    const float draw = engine::Random::Value();
    const float next = engine::Random::Value();
    engine::Random::InitState(seed);
    auto* races = Provider<GameStartRacesCameraPoseProvider>();
    races->SyncWithGamePoseProvider(*source);
    // From the source yaw of 30, a quarter turn gives 30 + 90 = 120 for a draw above 0.5 and 30 -
    // 90 = -60 otherwise.
    EXPECT_EQ(races->current.angleHorizontal, draw > 0.5f ? 120.0f : -60.0f) << seed;
    EXPECT_EQ(races->current.distance, 20);
    EXPECT_EQ(races->current.angleVertical, 80);
    EXPECT_EQ(races->current.verticalOffset, 0.25f) << "the rest is copied";
    EXPECT_EQ(engine::Random::Value(), next) << "exactly one draw";
  }

  auto* racesSG = Provider<GameStartRacesSGCameraPoseProvider>();
  racesSG->SyncWithGamePoseProvider(*source);
  EXPECT_EQ(racesSG->current.angleVertical, 80);
  EXPECT_EQ(racesSG->current.distance, 40);
  EXPECT_EQ(racesSG->current.angleHorizontal, 0);

  auto* enter = Provider<PVPEnterCameraPoseProvider>();
  // A leftover value from an earlier entry, which the hand-over must replace so that the circle
  // starts from the same place again.
  enter->offsetAngle = 400;
  enter->SyncWithGamePoseProvider(*source);
  EXPECT_EQ(enter->offsetAngle, -90);
  EXPECT_EQ(enter->current.distance, 20);
  EXPECT_EQ(enter->current.angleHorizontal, -60);
  EXPECT_EQ(enter->current.angleVertical, 60);
  // Just the current pose gets the set piece. The destination stays as copied until the next
  // calculation.
  EXPECT_EQ(enter->destination, source->destination);

  auto* finish = Provider<GameFinishCameraPoseProvider>();
  // This overload takes its source from gamePoseProvider, so with a null pointer it must return
  // without copying.
  finish->SyncWithGamePoseProvider();
  EXPECT_NE(finish->current, source->current) << "no chase provider set: nothing copied";
  finish->gamePoseProvider = source;
  finish->SyncWithGamePoseProvider();
  EXPECT_EQ(finish->current, source->current);
}

TEST_F(PerModeCameras, GoalCameraPicksTheGoalOnTheGoalBallsSide) {
  GameCameraPoseProvider* source = Provider<GameCameraPoseProvider>();
  auto* goal = Provider<PVPGoalCameraPoseProvider>();
  {
    engine::LogCapture log;
    // No goal ball is registered yet, so the hand-over has nothing to choose by: it warns and
    // leaves the target at its initial zero.
    goal->SyncWithGamePoseProvider(*source);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no goal ball"));
    EXPECT_EQ(goal->targetPosition, Vector3(0, 0, 0)) << "outside a match it keeps its goal";
  }
  engine::GameObject* theBall = engine::GameObject::Create("THEBALL");
  GoalBall::Set(theBall->GetTransform());
  struct Case {
    float z;
    Vector3 goal;
    float yaw;
  };
  // Only a negative z picks the goal at -15.7 with yaw 180. The middle line, z = 0, counts as the
  // positive side with yaw 0.
  const Case cases[] = {{-3, {0, 0, -15.7f}, 180}, {0, {0, 0, 15.7f}, 0}, {5, {0, 0, 15.7f}, 0}};
  for (const Case& c : cases) {
    // The x of 4 stays the same and must have no effect on the choice.
    theBall->GetTransform()->SetPosition({4, 0, c.z});
    goal->SyncWithGamePoseProvider(*source);
    EXPECT_EQ(goal->targetPosition, c.goal) << c.z;
    EXPECT_EQ(goal->angleHorizontal, c.yaw) << c.z;
  }
  // Looking along -z into the goal from 10 m at pitch 20, whatever the player's ball does.
  theBall->GetTransform()->SetPosition({4, 0, -3});
  goal->SyncWithGamePoseProvider(*source);
  // With the current target already on the goal, easing between equal points stays there, so the
  // destination can be compared with the goal itself.
  goal->current.targetPosition = goal->targetPosition;
  Clock(DT_ROW, T);
  goal->CalculateDestinationAndLerpFactors();
  ExpectNear(goal->destination.targetPosition, {0, 0, -15.7f}, "the goal");
  EXPECT_EQ(goal->destination.angleHorizontal, 180);
}

TEST_F(PerModeCameras, GoalBallEntryCirclesTheArenaAtTenDegreesASecond) {
  auto* enter = Provider<PVPEnterCameraPoseProvider>();
  enter->SyncWithGamePoseProvider(*Provider<GameCameraPoseProvider>());
  float previous = 0;
  // The offset starts at -90 and grows by 10 * 0.1 = 1 degree a call, so the yaw runs from -89 to
  // -85.
  for (int i = 0; i < 5; ++i) {
    Compute(*enter);
    ExpectNear(enter->destination.targetPosition, {0, 0, 0}, "the arena's centre");
    EXPECT_EQ(enter->destination.distance, 15);
    EXPECT_EQ(enter->destination.angleVertical, 55);
    // The first pass has no earlier yaw to compare with.
    if (i > 0) {
      EXPECT_NEAR(enter->destination.angleHorizontal - previous, 1, 1e-4f);
    }
    previous = enter->destination.angleHorizontal;
  }
}

// The hardcore section's end: a panorama viewpoint 40 m from the ball, looking 30 degrees down
// along -x.
class HardcoreFlight : public CameraScene {
 protected:
  HardSectionFinishCameraPoseProvider* flight = nullptr;
  const Vector3 viewpoint{0, 40, 0};
  // Yaw 270 turns forward to -x and pitch 30 tilts it down, giving roughly (-0.866, -0.5, 0).
  const engine::Quaternion facing = Quat::Euler(30, 270, 0);

  void SetUp() override {
    Roll({0, 0, 1}, 0, {0, 0, 0});
    // The operator spends these frames in play, since the flight is armed by the hand-over from
    // there. The panorama point is then set before the mode changes.
    Frames(3);
    flight = cameraOperator->hardSectionFinishCameraPoseProvider.Get();
    flight->panoramaPoint = OrientedPoint(viewpoint, facing);
    cameraOperator->ChangeMode(CameraOperator::Mode::hardSectionFinish);
  }

  // The look-at point that goes with a camera distance of 40: about (-34.64, 20, 0), which is (0,
  // 40, 0) moved 40 m along the view. Backing off 40 m from it leads to the viewpoint again.
  Vector3 End() const { return viewpoint + (facing * Vec3::FORWARD) * 40.0f; }
};

TEST_F(HardcoreFlight, FliesToThePanoramaAfterASecondOverThreeSeconds) {
  EXPECT_FALSE(flight->aniRunning) << "waiting";
  // At 60 frames a second the delay of one second is 60 frames, so the flag must still be off at
  // 59 and on after one more.
  Frames(59);
  EXPECT_FALSE(flight->aniRunning) << "still waiting after 59 frames";
  Frames(1);
  ASSERT_TRUE(flight->aniRunning) << "one second of real time";
  EXPECT_EQ(flight->props, flight->props0) << "the flight starts from the chase destination";
  ExpectNear(flight->props1.targetPosition, End(), "40 m ahead of the viewpoint");
  EXPECT_FLOAT_EQ(flight->props1.distance, 40);
  EXPECT_NEAR(flight->props1.angleHorizontal, 270, 1e-3f);
  EXPECT_NEAR(flight->props1.angleVertical, 30, 1e-3f);
  EXPECT_EQ(flight->lerpFactors, (GameCameraLerpFactors{1, 1, 1, 1}));

  // These 90 frames are half of the three seconds. The distance is checked as lying between both
  // ends, without fixing the shape of the easing.
  Frames(90);
  const float half = flight->props.distance;
  EXPECT_GT(half, flight->props0.distance);
  EXPECT_LT(half, 40);
  Frames(90);
  ExpectNear(flight->props.targetPosition, End(), "at the end of the flight");
  EXPECT_FLOAT_EQ(flight->props.distance, 40);
  EXPECT_TRUE(flight->aniRunning) << "it stays there while the mode lasts";
  // Eased at rate 1, the camera closes on the viewpoint, looking along its forward.
  Frames(600);
  // The camera is compared with the pose built from the flight's end values, not with the
  // viewpoint itself; the check below allows these two to lie up to 1.5 m apart.
  const OrientedPoint panorama = GameCameraPoseProvider::PoseOf(flight->props1);
  ExpectNear(cameraOperator->GetTransform()->GetPosition(), panorama.position,
             "about the viewpoint", 0.05f);
  EXPECT_LT(Vec3::Distance(panorama.position, viewpoint), 1.5f);
  ExpectNear(cameraOperator->GetTransform()->Forward(), facing * Vec3::FORWARD,
             "looking along the panorama", 0.01f);
}

TEST_F(HardcoreFlight, AtTimeScaleZeroTheDelayRunsOutButTheFlightWaits) {
  engine::Time::SetTimeScale(0);
  Frames(60);
  ASSERT_TRUE(flight->aniRunning) << "the delay runs on real time";
  const GameCameraProps start = flight->props;
  // Four seconds of frames, longer than the whole flight, so any real-time progress would show.
  Frames(240);
  EXPECT_EQ(flight->props, start) << "the flight runs on game time";
  engine::Time::SetTimeScale(1);
  // Three seconds at 60 frames a second are 180 frames, and one more leaves room for rounding at
  // the end.
  Frames(181);
  ExpectNear(flight->props.targetPosition, End(), "the flight resumes with the game");
}

TEST_F(HardcoreFlight, LeavingTheModeEndsTheWaitAndTheFlight) {
  // Half of the delay. With the 60 frames below the total is 90, past the moment the flight would
  // have begun.
  Frames(30);
  cameraOperator->ChangeMode(CameraOperator::Mode::game);
  Frames(60);
  EXPECT_FALSE(flight->aniRunning) << "the pending delay died with the mode";

  cameraOperator->ChangeMode(CameraOperator::Mode::hardSectionFinish);
  // The delay takes 60 of these frames, so the mode is left about 30 frames into the flight, with
  // the tween still under way.
  Frames(90);
  ASSERT_TRUE(flight->aniRunning);
  cameraOperator->ChangeMode(CameraOperator::Mode::menu);
  // Checked before another frame runs: the mode change itself has to stop the flight.
  EXPECT_FALSE(flight->aniRunning);
  const GameCameraProps left = flight->props;
  Frames(120);
  EXPECT_EQ(flight->props, left) << "no tween drives it any more";

  // Entered from anything but play there is no hand-over: it stays the plain chase view.
  cameraOperator->ChangeMode(CameraOperator::Mode::hardSectionFinish);
  // Twice the delay passes, so a flight armed on entry from the menu would have started by now.
  Frames(120);
  EXPECT_FALSE(flight->aniRunning);
}

}  // namespace
}  // namespace game
