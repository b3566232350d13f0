// The camera operator: its set-up (order, links, one enabled provider), the hand-over table over
// every pair of modes with the modes that have no provider, the log line, the resets it accepts
// and refuses, placement only while active, the shake's envelope on a seeded generator, the
// developer camera cycle and its key, switching by name, and the values a run's report shows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "src/ball/camera/CameraCycleKeyBinding.h"
#include "src/ball/camera/CameraModes.h"
#include "src/ball/camera/FreeLookPoseProvider.h"
#include "src/ball/camera/GameStartCameraPoseProvider.h"
#include "src/ball/camera/GameTutorialCameraPoseProvider.h"
#include "src/ball/camera/MenuCameraPoseProvider.h"
#include "src/ball/camera/VantuMouseOrbitPoseProvider.h"
#include "tests/ball/BallScene.h"
#include "tests/ball/CameraScene.h"
#include "tests/ball/ScriptedInput.h"

namespace game {
namespace {

using engine::Quat;
using engine::Vec3;
using engine::Vector3;
using Mode = CameraOperator::Mode;
using testing::CameraScene;
using testing::ExpectNear;

// The chase camera's resting values as these tests expect them: distance, vertical angle in
// degrees and vertical offset. They are restated here on purpose, so a change to the camera's own
// numbers shows up as failures.
constexpr float D = 5;
constexpr float P = 26;
constexpr float VO = -0.5f;

// Relies on the modes being numbered 0 to 22 without gaps. A mode added as 23 stays out of every
// loop in these tests until the bound is raised.
std::vector<Mode> AllModes() {
  std::vector<Mode> modes;
  for (int i = 0; i < 23; ++i) modes.push_back(static_cast<Mode>(i));
  return modes;
}

// The interface is not itself a component, so this casts across to the component side of the
// object. A null provider casts to null and counts as not enabled, which is what mode gameFinish
// needs.
bool Enabled(const ICameraPoseProvider* provider) {
  const auto* component = dynamic_cast<const engine::Component*>(provider);
  return component && component->IsEnabled();
}

// Counts by mode, not by component, so a provider that no mode maps to is not seen here.
int EnabledProviders(const CameraOperator& op) {
  int count = 0;
  for (Mode mode : AllModes()) count += Enabled(op.ProviderFor(mode)) ? 1 : 0;
  return count;
}

// Adds nothing to CameraScene; it only gives these tests a suite name of their own.
class CameraOperatorTest : public CameraScene {};

TEST_F(CameraOperatorTest, InitSetsUpTheProvidersInOrderWithOnlyTheChaseCameraOn) {
  const char* order[] = {"GameCameraPoseProvider",
                         "GameCameraRacesSGPoseProvider",
                         "GameStartCameraPoseProvider",
                         "GameTutorialCameraPoseProvider",
                         "GameStartRacesCameraPoseProvider",
                         "GameStartRacesSGCameraPoseProvider",
                         "HardSectionFinishCameraPoseProvider",
                         "MenuCameraPoseProvider",
                         "GateCameraPoseProvider",
                         "GarageCameraPoseProvider",
                         "WorldsCameraPoseProvider",
                         "BallsCollectionCameraPoseProvider",
                         "BallsProgressionCameraPoseProvider",
                         "GateFinishCameraPoseProvider",
                         "GameFinishCameraPoseProvider",
                         "GameFinishPortalsCameraPoseProvider",
                         "GameFinishRacesCameraPoseProvider",
                         "RoulleteCameraPoseProvider",
                         "PVPStartCameraPoseProvider",
                         "PVPEnterCameraPoseProvider",
                         "PVPGoalCameraPoseProvider",
                         "FreeLookPoseProvider",
                         "VantuMouseOrbitPoseProvider"};
  std::vector<std::string> found;
  // The components are filtered by interface and keep the order in which the rig lists them, so
  // the comparison pins the order of creation as well as the set of classes.
  for (engine::Component* c : rig->GetComponents<engine::Component>()) {
    if (dynamic_cast<ICameraPoseProvider*>(c)) found.push_back(c->GetType().name);
  }
  ASSERT_EQ(found.size(), std::size(order));
  for (size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i], order[i]) << i;

  for (Mode mode : AllModes()) {
    // Only the chase family has a current pose to check. The orbit camera is outside that family,
    // so its target is checked separately below.
    if (auto* p = dynamic_cast<GameCameraPoseProvider*>(cameraOperator->ProviderFor(mode))) {
      EXPECT_EQ(p->vantuTarget.Get(), ball) << CameraOperator::ModeName(mode);
      EXPECT_EQ(p->current.distance, D) << "set up: " << CameraOperator::ModeName(mode);
    }
  }
  EXPECT_EQ(cameraOperator->vantuMouseOrbitPoseProvider->vantuTarget.Get(), ball);
  // The rig does carry a GameFinishCameraPoseProvider, but the mode maps to no provider, and
  // switching to it leaves the running camera in charge.
  EXPECT_EQ(cameraOperator->ProviderFor(Mode::gameFinish), nullptr);
  EXPECT_EQ(cameraOperator->currentMode, Mode::game);
  EXPECT_EQ(cameraOperator->GetPoseProvider(), cameraOperator->ProviderFor(Mode::game));
  EXPECT_EQ(EnabledProviders(*cameraOperator), 1);
  EXPECT_TRUE(Enabled(cameraOperator->gameCameraPoseProvider.Get()));
  EXPECT_NE(rig->GetComponent<CameraCycleKeyBinding>(), nullptr);
  EXPECT_EQ(cameraOperator->GetGameTutorialCameraPoseProvider(),
            cameraOperator->gameTutorialCameraPoseProvider.Get());

  const size_t components = rig->GetComponents<engine::Component>().size();
  // Calling Init again must be harmless: it has to find the providers it added the first time
  // instead of adding a second set.
  cameraOperator->Init();
  EXPECT_EQ(rig->GetComponents<engine::Component>().size(), components) << "found, not added";
}

TEST_F(CameraOperatorTest, ProvidersAlreadyOnTheRigAreTakenByTheirExactClass) {
  engine::GameObject* other = engine::GameObject::Create("OtherRig");
  // Placed before Init, and the only provider on this rig. It derives from the chase camera's
  // class, so a lookup that accepted derived classes would hand it out as the chase camera too.
  auto* placed = other->AddComponent<MenuCameraPoseProvider>();
  auto* op = other->AddComponent<CameraOperator>();
  // Set before Init, because Init passes the target on to the providers.
  op->vantuTarget = ball;
  op->Init();
  EXPECT_EQ(op->menuCameraPoseProvider.Get(), placed);
  ASSERT_NE(op->gameCameraPoseProvider.Get(), nullptr);
  EXPECT_EQ(typeid(*op->gameCameraPoseProvider), typeid(GameCameraPoseProvider))
      << "the menu camera is a chase-family camera, not the chase camera";
}

// For each mode, the previous modes its provider copies the camera from, or always the chase
// camera; as the game's camera modes are written down.
const std::map<Mode, std::vector<Mode>> HAND_OVER{
    {Mode::game,
     {Mode::gameStart, Mode::gameTutorial, Mode::gameStartRaces, Mode::gate, Mode::gateFinish,
      Mode::gameFinishPortals, Mode::gameFinishRaces, Mode::pvpStart, Mode::hardSectionFinish}},
    {Mode::gameRacesSG, {Mode::gameStartRacesSG}},
    {Mode::gameStart, {Mode::menu}},
    {Mode::gameTutorial, {Mode::menu, Mode::game}},
    {Mode::gameStartRaces, {Mode::menu}},
    {Mode::gameStartRacesSG, {Mode::menu}},
    {Mode::menu,
     {Mode::gateFinish, Mode::gameFinishPortals, Mode::gameFinishRaces, Mode::garage, Mode::worlds,
      Mode::ballsCollection, Mode::ballsProgression, Mode::pvpEnter, Mode::game, Mode::roullete,
      Mode::pvpGoal, Mode::pvpStart}},
    {Mode::garage, {Mode::menu}},
    {Mode::worlds, {Mode::menu}},
    {Mode::ballsCollection, {Mode::menu}},
    {Mode::ballsProgression, {Mode::menu}},
    {Mode::gameFinishRaces, {Mode::game, Mode::gameRacesSG}},
    {Mode::pvpStart, {Mode::pvpEnter, Mode::pvpGoal}},
    {Mode::pvpEnter, {Mode::menu, Mode::pvpGoal}},
    {Mode::hardSectionFinish, {Mode::game}},
};
// For these modes the previous mode plays no part: even menu to gate takes the chase camera's
// values. With the table above they make 20 modes; the other three are gameFinish, freelook and
// mouseorbit.
const Mode ALWAYS[] = {Mode::gate, Mode::gateFinish, Mode::gameFinishPortals, Mode::roullete,
                       Mode::pvpGoal};

// Adding 1000 keeps a marker well away from any real offset such as -0.5, so the number tells
// which camera a pose came from: 1013 would be mode 13.
float Marker(Mode mode) { return 1000 + static_cast<float>(mode); }

TEST_F(CameraOperatorTest, HandOverTableOverEveryPairOfModes) {
  // A value outside the enum also serves as a previous mode, which makes 24 x 23 = 552 pairs.
  const Mode invalid = static_cast<Mode>(42);
  std::vector<Mode> previous = AllModes();
  previous.push_back(invalid);
  for (Mode before : previous) {
    for (Mode next : AllModes()) {
      // Passing through game first gives every pair the same start. It matters when the previous
      // mode is gameFinish or the invalid value: both keep the running camera, which would
      // otherwise be one left over from the pair before.
      cameraOperator->ChangeMode(Mode::game);
      cameraOperator->ChangeMode(before);
      ICameraPoseProvider* active = cameraOperator->GetPoseProvider();
      // Each chase-family camera carries its own mode in a number no hand-over override touches.
      for (Mode m : AllModes()) {
        // Markers are written after the switch to the previous mode, because that switch can
        // itself copy a pose and would overwrite them.
        if (auto* p = dynamic_cast<GameCameraPoseProvider*>(cameraOperator->ProviderFor(m))) {
          p->current.verticalOffset = Marker(m);
        }
      }
      cameraOperator->ChangeMode(next);
      const std::string what =
          CameraOperator::ModeName(before) + " -> " + CameraOperator::ModeName(next);
      EXPECT_EQ(cameraOperator->currentMode, next) << what;
      EXPECT_EQ(EnabledProviders(*cameraOperator), 1) << what;
      // No provider belongs to this mode, so the pair is judged only by the old camera staying
      // active and enabled, and the marker check is skipped.
      if (next == Mode::gameFinish) {
        EXPECT_EQ(cameraOperator->GetPoseProvider(), active) << what << ": keeps its camera";
        EXPECT_TRUE(Enabled(active)) << what;
        continue;
      }
      ICameraPoseProvider* provider = cameraOperator->ProviderFor(next);
      EXPECT_EQ(cameraOperator->GetPoseProvider(), provider) << what;
      auto* chaseFamily = dynamic_cast<GameCameraPoseProvider*>(provider);
      if (!chaseFamily) continue;  // the developer cameras take nothing over
      // Without a rule for the pair the camera keeps its own values. So menu to gameStart expects
      // the menu's marker, while worlds to gameStart expects that of gameStart itself.
      float expected = Marker(next);
      if (std::find(std::begin(ALWAYS), std::end(ALWAYS), next) != std::end(ALWAYS)) {
        expected = Marker(Mode::game);
      } else if (auto row = HAND_OVER.find(next); row != HAND_OVER.end()) {
        const auto& from = row->second;
        if (std::find(from.begin(), from.end(), before) != from.end()) expected = Marker(before);
      }
      EXPECT_EQ(chaseFamily->current.verticalOffset, expected) << what;
    }
  }
}

TEST_F(CameraOperatorTest, HandOverCopiesCurrentAndDestinationSoTheViewContinues) {
  cameraOperator->ChangeMode(Mode::menu);
  // Lets the menu camera run for a while, so that the pose handed over is one from a moving view
  // and not just its set-up values.
  Frames(30);
  const GameCameraPoseProvider& menu = *cameraOperator->menuCameraPoseProvider;
  const Vector3 shown = cameraOperator->GetTransform()->GetPosition();
  cameraOperator->ChangeMode(Mode::gameStart);
  const GameCameraPoseProvider& start = *cameraOperator->gameStartCameraPoseProvider;
  // Compared before another frame runs, since the new camera starts to change its own values from
  // then on. The destination and the lerp factors count too: with the current pose alone, the
  // camera would start in the right place but head somewhere else.
  EXPECT_EQ(start.current, menu.current);
  EXPECT_EQ(start.destination, menu.destination);
  EXPECT_EQ(start.lerpFactors, menu.lerpFactors);
  Frames(1);
  EXPECT_LT(Vec3::Distance(cameraOperator->GetTransform()->GetPosition(), shown), 0.2f)
      << "the first frame after the switch shows the menu view";
}

TEST_F(CameraOperatorTest, ChangeModeLogsTheModeAndShowsTheCamera) {
  engine::LogCapture log;
  // The camera object is switched off by hand so that ChangeMode has something to undo.
  camera->GetGameObject()->SetActive(false);
  cameraOperator->ChangeMode(Mode::gateFinish);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[CameraOperator.ChangeMode] mode: gateFinish"));
  EXPECT_TRUE(camera->GetGameObject()->IsActiveSelf());

  camera->GetGameObject()->SetActive(false);
  // A mode without a provider still logs and still shows the camera; only the choice of provider
  // is left as it was.
  cameraOperator->ChangeMode(Mode::gameFinish);
  EXPECT_TRUE(log.Contains("[CameraOperator.ChangeMode] mode: gameFinish"));
  EXPECT_TRUE(camera->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(static_cast<int>(cameraOperator->currentMode), 13);
  EXPECT_EQ(cameraOperator->GetPoseProvider(), cameraOperator->ProviderFor(Mode::gateFinish));

  // An unknown value is neither refused nor mapped to a default. It becomes the current mode and
  // is logged as its number, while the provider from gateFinish stays in place.
  cameraOperator->ChangeMode(static_cast<Mode>(42));
  EXPECT_TRUE(log.Contains("[CameraOperator.ChangeMode] mode: 42"));
  EXPECT_EQ(static_cast<int>(cameraOperator->currentMode), 42);
  EXPECT_EQ(cameraOperator->GetPoseProvider(), cameraOperator->ProviderFor(Mode::gateFinish));
}

TEST_F(CameraOperatorTest, ModesByName) {
  for (Mode mode : AllModes()) {
    // A round trip through the name has to give the same mode, so the names must all differ.
    const std::string name = CameraOperator::ModeName(mode);
    EXPECT_EQ(CameraModes::FromName(name), mode) << name;
  }
  EXPECT_EQ(CameraOperator::ModeName(Mode::roullete), "roullete");
  EXPECT_EQ(CameraOperator::ModeName(Mode::mouseorbit), "mouseorbit");
  EXPECT_EQ(CameraOperator::ModeName(static_cast<Mode>(-1)), "-1");

  EXPECT_TRUE(cameraOperator->ChangeMode(std::string_view("menu")));
  EXPECT_EQ(cameraOperator->currentMode, Mode::menu);
  EXPECT_EQ(cameraOperator->GetPoseProvider(), cameraOperator->ProviderFor(Mode::menu));
  engine::LogCapture log;
  // Matching is exact: wrong case, an empty name, a trailing space, a mode's number and a near
  // miss are all refused, and a refusal leaves the current mode alone.
  for (const char* bad : {"Menu", "", "menu ", "13", "gameFinished"}) {
    EXPECT_FALSE(cameraOperator->ChangeMode(std::string_view(bad))) << bad;
    EXPECT_EQ(cameraOperator->currentMode, Mode::menu) << bad;
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no camera mode is named \"Menu\""));
}

TEST_F(CameraOperatorTest, ResetPutsTheCameraBehindThePoseInGameMenuAndGateOnly) {
  struct Case {
    Mode mode;
    Vector3 forward;
    float offset;
    bool accepted;
    float yaw;
  };
  // Yaw runs from +z towards +x, so +x is 90, -x is 270 and (1, 0, 1) is 45. A pose facing
  // straight up has no horizontal direction and gives 0. The offset adds to the resting distance:
  // 5 + 2 = 7 in the second case.
  const Case cases[] = {
      {Mode::game, {-1, 0, 0}, 5, true, 270},      {Mode::game, {1, 0, 0}, 2, true, 90},
      {Mode::game, {0, 1, 0}, 0, true, 0},         {Mode::menu, {0, 0, -1}, 5, true, 180},
      {Mode::gate, {1, 0, 1}, 5, true, 45},        {Mode::gameStart, {-1, 0, 0}, 5, false, 0},
      {Mode::gameFinish, {-1, 0, 0}, 5, false, 0}, {Mode::gateFinish, {-1, 0, 0}, 5, false, 0},
  };
  // The ball rests at (2, 0, 3), away from both the origin and the pose's own position, so the
  // checks below can tell the three apart.
  Roll({0, 0, 1}, 0, {2, 0, 3});
  for (const Case& c : cases) {
    // In the gameFinish case the chase camera stays active, so a refusal there shows that Reset
    // goes by the current mode and not by which provider is running.
    cameraOperator->ChangeMode(Mode::game);
    cameraOperator->ChangeMode(c.mode);
    auto* active = dynamic_cast<GameCameraPoseProvider*>(cameraOperator->GetPoseProvider());
    ASSERT_NE(active, nullptr);
    // Recognisable values in every field: a refused reset must leave them all as they are, and an
    // accepted one must replace the whole pose.
    active->current = {{9, 9, 9}, 33, 123, 45, 2};
    const GameCameraProps before = active->current;
    OrientedPoint pose({7, 0, 7}, Quat::IDENTITY);
    pose.SetForward(c.forward);
    cameraOperator->Reset(pose, c.offset);
    const std::string what = CameraOperator::ModeName(c.mode);
    if (!c.accepted) {
      EXPECT_EQ(active->current, before) << what << ": ignored";
      continue;
    }
    EXPECT_NEAR(active->current.angleHorizontal, c.yaw, 1e-3f) << what;
    EXPECT_EQ(active->current.distance, D + c.offset) << what;
    EXPECT_EQ(active->current.angleVertical, P) << what;
    EXPECT_EQ(active->current.verticalOffset, VO) << what;
    ExpectNear(active->current.targetPosition, {0, 0, 0}, what + ": the next pose sets it");
    // The two poses differ after a reset. The current one takes its yaw from the given pose and
    // has its target at the origin, while the destination already sits on the ball with the ball's
    // own heading of 0.
    ExpectNear(active->destination.targetPosition, {2, 0, 3}, what + ": reset onto the ball");
    EXPECT_EQ(active->destination.angleHorizontal, 0) << what;
  }
}

TEST_F(CameraOperatorTest, AfterARespawnTheCameraClosesInFromFurtherBack) {
  Roll({0, 0, 1}, 0);
  OrientedPoint pose({0, 0, 0}, Quat::IDENTITY);
  cameraOperator->Reset(pose, 5);
  // The resting distance 5 plus the reset's offset of 5.
  float previous = 10;
  for (int i = 0; i < 120; ++i) {
    Frames();
    const float distance = Chase().current.distance;
    EXPECT_LT(distance, previous) << i;
    // Each frame may close at most a fifth of the remaining gap. From 10 the gap is 5, so the
    // first frame may not go below 9; the small extra term allows for rounding. The check above it
    // also demands that the distance still shrinks in every one of the 120 frames.
    EXPECT_GE(distance, previous - 0.2f * (previous - D) - 1e-4f) << i << ": a fifth at most";
    previous = distance;
  }
  EXPECT_NEAR(previous, D, 0.01f);
}

TEST_F(CameraOperatorTest, PlacesTheCameraOnlyWhileActive) {
  Roll({1, 0, 0}, 8, {3, 0, 3});
  Frames(3);
  const OrientedPoint placed(*cameraOperator->GetTransform());
  ExpectNear(placed.position, GameCameraPoseProvider::PoseOf(Chase().current).position, "placed");
  ExpectNear(placed.forward(), GameCameraPoseProvider::PoseOf(Chase().current).forward(), "facing");

  // While the operator is inactive the ball is moved far off and the mode changes several times,
  // so any placement at all would show. The position is compared with a tolerance of 0.
  cameraOperator->SetActive(false);
  Roll({-1, 0, 0}, 8, {30, 0, 3});
  for (Mode mode : {Mode::menu, Mode::gameStart, Mode::worlds, Mode::game}) {
    cameraOperator->ChangeMode(mode);
    Frames(5);
  }
  const OrientedPoint held(*cameraOperator->GetTransform());
  ExpectNear(held.position, placed.position, "held while inactive", 0);
  // The last mode set was game and the ball is now at x = 30, so a single active frame has to move
  // the camera by more than one unit.
  cameraOperator->SetActive(true);
  Frames(1);
  EXPECT_GT(Vec3::Distance(cameraOperator->GetTransform()->GetPosition(), placed.position), 1);
}

// Offsets of the camera child, from the call on.
std::vector<Vector3> RecordShake(CameraScene& scene, float duration, float magnitude) {
  std::vector<Vector3> offsets;
  scene.cameraOperator->Shake(duration, magnitude);
  // Read before any frame has run, because Shake takes its first step within the call. The last
  // entry is the resting position, read once the shake has ended.
  offsets.push_back(scene.camera->GetTransform()->GetLocalPosition());
  // The limit of 600 frames turns a shake that never ends into a failed test instead of a hang.
  for (int i = 0; i < 600 && scene.cameraOperator->shaking; ++i) {
    scene.Frames();
    offsets.push_back(scene.camera->GetTransform()->GetLocalPosition());
  }
  return offsets;
}

TEST_F(CameraOperatorTest, ShakeHoldsFullStrengthThenFadesOverTheLastQuarter) {
  Frames(1);
  engine::Random::InitState(7);
  // The generator's state is saved so that the very same draws can be replayed after the shake has
  // used them.
  const engine::RandomState seeded = engine::Random::GetState();
  const std::vector<Vector3> offsets = RecordShake(*this, 0.1f, 0.05f);
  EXPECT_FALSE(cameraOperator->shaking);
  // At 60 frames per second 0.1 s gives six steps, and the resting entry makes seven. The elapsed
  // time is a sum of floats and can fall just short of 0.1, which costs one more step.
  ASSERT_GE(offsets.size(), 7u);
  EXPECT_LE(offsets.size(), 8u) << "0.1 s at 60 frames per second";
  EXPECT_EQ(offsets.back(), Vector3(0, 0, 0)) << "the child is left at rest";

  // Two draws of the global generator per frame, in x then y.
  engine::Random::SetState(seeded);
  float elapsed = 0;
  // Leaves out the last entry, which is the resting position and has no draws behind it.
  for (size_t i = 0; i + 1 < offsets.size(); ++i) {
    elapsed += DT;
    const float r1 = engine::Random::Value();
    const float r2 = engine::Random::Value();
    // Negative for the first three quarters and then 0 to 1 over the last one. At 0.05 s it is -1,
    // so the damping stays 1; at 0.0833 s it is 0.33 and the damping 0.67; at 0.1 s the damping
    // reaches 0. The cap at 1 keeps an overlong last step from turning the offset round.
    const float t = elapsed / 0.1f * 4 - 3;
    const float damping = t < 0 ? 1 : 1 - std::fmin(t, 1.0f);
    // A draw between 0 and 1 becomes one between -1 and 1 and is then scaled, so the offset never
    // exceeds the magnitude on either axis.
    EXPECT_FLOAT_EQ(offsets[i].x, (2 * r1 - 1) * 0.05f * damping) << i;
    EXPECT_FLOAT_EQ(offsets[i].y, (2 * r2 - 1) * 0.05f * damping) << i;
    EXPECT_EQ(offsets[i].z, 0) << i;
    if (elapsed < 0.075f) {
      EXPECT_GT(std::abs(offsets[i].x) + std::abs(offsets[i].y), 0) << i << ": full strength";
    } else {
      EXPECT_LE(std::abs(offsets[i].x), 0.05f * damping + 1e-7f) << i << ": fading";
    }
  }
}

TEST_F(CameraOperatorTest, ASecondShakeNeitherRestartsNorExtendsTheFirst) {
  Frames(1);
  // Measures an undisturbed shake first. RecordShake returns only once the shake is over, so the
  // next call starts a fresh one.
  const size_t alone = RecordShake(*this, 0.1f, 0.05f).size();
  cameraOperator->Shake(0.1f, 0.05f);
  Frames(2);
  cameraOperator->Shake(5, 3);
  // Starts at 3 to match how RecordShake counts: one entry for the call itself and one for each of
  // the two frames already run.
  size_t frames = 3;
  for (; cameraOperator->shaking && frames < 600; ++frames) {
    Frames();
    // The second call asked for a magnitude of 3, so an offset beyond 0.05 would mean that it had
    // taken over the running shake.
    EXPECT_LE(std::abs(camera->GetTransform()->GetLocalPosition().x), 0.05f);
  }
  EXPECT_EQ(frames, alone);
}

TEST_F(CameraOperatorTest, StopShakeAndDisablingEndTheShake) {
  Frames(1);
  cameraOperator->Shake(1, 0.5f);
  Frames(3);
  cameraOperator->StopShake();
  EXPECT_FALSE(cameraOperator->shaking);
  EXPECT_EQ(camera->GetTransform()->GetLocalPosition(), Vector3(0, 0, 0));
  // Running on after the stop shows that no leftover routine moves the camera child again.
  Frames(3);
  EXPECT_EQ(camera->GetTransform()->GetLocalPosition(), Vector3(0, 0, 0)) << "the routine is gone";

  cameraOperator->Shake(1, 0.5f);
  Frames(3);
  EXPECT_TRUE(cameraOperator->shaking) << "a new shake after a stop";
  // Disabling must tidy up just as StopShake does, or the child would be left at its last offset.
  cameraOperator->SetEnabled(false);
  EXPECT_FALSE(cameraOperator->shaking);
  EXPECT_EQ(camera->GetTransform()->GetLocalPosition(), Vector3(0, 0, 0));
  Frames(3);
  EXPECT_EQ(camera->GetTransform()->GetLocalPosition(), Vector3(0, 0, 0));
  // Enabled again before the bad arguments are tried, so that a refusal is down to the arguments
  // and not to a disabled component.
  cameraOperator->SetEnabled(true);

  engine::LogCapture log;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Zero, negative, NaN and infinite durations, then NaN and infinite magnitudes. NaN needs care
  // because every ordering comparison with it is false, so a plain test for "not above zero"
  // written as <= lets it through. Each refusal logs one warning, six in all.
  for (auto [duration, magnitude] :
       {std::pair{0.0f, 1.0f}, std::pair{-1.0f, 1.0f}, std::pair{nan, 1.0f}, std::pair{inf, 1.0f},
        std::pair{1.0f, nan}, std::pair{1.0f, inf}}) {
    cameraOperator->Shake(duration, magnitude);
    EXPECT_FALSE(cameraOperator->shaking) << duration << " " << magnitude;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 6u);
}

TEST_F(CameraOperatorTest, DeveloperCycleGoesChaseFreeLookOrbitChase) {
  engine::LogCapture log;
  EXPECT_FALSE(cameraOperator->RestrictPlayerControl());
  const struct {
    Mode mode;
    ICameraPoseProvider* provider;
    bool restricted;
  } cycle[] = {{Mode::freelook, cameraOperator->freeLookPoseProvider.Get(), true},
               {Mode::mouseorbit, cameraOperator->vantuMouseOrbitPoseProvider.Get(), true},
               {Mode::game, cameraOperator->gameCameraPoseProvider.Get(), false},
               {Mode::freelook, cameraOperator->freeLookPoseProvider.Get(), true}};
  // The fourth step repeats the first, which shows that the cycle closes. Player control is
  // restricted on the two developer cameras and given back on the chase camera.
  for (const auto& step : cycle) {
    cameraOperator->ChangeMode();
    EXPECT_EQ(cameraOperator->currentMode, step.mode);
    EXPECT_EQ(cameraOperator->GetPoseProvider(), step.provider);
    EXPECT_EQ(EnabledProviders(*cameraOperator), 1);
    EXPECT_EQ(cameraOperator->RestrictPlayerControl(), step.restricted);
    Frames(2);
  }
  EXPECT_FALSE(log.Contains("[CameraOperator.ChangeMode]")) << "the cycle writes no log line";

  // From any other camera the cycle does nothing.
  for (Mode mode : {Mode::menu, Mode::gameStart}) {
    // Placed after the log check, because switching by mode writes the very line whose absence was
    // just tested.
    cameraOperator->ChangeMode(mode);
    cameraOperator->ChangeMode();
    EXPECT_EQ(cameraOperator->currentMode, mode);
    EXPECT_EQ(cameraOperator->GetPoseProvider(), cameraOperator->ProviderFor(mode));
  }
}

TEST_F(CameraOperatorTest, SetVantuTargetMovesOnlyTheChaseAndOrbitCameras) {
  VantuTarget* ghost = engine::GameObject::Create("Ghost")->AddComponent<VantuTarget>();
  cameraOperator->SetVantuTarget(ghost);
  EXPECT_EQ(Chase().vantuTarget.Get(), ghost);
  EXPECT_EQ(cameraOperator->vantuMouseOrbitPoseProvider->vantuTarget.Get(), ghost);
  // The other cameras keep the target that Init gave them, so following a ghost in play does not
  // change what the menu or start camera looks at.
  EXPECT_EQ(cameraOperator->menuCameraPoseProvider->vantuTarget.Get(), ball);
  EXPECT_EQ(cameraOperator->gameStartCameraPoseProvider->vantuTarget.Get(), ball);

  // Camera paths are narrower still: the chase camera receives them and the menu camera's list
  // stays empty.
  std::vector<PointsPath> paths(3);
  cameraOperator->SetCameraPaths(paths);
  EXPECT_EQ(Chase().cameraPaths.size(), 3u);
  EXPECT_TRUE(cameraOperator->menuCameraPoseProvider->cameraPaths.empty());
}

TEST_F(CameraOperatorTest, ViewReportsTheModeAndTheActiveCamera) {
  Roll({1, 0, 0}, 12, {5, 1, 5});
  Frames(10);
  // The view is a snapshot, so it has to be fetched again after each change of mode.
  CameraOperator::View view = cameraOperator->GetView();
  EXPECT_EQ(view.mode, "game");
  EXPECT_EQ(view.yaw, Chase().current.angleHorizontal);
  EXPECT_EQ(view.pitch, Chase().current.angleVertical);
  EXPECT_EQ(view.distance, Chase().current.distance);
  ExpectNear(view.position, camera->GetTransform()->GetPosition(), "the camera", 0);

  cameraOperator->ChangeMode(Mode::menu);
  Frames(1);
  view = cameraOperator->GetView();
  EXPECT_EQ(view.mode, "menu");
  EXPECT_EQ(view.distance, cameraOperator->menuCameraPoseProvider->current.distance);

  // The cycle works only from the chase camera and its two developer cameras, so the test leaves
  // the menu before calling it.
  cameraOperator->ChangeMode(Mode::game);
  cameraOperator->ChangeMode();  // free-look
  Frames(1);
  view = cameraOperator->GetView();
  EXPECT_EQ(view.mode, "freelook");
  const Vector3 forward = cameraOperator->GetTransform()->Forward();
  EXPECT_NEAR(view.yaw, GameCameraPoseProvider::HorizontalAngle(forward), 1e-4f);
  // Free-look keeps no chase-style pose, so its angles are read back from the direction it faces.
  // Looking down counts as positive: a forward y of -0.5 gives a pitch of 30 degrees. It has no
  // target distance either and reports 0.
  EXPECT_NEAR(view.pitch, std::asin(-forward.y) * engine::Mathf::RAD2DEG, 1e-3f);
  EXPECT_EQ(view.distance, 0);
  cameraOperator->ChangeMode();  // orbit
  Frames(1);
  view = cameraOperator->GetView();
  EXPECT_EQ(view.mode, "mouseorbit");
  EXPECT_EQ(view.distance, 5);

  // A mode without a name is reported by its number, the same text that ModeName gives.
  cameraOperator->ChangeMode(static_cast<Mode>(99));
  EXPECT_EQ(cameraOperator->GetView().mode, "99");
}

// The key binding on the real ball: Left Shift + V cycles, and the ball takes no steering while
// a developer camera is on.
class CameraCycleKey : public testing::BallScene {
 protected:
  CameraOperator* op = nullptr;
  // The order counts: the ball must exist before its target is linked to the sphere, and the
  // operator needs that target before Init, which hands it to the providers.
  void SetUp() override {
    Floor();
    MakeBall({0, 0.5f, 0});
    target->physicalSphere = sphere;  // as the hub links them at start
    op = CameraOperator::Instance();
    op->vantuTarget = target;
    op->Init();
    op->SetVantuTarget(target);
  }
};

TEST_F(CameraCycleKey, LeftShiftAndVCycleTheDeveloperCameras) {
  using engine::InputEventType;
  using engine::KeyCode;
  using testing::Key;
  // The first V comes without Shift and must do nothing. Shift goes down at frame 2 and is never
  // released, so the presses at frames 3, 5 and 7 each advance the cycle; V is released in between
  // so that every press is a new key-down.
  testing::Play(
      {Key(0, InputEventType::KeyDown, KeyCode::V), Key(1, InputEventType::KeyUp, KeyCode::V),
       Key(2, InputEventType::KeyDown, KeyCode::LeftShift),
       Key(3, InputEventType::KeyDown, KeyCode::V), Key(4, InputEventType::KeyUp, KeyCode::V),
       Key(5, InputEventType::KeyDown, KeyCode::V), Key(6, InputEventType::KeyUp, KeyCode::V),
       Key(7, InputEventType::KeyDown, KeyCode::V)});
  const struct {
    int frames;
    Mode mode;
    bool allowInput;
  } steps[] = {{2, Mode::game, true},
               {2, Mode::freelook, false},
               {2, Mode::mouseorbit, false},
               {2, Mode::game, true}};
  for (const auto& step : steps) {
    // Each step plays two frames of the script and so ends just after a press: frames 0 and 1
    // leave the chase camera on, 2 and 3 bring free-look, 4 and 5 the orbit camera, 6 and 7 the
    // chase camera again.
    Step(step.frames);
    EXPECT_EQ(op->currentMode, step.mode);
    // Checked on the real sphere, so it covers the whole way from the key through the operator's
    // mode to the ball refusing steering.
    EXPECT_EQ(sphere->allowInput(), step.allowInput) << CameraOperator::ModeName(step.mode);
  }
}

}  // namespace
}  // namespace game
