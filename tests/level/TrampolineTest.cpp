// Trampolines in a real headless world: the launch law on angled pads, who is relaunched through
// the trigger (the ball with its haptic and jump event, obstacles without, ghosts not at all),
// bodies without a rigid body, the pad's pop and the trigger sound.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Quat.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/Layers.h"
#include "src/level/SoundEmitter.h"
#include "src/level/Trampoline.h"
#include "src/services/HapticFeedback.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/level/LevelScene.h"
#include "tests/support/RecordingHaptics.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Builds a one-trampoline level from JSON, throws bodies at it and collects what comes out in two
// lists: the haptic patterns played and the trampolines that raised the jump event. Neither list
// is cleared during a test, so an assertion on them covers everything since the test began.
class TrampolineTest : public LevelScene {
 public:
  TrampolineTest() {
    engine::DataFolder::Set(folder.Path() / "data");
    // A fresh install after start-up: the haptics switch reads as on.
    engine::Prefs::Open(folder.Path() / "prefs.db");
    HapticFeedback::Init();
    // The recorder is owned by the platform services but writes into the fixture's own list, which
    // is how tests read the haptics without reaching for the service again.
    engine::PlatformServices::Get().SetHaptics(
        std::make_unique<engine::testing::RecordingHaptics>(haptics));
    engine::Audio::System().UseFrameClock();
    // The handler captures this fixture while the event is reached through a static accessor, so
    // the token is kept and the destructor takes the handler off again.
    jumpToken = GameEvents::OnTrampolineJump().Add(
        [this](Trampoline* trampoline) { jumps.push_back(trampoline); });
  }
  ~TrampolineTest() override {
    GameEvents::OnTrampolineJump().Remove(jumpToken);
    engine::Prefs::Close();
    engine::DataFolder::Reset();
  }

  // A level with one trampoline whose launch axis (its forward) points up, turned by the given
  // extra Euler angles; a pad child at local height 0.1 and a trigger slab over it.
  Trampoline* TrampolineLevel(const Vector3& tilt = {0, 0, 0}) {
    // The -90 degrees about x turn the forward axis up, and a tilt is added to them: {30, 40, 0}
    // gives {-60, 40, 0}. The trigger box is 0.6 deep and centred at local z 0.3, so it covers 0
    // to 0.6 along the launch axis.
    const Json trampoline = {
        {"name", "Trampoline"},
        {"rotation", {-90 + tilt.x, tilt.y, tilt.z}},
        {"components",
         {{{"type", "SoundEmitter"},
           {"level", Ref(".")},
           {"emitterType", static_cast<int>(SoundEmitterType::Trampoline)}},
          {{"type", "Trampoline"},
           {"level", Ref(".")},
           {"triggerCollider", Ref("Trampoline/Trigger")},
           {"trampoline", Ref("Trampoline/Pad")},
           {"soundEmitter", Ref("Trampoline")},
           {"force", 10}}}},
        {"children",
         {{{"name", "Pad"}, {"position", {0, 0.1, 0}}},
          {{"name", "Trigger"},
           {"position", {0, 0, 0.3}},
           {"components",
            {{{"type", "BoxCollider"},
              {"isTrigger", true},
              {"size", {{"x", 3}, {"y", 3}, {"z", 0.6}}}},
             {{"type", "TrampolineTrigger"}, {"target", Ref("Trampoline")}}}}}}}};
    WriteLevel("jump", {{"id", 1}, {"pointStart", Pose({0, 0, 0})}}, Json::array({trampoline}));
    // The level is kept in the fixture so that a test can start or destroy it. Each call replaces
    // the pointer, so a test that builds several levels destroys the old one first.
    level = LoadAndInit("jump");
    if (!level || !RunUntilLoaded(*level)) return nullptr;
    engine::Transform* found = level->GetTransform()->Find("Trampoline");
    return found ? found->GetGameObject()->GetComponent<Trampoline>() : nullptr;
  }

  // A body of radius 0.5 on the layer, falling from the height.
  engine::Rigidbody* Faller(int layer, float height, const Vector3& velocity) {
    engine::GameObject* body = Ball({0, height, 0});
    body->SetLayer(layer);
    auto* rigidbody = body->GetComponent<engine::Rigidbody>();
    rigidbody->SetVelocity(velocity);
    return rigidbody;
  }

  // Frames until the body moves up at more than 5 m/s (a relaunch), at most the given count.
  bool RunUntilRelaunched(engine::Rigidbody& body, int frames) {
    // A falling body has a negative y speed and a launch gives 10, so 5 separates the two clearly.
    // The check follows each step and returns at once, which lets the caller read the launch speed
    // before another step changes it.
    for (int i = 0; i < frames; ++i) {
      Step();
      if (body.GetVelocity().y > 5) return true;
    }
    return false;
  }

  Level* level = nullptr;
  std::vector<engine::HapticPattern> haptics;
  std::vector<Trampoline*> jumps;
  engine::EventToken jumpToken;
};

// The part of the incoming velocity along the axis is replaced, not added to, and the rest is
// kept. On the flat pad {3, -8, 2} becomes {3, 10, 2}, and the rising {-1, 4, 0.5} becomes {-1,
// 10, 0.5} rather than leaving at 14.
TEST_F(TrampolineTest, ALandingKeepsItsInPlaneSpeedAndLeavesAtExactlyTheForceAlongTheAxis) {
  struct Case {
    const char* what;
    Vector3 tilt;
    Vector3 incoming;
  };
  const Case cases[] = {
      {"flat, straight down", {0, 0, 0}, {0, -7, 0}},
      {"flat, at an angle", {0, 0, 0}, {3, -8, 2}},
      {"flat, rising already", {0, 0, 0}, {-1, 4, 0.5f}},
      {"tilted, at an angle", {30, 40, 0}, {3, -8, 2}},
      {"tilted, fast along the pad", {-25, 10, 15}, {12, -1, -6}},
  };
  for (const Case& c : cases) {
    Trampoline* trampoline = TrampolineLevel(c.tilt);
    ASSERT_NE(trampoline, nullptr) << c.what;
    const Vector3 axis = glm::normalize(trampoline->GetTransform()->Forward());
    engine::Rigidbody* ball = Faller(Layers::VantuSphere, 20, c.incoming);
    // Called directly with no step before the velocity is read, so gravity has no part in the
    // numbers. At height 20 the ball is also far from the real trigger, which could otherwise
    // launch it a second time.
    trampoline->OnTrigger(ball);
    const Vector3 out = ball->GetVelocity();
    const Vector3 inPlane = c.incoming - glm::dot(c.incoming, axis) * axis;
    EXPECT_NEAR(glm::dot(out, axis), 10, 1e-4f) << c.what;
    // Taking the 10 along the axis out of the result must leave the incoming in-plane velocity, so
    // this catches both lost and added sideways speed.
    EXPECT_NEAR(glm::length(out - axis * 10.0f - inPlane), 0, 1e-4f) << c.what;
    // The ball and level of this case are put away and a frame is run before the next case writes
    // its level under the same name.
    ball->GetGameObject()->SetActive(false);
    level->Destroy();
    Step();
  }
  // The flat pad's axis is up.
  Trampoline* flat = TrampolineLevel();
  ASSERT_NE(flat, nullptr);
  EXPECT_NEAR(flat->GetTransform()->Forward().y, 1, 1e-5f);
  // Replaces the force of 10 from the level data, so the launch has to use the current value: -3
  // comes out as 14.
  flat->SetForce(14);
  engine::Rigidbody* ball = Faller(Layers::VantuSphere, 20, {0, -3, 0});
  flat->OnTrigger(ball);
  EXPECT_NEAR(ball->GetVelocity().y, 14, 1e-4f);
}

TEST_F(TrampolineTest, TheBallIsRelaunchedThroughTheTriggerWithAHeavyHapticAndTheJumpEvent) {
  Trampoline* trampoline = TrampolineLevel();
  ASSERT_NE(trampoline, nullptr);
  // The level is started here, unlike in the launch law test, because this launch has to come
  // through the physics trigger.
  PlayOwnersOrder(*level);
  engine::Rigidbody* ball = Faller(Layers::VantuSphere, 3, {1.5f, 0, 0});
  // The ball's lower edge starts at 2.5 and the trigger's top is at 0.6, so it falls 1.9 m before
  // touching. Its sideways 1.5 m/s must not carry it past the trigger's edge, 1.5 m from the
  // centre, in that time.
  ASSERT_TRUE(RunUntilRelaunched(*ball, 60));
  // Read in the frame of the launch: nothing has stepped it since.
  EXPECT_NEAR(ball->GetVelocity().y, 10, 1e-4f);
  EXPECT_GT(ball->GetVelocity().x, 1);
  // Comparing whole lists also proves that there was one haptic and one event, not several for one
  // landing.
  EXPECT_EQ(haptics, std::vector<engine::HapticPattern>{engine::HapticPattern::ImpactHeavy});
  EXPECT_EQ(jumps, std::vector<Trampoline*>{trampoline});
}

TEST_F(TrampolineTest, ObstaclesAreRelaunchedWithoutHapticsOrJumpEventsAndGhostsPassThrough) {
  Trampoline* trampoline = TrampolineLevel();
  ASSERT_NE(trampoline, nullptr);
  PlayOwnersOrder(*level);
  engine::Rigidbody* crate = Faller(Layers::Obstacle, 3, {0, 0, 0});
  ASSERT_TRUE(RunUntilRelaunched(*crate, 60));
  EXPECT_NEAR(crate->GetVelocity().y, 10, 1e-4f);
  // Switched off so that the crate cannot come down on the pad again while the ghost is being
  // watched.
  crate->GetGameObject()->SetActive(false);
  Step(20);

  engine::Rigidbody* ghost = Faller(Layers::VantuSphereGhost, 3, {0, 0, 0});
  EXPECT_FALSE(RunUntilRelaunched(*ghost, 60));
  EXPECT_LT(ghost->GetTransform()->GetPosition().y, -1);  // through the trigger and falling
  // The lists still hold whatever the crate caused, so these two lines speak for both the crate
  // and the ghost.
  EXPECT_TRUE(haptics.empty());
  EXPECT_TRUE(jumps.empty());
}

TEST_F(TrampolineTest, AColliderWithoutARigidBodyRelaunchesNothing) {
  Trampoline* trampoline = TrampolineLevel();
  ASSERT_NE(trampoline, nullptr);
  PlayOwnersOrder(*level);
  engine::GameObject* loose = engine::GameObject::Create("Loose");
  loose->SetLayer(Layers::VantuSphere);
  auto* collider = loose->AddComponent<engine::SphereCollider>();
  engine::Transform* trigger = level->GetTransform()->Find("Trampoline/Trigger");
  ASSERT_NE(trigger, nullptr);
  // The trigger's handler is called by hand with a collider that has no rigid body beside it, and
  // the next line passes the missing body straight to the trampoline. Both paths must end without
  // a launch.
  trigger->GetGameObject()->GetComponent<TrampolineTrigger>()->OnTriggerEnter(collider);
  trampoline->OnTrigger(nullptr);
  Step(5);
  EXPECT_TRUE(haptics.empty());
  EXPECT_TRUE(jumps.empty());
  // The source may not exist, since this test gives the emitter no sounds, so it is checked before
  // it is asked whether it plays.
  EXPECT_FALSE(trampoline->GetComponent<SoundEmitter>()->sourceCollision &&
               trampoline->GetComponent<SoundEmitter>()->sourceCollision->IsPlaying());
}

TEST_F(TrampolineTest, ThePadPopsUpAndBackAndARelaunchMidPopKeepsItsRestHeight) {
  Trampoline* trampoline = TrampolineLevel();
  ASSERT_NE(trampoline, nullptr);
  engine::Transform* pad = trampoline->trampoline->GetTransform();
  const float rest = pad->GetLocalPosition().y;
  engine::Rigidbody* ball = Faller(Layers::Obstacle, 20, {0, 0, 0});
  // Without gravity the launched ball keeps rising and cannot fall back into the trigger and start
  // another pop.
  ball->SetUseGravity(false);
  trampoline->OnTrigger(ball);
  float highest = rest;
  // Twelve frames are 0.2 s, longer than the whole pop of 0.16 s, so the pad must be back at rest
  // afterwards. From a rest of 0.1 the highest sampled point lies above 0.4 and at most at 0.5.
  for (int i = 0; i < 12; ++i) {
    Step();
    highest = std::max(highest, pad->GetLocalPosition().y);
  }
  // 0.08 s up and 0.08 s down at 60 frames a second: the top falls between two frames.
  EXPECT_GT(highest, rest + 0.3f);
  EXPECT_LE(highest, rest + 0.4f + 1e-5f);
  EXPECT_NEAR(pad->GetLocalPosition().y, rest, 1e-6f);

  trampoline->OnTrigger(ball);
  // Three frames are 0.05 s of the 0.08 s rise, so the second launch finds the pad raised. If it
  // took that height as its rest, the pad would climb past 0.5 and settle too high.
  Step(3);
  ASSERT_GT(pad->GetLocalPosition().y, rest + 0.1f);
  trampoline->OnTrigger(ball);
  highest = rest;
  for (int i = 0; i < 12; ++i) {
    Step();
    highest = std::max(highest, pad->GetLocalPosition().y);
  }
  EXPECT_LE(highest, rest + 0.4f + 1e-5f);
  EXPECT_NEAR(pad->GetLocalPosition().y, rest, 1e-6f);
}

TEST_F(TrampolineTest, EachLaunchPlaysTheTriggerSoundWhileTheEmitterIsEnabled) {
  Trampoline* trampoline = TrampolineLevel();
  ASSERT_NE(trampoline, nullptr);
  SoundEmitter* emitter = trampoline->soundEmitter.Get();
  auto sounds = std::make_shared<SoundEmitterSoundsHolder>();
  sounds->CollisionClip = engine::testing::ConstantClip(0.5f, 48000);
  sounds->CollisionVolume = 0.6f;
  // The sounds are handed over before the level starts, so the silence after the first launch
  // comes from the emitter being off and not from a missing clip.
  emitter->EnableOnTriggerCollisionSound(sounds, 0);
  EXPECT_FALSE(emitter->needsToTrackVelocity);
  engine::Rigidbody* ball = Faller(Layers::Obstacle, 20, {0, 0, 0});
  ball->SetUseGravity(false);
  // Before the level starts its emitter is off.
  trampoline->OnTrigger(ball);
  EXPECT_FALSE(emitter->sourceCollision->IsPlaying());
  // Starting the level is what turns the emitter on. The same call on the same ball now plays, at
  // the volume from the sounds holder.
  PlayOwnersOrder(*level);
  trampoline->OnTrigger(ball);
  EXPECT_TRUE(emitter->sourceCollision->IsPlaying());
  EXPECT_FLOAT_EQ(emitter->sourceCollision->volume, 0.6f);
}

}  // namespace
}  // namespace game::testing
