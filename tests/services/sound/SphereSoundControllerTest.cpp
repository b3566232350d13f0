// The ball's sounds over scripted ball states, frame by frame on the engine's clocks and mixer: the
// rolling loop's targets by speed and ground, the music's dip, bend and fade through a jump and its
// recovery on landing, unscaled against scaled time, impacts by intensity, tag and sound emitter
// (one through a real contact), the listener carried to the ball, and start, stop, pause and a
// change of ball set.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "src/level/Level.h"
#include "src/level/SoundEmitter.h"
#include "src/services/sound/SphereSoundController.h"
#include "src/services/sound/SphereSoundsHolder.h"
#include "tests/ball/BallScene.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace game::testing {
namespace {

using engine::AudioSource;
using engine::Vector3;
using Air = VantuTarget::StatesAir;
using Ground = VantuTarget::GroundType;

constexpr float EPS = 1e-5f;

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
  // Ten seconds, so nothing ends by itself within a test.
  return std::make_shared<engine::AudioClip>(name, 1, 48000, std::vector<float>(480000, 0.25f));
}

// The sound controller's object as the set-up leaves it for the ball: the listener, the music
// loop playing at full volume and pitch, the ball's sources on group 0 and a set of named clips;
// the followed ball state is a bare record the test writes.
class SphereSoundsTest : public BallScene {
 public:
  SphereSoundsTest() {
    engine::testing::PreferDummyAudioDriver();
    engine::Audio::System().UseFrameClock();
    engine::GameObject* object = engine::GameObject::Create("SoundController");
    object->AddComponent<engine::AudioListener>();
    music = object->AddComponent<AudioSource>();
    music->loop = true;
    music->clip = Clip("music");
    music->Play();
    sounds = object->AddComponent<SphereSoundController>();
    sounds->ConfigureSphereSoundSources(0);
    sounds->musicLoopSource = music;
    state = engine::GameObject::Create("BallState")->AddComponent<VantuTarget>();
    sounds->vantuTarget = state;
    sounds->LoadSphereSounds(Set("A"));
  }

  static std::shared_ptr<SphereSoundsHolder> Set(const std::string& prefix) {
    auto set = std::make_shared<SphereSoundsHolder>();
    set->RollingLoop = Clip(prefix + "-rolling");
    set->RollingPipeLoop = Clip(prefix + "-pipe");
    set->RollingPipeVolume = 0.8f;
    set->GroundCollision = Clip(prefix + "-ground");
    set->PipeCollision = Clip(prefix + "-pipehit");
    set->CollisionPitch = 1.1f;
    return set;
  }

  AudioSource& Rolling() const { return *sounds->rollingLoopSource; }
  AudioSource& Impact() const { return *sounds->groundCollisionSource; }
  std::string RollingClip() const { return Rolling().clip ? Rolling().clip->Name() : "none"; }

  void SetState(Air air, const Vector3& velocity = {0, 0, 0}, Ground ground = Ground::TERRAIN) {
    state->stateAir = air;
    state->relativeVelocity = velocity;
    state->relativeVelocityMagnitude = engine::Vec3::Magnitude(velocity);
    state->groundType = ground;
  }

  AudioSource* music = nullptr;
  SphereSoundController* sounds = nullptr;
  VantuTarget* state = nullptr;
};

TEST_F(SphereSoundsTest, RollingLoopHeadsForItsSpeedTargetsOnEachGround) {
  struct Case {
    const char* name;
    Vector3 velocity;
    Ground ground;
    float volume;
    float pitch;
    const char* clip;
  };
  // RollingVolume 0.5 and RollingPipeVolume 0.8; full volume from 20 m/s, full pitch from 10.
  const Case cases[] = {
      {"at rest", {0, 0, 0}, Ground::TERRAIN, 0, 0.8f, "A-rolling"},
      {"5 m/s", {0, 3, 4}, Ground::TERRAIN, 0.03125f, 0.9f, "A-rolling"},
      {"10 m/s", {6, 0, 8}, Ground::TERRAIN, 0.125f, 1.0f, "A-rolling"},
      {"25 m/s", {0, 0, -25}, Ground::TERRAIN, 0.5f, 1.0f, "A-rolling"},
      {"10 m/s in a pipe", {6, 0, 8}, Ground::PIPE, 0.2f, 1.0f, "A-pipe"},
      {"back on terrain", {0, 0, -25}, Ground::TERRAIN, 0.5f, 1.0f, "A-rolling"},
  };
  sounds->StartRunning();
  for (const Case& c : cases) {
    SetState(Air::GROUND, c.velocity, c.ground);
    Step();
    EXPECT_NEAR(sounds->rollingTargetVolume, c.volume, EPS) << c.name;
    EXPECT_NEAR(sounds->rollingTargetPitch, c.pitch, EPS) << c.name;
    EXPECT_EQ(RollingClip(), c.clip) << c.name;
    EXPECT_TRUE(Rolling().IsPlaying()) << c.name;
    // The loop closes 10 × DT of its volume gap and DT of its pitch gap a frame.
    Step(600);
    EXPECT_NEAR(Rolling().volume, c.volume, 1e-3f) << c.name;
    EXPECT_NEAR(Rolling().pitch, c.pitch, 1e-3f) << c.name;
  }
}

TEST_F(SphereSoundsTest, SlowMotionSlowsTheRollingButNotTheMusic) {
  sounds->StartRunning();
  SetState(Air::GROUND, {20, 0, 0});
  music->volume = 0.5f;
  music->pitch = 0.5f;
  Rolling().pitch = 0.8f;
  engine::Time::SetTimeScale(0.5f);
  Step();
  engine::Time::SetTimeScale(1);
  const float dt = BallScene::DT;
  EXPECT_NEAR(music->volume, 0.5f + 0.5f * dt, EPS);
  EXPECT_NEAR(music->pitch, 0.5f + 0.5f * 11 * dt, EPS);
  EXPECT_NEAR(Rolling().volume, 0.5f * 10 * dt * 0.5f, EPS);
  EXPECT_NEAR(Rolling().pitch, 0.8f + 0.2f * dt * 0.5f, EPS);
}

TEST_F(SphereSoundsTest, ALongFallDipsBendsAndFadesTheMusicAndLandingBringsItBack) {
  const float dt = BallScene::DT;
  sounds->StartRunning();
  SetState(Air::GROUND, {20, 0, 0});
  Step(30);
  ASSERT_GT(Rolling().volume, 0.1f);

  // The first frame in the air is not counted; the rolling falls silent at once.
  SetState(Air::AIR_DESCENDING, {20, 0, 0});
  Step();
  EXPECT_TRUE(sounds->isInAir);
  EXPECT_EQ(sounds->framesSinceJump, 0);
  EXPECT_FLOAT_EQ(Rolling().volume, 0);
  EXPECT_FLOAT_EQ(sounds->rollingTargetVolume, 0);
  EXPECT_NEAR(music->volume, 1 - 0.85f * dt, EPS);

  // Even a short descent dips the volume toward 0.15; the pitch holds for 100 counted frames.
  Step(100);
  EXPECT_EQ(sounds->framesSinceJump, 100);
  EXPECT_FLOAT_EQ(music->pitch, 1);
  Step();
  EXPECT_NEAR(music->pitch, 1 - 1.5f * dt, EPS);

  // Up to 200 counted frames the volume heads for 0.15, after that for 0.
  Step(99);
  ASSERT_EQ(sounds->framesSinceJump, 200);
  const float dipped = 0.15f + 0.85f * std::pow(1 - dt, 201.0f);
  EXPECT_NEAR(music->volume, dipped, 1e-4f);
  Step();
  EXPECT_NEAR(music->volume, dipped * (1 - dt), 1e-4f);
  Step(400);
  EXPECT_LT(music->volume, 0.01f);
  EXPECT_LT(music->pitch, 0.01f);

  // Landing: the pitch comes back fast, the volume slowly, and the count starts over.
  const float pitch = music->pitch;
  const float volume = music->volume;
  SetState(Air::GROUND, {20, 0, 0});
  Step();
  EXPECT_NEAR(music->pitch, pitch + (1 - pitch) * 11 * dt, 1e-4f);
  EXPECT_NEAR(music->volume, volume + (1 - volume) * dt, 1e-4f);
  EXPECT_FALSE(sounds->isInAir);
  EXPECT_EQ(sounds->framesSinceJump, 0);
}

TEST_F(SphereSoundsTest, AnAscentRaisesTheMusicAndLeavesItsPitch) {
  const float dt = BallScene::DT;
  sounds->StartRunning();
  music->volume = 0.5f;
  music->pitch = 0.7f;
  SetState(Air::AIR_ASCENDING, {0, 8, 0});
  Step(2);
  EXPECT_EQ(sounds->framesSinceJump, 1);
  EXPECT_FLOAT_EQ(Rolling().volume, 0);
  EXPECT_NEAR(music->volume, 1 - 0.5f * (1 - dt) * (1 - dt), EPS);
  EXPECT_FLOAT_EQ(music->pitch, 0.7f);
}

TEST_F(SphereSoundsTest, ImpactsByIntensityTagAndSoundEmitter) {
  engine::GameObject* plain = engine::GameObject::Create("plain");
  engine::GameObject* pipe = engine::GameObject::Create("pipe");
  pipe->SetTag("Pipe");
  engine::GameObject* box = engine::GameObject::Create("box");
  box->AddComponent<SoundEmitter>();
  engine::GameObject* pipeBox = engine::GameObject::Create("pipeBox");
  pipeBox->SetTag("Pipe");
  pipeBox->AddComponent<SoundEmitter>();
  struct Case {
    const char* name;
    engine::GameObject* other;
    float intensity;
    bool plays;
    float volume;  // MaxCollisionVolume 0.5 × the clamped intensity
    const char* clip;
  };
  const Case cases[] = {
      {"0.9 on a silent part", plain, 0.9f, true, 0.5f, "A-ground"},
      {"0.9 on an emitter", box, 0.9f, true, 0.45f, "A-ground"},
      {"0.5 on a pipe", pipe, 0.5f, true, 0.3f, "A-pipehit"},
      {"0.5 on an emitting pipe", pipeBox, 0.5f, true, 0.25f, "A-pipehit"},
      {"3 on an emitter", box, 3, true, 0.5f, "A-ground"},
      {"the threshold", box, 0.01f, true, 0.005f, "A-ground"},
      {"0.005", plain, 0.005f, false, 0, ""},
      {"negative", plain, -1, false, 0, ""},
      {"not a number", plain, std::nanf(""), false, 0, ""},
  };
  for (const Case& c : cases) {
    Impact().Stop();
    Impact().volume = 0.77f;
    Impact().pitch = 1;
    sounds->PlayCollision(c.other, c.intensity);
    EXPECT_EQ(Impact().IsPlaying(), c.plays) << c.name;
    if (!c.plays) {
      EXPECT_FLOAT_EQ(Impact().volume, 0.77f) << c.name;
      continue;
    }
    EXPECT_NEAR(Impact().volume, c.volume, EPS) << c.name;
    EXPECT_FLOAT_EQ(Impact().pitch, 1.1f) << c.name;
    EXPECT_EQ(Impact().clip->Name(), c.clip) << c.name;
  }
}

TEST_F(SphereSoundsTest, AContactIsHeardByWhatTheBallHit) {
  Box({0, -0.5f, 0}, {20, 1, 20}, Layers::TerrainStatic, "Pipe", "pipe");
  MakeBall({0, 3, 0});
  sphere->OnSphereCollision.Add([this](const engine::Collision& collision, engine::Rigidbody*) {
    sounds->PlayCollision(collision, 0.5f);
  });
  for (int i = 0; i < 120 && !Impact().IsPlaying(); ++i) Step();
  ASSERT_TRUE(Impact().IsPlaying());
  EXPECT_EQ(Impact().clip->Name(), "A-pipehit");
  EXPECT_NEAR(Impact().volume, 0.5f * 0.5f * 1.2f, EPS);
}

TEST_F(SphereSoundsTest, TheListenerFollowsTheBallTurnedLikeTheCameraWhileRunning) {
  engine::Transform* rig = CameraOperator::Instance()->GetTransform();
  rig->SetRotation(engine::Quat::Euler(20, 135, 0));
  state->position = {3, 1, 7};
  Step();
  // Not running yet: nothing moves.
  EXPECT_EQ(sounds->GetTransform()->GetPosition(), Vector3(0, 0, 0));

  sounds->StartRunning();
  Step();
  EXPECT_EQ(sounds->GetTransform()->GetPosition(), Vector3(3, 1, 7));
  EXPECT_LT(engine::Quat::Angle(sounds->GetTransform()->GetRotation(), rig->GetRotation()), 0.01f);
  EXPECT_EQ(engine::Audio::System().ActiveListener()->GetGameObject(), sounds->GetGameObject());

  sounds->StopRunning();
  state->position = {50, 0, 0};
  Step();
  EXPECT_EQ(sounds->GetTransform()->GetPosition(), Vector3(3, 1, 7));
}

TEST_F(SphereSoundsTest, StoppingRestoresTheMusicOverThreeSecondsAndStartingAtOnce) {
  sounds->StartRunning();
  Step();
  ASSERT_TRUE(Rolling().IsPlaying());
  music->volume = 0.2f;
  music->pitch = 0.4f;
  sounds->StopRunning();
  EXPECT_FALSE(sounds->isRunning);
  EXPECT_FALSE(Rolling().IsPlaying());
  EXPECT_FLOAT_EQ(music->pitch, 1);
  Step(90);
  EXPECT_NEAR(music->volume, 0.6f, 0.02f);
  Step(95);
  EXPECT_FLOAT_EQ(music->volume, 1);

  // A start in the middle of that fade ends it: full volume at once, and it stays there.
  music->volume = 0.2f;
  sounds->StopRunning();
  Step(30);
  sounds->StartRunning();
  EXPECT_FLOAT_EQ(music->volume, 1);
  EXPECT_TRUE(Rolling().IsPlaying());
  Step(30);
  EXPECT_FLOAT_EQ(music->volume, 1);
}

TEST_F(SphereSoundsTest, APauseKeepsTheRollingVolumeAndTheBentPitchForTheResume) {
  sounds->StartRunning();
  SetState(Air::GROUND, {20, 0, 0});
  Step(30);
  const float rolling = Rolling().volume;
  ASSERT_GT(rolling, 0.1f);
  sounds->Mute();
  EXPECT_FLOAT_EQ(Rolling().volume, 0);
  Step(30);
  EXPECT_FLOAT_EQ(Rolling().volume, 0);
  sounds->Unmute();
  EXPECT_TRUE(sounds->isRunning);
  EXPECT_FLOAT_EQ(Rolling().volume, rolling);

  // During a long descent the music's lowered pitch is what comes back.
  SetState(Air::AIR_DESCENDING);
  Step(150);
  const float bent = music->pitch;
  ASSERT_LT(bent, 0.9f);
  sounds->Mute();
  EXPECT_FLOAT_EQ(music->pitch, 1);
  Step(30);
  EXPECT_FLOAT_EQ(music->pitch, 1);
  sounds->Unmute();
  EXPECT_FLOAT_EQ(music->pitch, bent);
}

TEST_F(SphereSoundsTest, AnotherSetGivesItsClipsAndRestartsARunningBall) {
  // Not running: the clips change, nothing starts.
  sounds->LoadSphereSounds(Set("B"));
  EXPECT_EQ(RollingClip(), "B-rolling");
  EXPECT_EQ(Impact().clip->Name(), "B-ground");
  EXPECT_FALSE(Rolling().IsPlaying());

  sounds->StartRunning();
  SetState(Air::AIR_DESCENDING);
  Step(120);
  ASSERT_LT(music->volume, 0.5f);
  sounds->LoadSphereSounds(Set("C"));
  EXPECT_EQ(sounds->currentSphereSoundsHolder->RollingLoop->Name(), "C-rolling");
  EXPECT_TRUE(Rolling().IsPlaying());
  EXPECT_FLOAT_EQ(music->volume, 1);

  // No set: the current one stays.
  sounds->LoadSphereSounds(nullptr);
  EXPECT_EQ(RollingClip(), "C-rolling");
}

}  // namespace
}  // namespace game::testing
