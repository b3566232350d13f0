// The sound controller's ball operations and what it hands on: the ball's set for every model,
// the run's start and stop with the music started when silent, the pause, the level's end; the
// sound-testing overlay's seam (ball sets, environment music, the start-point jump); the level
// emitters' sounds by type on the actors' group; and the shipped ball sound set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/ball/body/VantuTarget.h"
#include "src/economy/VantuSphereData.h"
#include "src/level/Level.h"
#include "src/level/SoundEmitter.h"
#include "src/services/sound/SoundController.h"
#include "src/services/sound/SphereSoundController.h"
#include "src/services/sound/SphereSoundsHolder.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using engine::AudioSource;

// A null clip gets a name of its own, so a failed comparison prints "none" instead of
// dereferencing nothing.
std::string ClipName(const std::shared_ptr<const engine::AudioClip>& clip) {
  return clip ? clip->Name() : "none";
}

// A started controller over the shipped content.
class SoundControllerSphereTest : public testing::ServicesFixture {
 protected:
  // The content root stays as it is; clearing the cache makes the shipped assets load afresh. The
  // clock gets no listener, because these tests read the state and position of the sources and not
  // the mixed sound.
  void SetUp() override {
    ServicesFixture::SetUp();
    engine::testing::PreferDummyAudioDriver();
    engine::Resources::ClearCache();
    engine::Audio::System().UseFrameClock();
    controller = SoundController::Init();
    ball = controller->currentSphereSoundController;
    ASSERT_NE(ball, nullptr);
  }
  void TearDown() override {
    engine::Resources::ClearCache();
    ServicesFixture::TearDown();
  }

  // Music of three start points, 10 s apart.
  static std::shared_ptr<EnvironmentSoundsHolder> Music() {
    auto set = std::make_shared<EnvironmentSoundsHolder>();
    // Thirty seconds at 48000 samples each, so that the last start point, at 20 s, still lies
    // inside the clip.
    set->MusicLoop = engine::testing::ConstantClip(0.1f, 48000 * 30);
    set->MusicStartPoints = {0, 10, 20};
    return set;
  }

  AudioSource& MusicSource() const { return *controller->musicLoopSource; }

  SoundController* controller = nullptr;
  SphereSoundController* ball = nullptr;
};

TEST_F(SoundControllerSphereTest, TheBallSourcesSitBesideTheControllerAndBendItsMusic) {
  EXPECT_EQ(ball->GetGameObject(), controller->GetGameObject());
  // The ball holds the controller's music source itself, not a second one, so whatever the ball
  // does to it is done to the level music.
  EXPECT_EQ(ball->musicLoopSource.Get(), controller->musicLoopSource.Get());
  for (AudioSource* source : {ball->rollingLoopSource.Get(), ball->groundCollisionSource.Get()}) {
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetGameObject(), controller->GetGameObject());
    EXPECT_EQ(source->outputGroup, controller->mixerGroups.ballGroup);
    EXPECT_FLOAT_EQ(source->spatialBlend, 0);
  }
  EXPECT_TRUE(ball->rollingLoopSource->loop);
  // The rolling loop starts out silent, so starting it makes no sound until its volume is raised.
  EXPECT_FLOAT_EQ(ball->rollingLoopSource->volume, 0);
  EXPECT_FALSE(ball->groundCollisionSource->loop);
  EXPECT_FALSE(ball->isRunning);
}

TEST_F(SoundControllerSphereTest, EveryBallModelGetsTheOneSetAndOnlyItsModelIsKept) {
  // No ball: stored as none, nothing loaded.
  controller->PrepareForSphere(static_cast<VantuSphereData*>(nullptr));
  EXPECT_EQ(ball->currentSphere, nullptr);
  EXPECT_EQ(ball->currentSphereSoundsHolder, nullptr);

  // The ball keeps the address of this data and no copy, as the comparison with &data shows, so
  // the data has to live as long as the ball may use it.
  VantuSphereData data;
  data.Init(VantuSphereModels::RoadTrip, 20, 1);
  controller->PrepareForSphere(&data);
  EXPECT_EQ(ball->currentSphere, &data);
  EXPECT_EQ(ball->currentSphereModel, VantuSphereModels::RoadTrip);
  ASSERT_NE(ball->currentSphereSoundsHolder, nullptr);
  EXPECT_EQ(ball->currentSphereSoundsHolder->Name(), "SphereSounds_Ostrel2");
  EXPECT_EQ(ClipName(ball->rollingLoopSource->clip), "RollingLoop");
  EXPECT_EQ(ClipName(ball->groundCollisionSource->clip), "GroundCollision");

  // A bare number is accepted as well and stored as the model of that value. It leads to the same
  // set as RoadTrip did, so the model does not choose the sounds.
  controller->PrepareForSphere(3);
  EXPECT_EQ(ball->currentSphereModel, static_cast<VantuSphereModels>(3));
  EXPECT_EQ(ball->currentSphereSoundsHolder->Name(), "SphereSounds_Ostrel2");

  // The target and the top speed are handed straight on to the ball's controller, which keeps them
  // for itself.
  VantuTarget* target = engine::GameObject::Create("Ball")->AddComponent<VantuTarget>();
  controller->SetVantuTarget(target);
  controller->SetTopSpeed(22);
  EXPECT_EQ(ball->vantuTarget.Get(), target);
  EXPECT_FLOAT_EQ(ball->sphereTopSpeed, 22);
}

TEST_F(SoundControllerSphereTest, StartAndStopNoticesStartSilentMusicAndTheLevelsEndStopsIt) {
  // Changing the environment supplies the music's clip without starting it. That leaves the silent
  // music which the start notice has to bring to life.
  controller->ChangeEnvironment(Music());
  // Preparing by model alone is enough to load the ball's set, so the rolling loop has a clip to
  // play when the run starts.
  controller->PrepareForSphere(VantuSphereModels::none);
  ASSERT_FALSE(MusicSource().IsPlaying());

  controller->OnSphereStartMoving();
  EXPECT_TRUE(MusicSource().IsPlaying());
  EXPECT_TRUE(ball->isRunning);
  EXPECT_TRUE(ball->rollingLoopSource->IsPlaying());
  // Half a second of playing moves the music off its start point. No frame runs between the two
  // readings below, so jumping back to that point would show as a smaller position.
  Frames(30);
  // A playing music is not started over.
  const int position = MusicSource().GetTimeSamples();
  controller->OnSphereStartMoving();
  EXPECT_GE(MusicSource().GetTimeSamples(), position);

  // The pause ends the run and the resume takes it up again without a new start notice.
  controller->OnPause();
  EXPECT_FALSE(ball->isRunning);
  controller->OnResume();
  EXPECT_TRUE(ball->isRunning);

  // Leaving the level stops three things at once: the music, the run and the rolling loop that
  // belongs to it.
  controller->ExitLevel();
  EXPECT_FALSE(MusicSource().IsPlaying());
  EXPECT_FALSE(ball->isRunning);
  EXPECT_FALSE(ball->rollingLoopSource->IsPlaying());

  // The stop notice too brings the music back, and leaves the ball stopped.
  controller->OnSphereStopMoving();
  EXPECT_TRUE(MusicSource().IsPlaying());
  EXPECT_FALSE(ball->isRunning);
}

// A set the overlay might hold that is not one of the sound library's.
class ForeignSet : public ISphereSoundSet {
 public:
  // This name is what the controller's warning has to contain when it turns the set away.
  std::string Name() const override { return "foreign"; }
  std::string AccelerateLoopName() const override { return ""; }
  std::string EngineLoopName() const override { return ""; }
  std::string RollingLoopName() const override { return "x"; }
};

TEST_F(SoundControllerSphereTest, TheSoundTestingOverlayReachesTheControllerThroughItsSeam) {
  // Making the controller is enough to put it behind the overlay's interface. From here on the
  // test works through that interface, as the overlay does, and looks at the controller only to
  // check the results.
  ASSERT_EQ(ISoundTestingController::current, controller);
  ISoundTestingController& seam = *ISoundTestingController::current;

  auto set = std::make_shared<SphereSoundsHolder>();
  set->RollingLoop = engine::testing::ConstantClip(0.2f, 4800);
  set->name = "Test";
  seam.LoadSphereSounds(*set);
  ASSERT_NE(ball->currentSphereSoundsHolder, nullptr);
  EXPECT_EQ(ball->currentSphereSoundsHolder->Name(), "Test");
  // The copied set shares the clip with the original, so the two pointers are equal here while the
  // sets themselves differ below.
  EXPECT_EQ(ball->rollingLoopSource->clip, set->RollingLoop);
  // The controller keeps its own copy: the overlay's set may go.
  EXPECT_NE(ball->currentSphereSoundsHolder.get(), set.get());

  engine::LogCapture log;
  // The set does not have the type the controller can copy from, so it is refused with a warning
  // and the ball keeps the "Test" set it had.
  seam.LoadSphereSounds(ForeignSet());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "foreign"));
  EXPECT_EQ(ball->currentSphereSoundsHolder->Name(), "Test");

  std::shared_ptr<EnvironmentSoundsHolder> music = Music();
  seam.ChangeEnvironment(*music);
  ASSERT_NE(controller->currentEnvironmentSoundsHolder, nullptr);
  EXPECT_EQ(MusicSource().clip, music->MusicLoop);
  // The jump steps through the points in order, wrapping after the last.
  for (int jump = 0; jump < 4; ++jump) {
    // The expected index is worked out before the jump, since the first point was drawn at random.
    // Starting from index 0 the four jumps give 1, 2, 0 and 1, which takes in every point and the
    // wrap.
    const int expected = (controller->offsetIndex + 1) % 3;
    seam.JumpMusic();
    EXPECT_EQ(controller->offsetIndex, expected) << jump;
    // No frame runs after the jump, so the position is exact: index 2 means 20 s, or 960000
    // samples.
    EXPECT_EQ(MusicSource().GetTimeSamples(), expected * 10 * 48000) << jump;
  }

  // A second controller takes the seam over; the first lets go of it.
  SoundController* second = SoundController::Init();
  EXPECT_EQ(ISoundTestingController::current, second);
}

TEST_F(SoundControllerSphereTest, EachLevelEmitterGetsItsTypesSoundsOnTheActorsGroup) {
  struct Case {
    SoundEmitterType type;
    bool collision, angular, roll, hover, trigger;
  };
  // The spawned box and ball are expected to behave like the pushed ones, while the projectile and
  // the small box only sound on a collision. The platform is the one type that hovers and the
  // trampoline the one that answers a trigger.
  const Case cases[] = {
      {SoundEmitterType::PushBox, true, true, true, false, false},
      {SoundEmitterType::MovingPlatform, false, false, false, true, false},
      {SoundEmitterType::PushBall, true, false, true, false, false},
      {SoundEmitterType::Trampoline, false, false, false, false, true},
      {SoundEmitterType::SpawnerBox, true, true, true, false, false},
      {SoundEmitterType::SpawnerBall, true, false, true, false, false},
      {SoundEmitterType::SpawnerProjectile, true, false, false, false, false},
      {SoundEmitterType::PushSmallBox, true, false, false, false, false},
  };
  const int actors = controller->mixerGroups.actorsGroup;
  for (const Case& c : cases) {
    const std::string name = SoundEmitterTypeName(c.type);
    auto* emitter = engine::GameObject::Create(name)->AddComponent<SoundEmitter>();
    // The type has to be set before the notice, because that call picks the sounds and the flags
    // from it.
    emitter->type = c.type;
    controller->OnSoundEmitterCreated(emitter);
    EXPECT_EQ(emitter->playOnCollision, c.collision) << name;
    EXPECT_EQ(emitter->playOnAngularCollision, c.angular) << name;
    EXPECT_EQ(emitter->playRoll, c.roll) << name;
    EXPECT_EQ(emitter->playHover, c.hover) << name;
    EXPECT_EQ(emitter->playOnTriggerCollision, c.trigger) << name;
    ASSERT_NE(emitter->emitterSoundsHolder, nullptr) << name;
    // Comparing pointers shows more than equal content: the emitter holds the very set the
    // resource cache hands out, so emitters of one type share it.
    EXPECT_EQ(emitter->emitterSoundsHolder, engine::Resources::LoadAsset<SoundEmitterSoundsHolder>(
                                                SoundEmitterSoundsHolder::ResourcePath(c.type)))
        << name;
    // Every source found on the emitter's object has to be on the actors' group, whichever of its
    // sounds it was made for.
    for (AudioSource* source : emitter->GetGameObject()->GetComponents<AudioSource>()) {
      EXPECT_EQ(source->outputGroup, actors) << name;
    }
  }

  // A type the game does not know gets nothing, and none is no emitter.
  auto* odd = engine::GameObject::Create("odd")->AddComponent<SoundEmitter>();
  // The value 42 is none of the types in the table above, so it stands for one the controller has
  // no sounds for.
  odd->type = static_cast<SoundEmitterType>(42);
  controller->OnSoundEmitterCreated(odd);
  controller->OnSoundEmitterCreated(nullptr);
  EXPECT_EQ(odd->emitterSoundsHolder, nullptr);
  EXPECT_TRUE(odd->GetGameObject()->GetComponents<AudioSource>().empty());
}

TEST_F(SoundControllerSphereTest, AnEmitterWhoseSetIsMissingIsToldSo) {
  const std::filesystem::path previous = engine::Resources::Root();
  engine::Resources::SetRoot(temp.Path());
  // Without clearing the cache, a set loaded earlier could still be found although the new root
  // has none.
  engine::Resources::ClearCache();
  auto* box = engine::GameObject::Create("Crate")->AddComponent<SoundEmitter>();
  box->type = SoundEmitterType::PushBox;
  engine::LogCapture log;
  controller->OnSoundEmitterCreated(box);
  // The root is put back right after the call, because this fixture's TearDown clears the cache
  // but does not restore the root.
  engine::Resources::SetRoot(previous);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Crate: no sound set to enable"));
  // The flags stay off and no source is added, so an emitter without sounds is left as it was, not
  // half set up.
  EXPECT_FALSE(box->playOnCollision || box->playOnAngularCollision || box->playRoll);
  EXPECT_TRUE(box->GetGameObject()->GetComponents<AudioSource>().empty());
}

// The set is read without a controller or a mixer, so a failure here points to the content or its
// loading and not to the playing.
TEST(SphereSoundsContent, TheShippedSetHasItsDefaultsAndItsFourClips) {
  engine::Resources::ClearCache();
  std::shared_ptr<SphereSoundsHolder> set =
      SphereSoundsHolder::Load(SphereSoundsHolder::RESOURCE_PATH);
  ASSERT_NE(set, nullptr);
  const std::pair<float, float> values[] = {
      {set->RollingVolume, 0.5f},          {set->RollingPipeVolume, 0.5f},
      {set->MaxCollisionVolume, 0.5f},     {set->CollisionPitch, 1},
      {set->EngineVolume, 0.5f},           {set->EngineBasePitch, 0.6f},
      {set->EnginePitchAmmount, 0.6f},     {set->AccelerateVolume, 0.5f},
      {set->AcceleratePitchMultiplier, 1}, {set->LandingVolume, 0.5f}};
  // The table holds no names, so the index is printed to show which pair failed.
  for (size_t i = 0; i < std::size(values); ++i) {
    EXPECT_FLOAT_EQ(values[i].first, values[i].second) << "value " << i;
  }
  struct Played {
    std::shared_ptr<const engine::AudioClip> clip;
    const char* name;
  };
  for (const Played& p :
       {Played{set->RollingLoop, "RollingLoop"}, Played{set->RollingPipeLoop, "RollingPipeLoop"},
        Played{set->GroundCollision, "GroundCollision"},
        Played{set->PipeCollision, "PipeCollision"}}) {
    ASSERT_NE(p.clip, nullptr) << p.name;
    EXPECT_EQ(p.clip->Name(), p.name);
    EXPECT_EQ(p.clip->Channels(), 1) << p.name;
    EXPECT_EQ(p.clip->Frequency(), 22050) << p.name;
    EXPECT_GT(p.clip->Frames(), 0) << p.name;
  }
  // Loading the same path again gives the same object, so the set shares its clip with other users
  // instead of holding a second copy.
  EXPECT_EQ(set->RollingLoop, engine::AudioClip::Load("Sounds/Ball/RollingLoop"));
  // The list holds addresses of the set's own fields, so each is examined in place. These six are
  // expected to be null in the shipped set.
  for (const auto* unplayed : {&set->EngineLoop, &set->AccelerateLoop, &set->Jump, &set->LandShort1,
                               &set->LandShort2, &set->LandLong}) {
    EXPECT_EQ(*unplayed, nullptr);
  }
  // The overlay shows the clips by name.
  EXPECT_EQ(set->RollingLoopName(), "RollingLoop");
  // A missing clip is shown as an empty name, so the overlay can ask for the name without checking
  // for the clip first.
  EXPECT_EQ(set->EngineLoopName(), "");

  engine::LogCapture log;
  // A missing set comes back as null with an error that names its path, so the caller has to check
  // the result before using it.
  EXPECT_EQ(SphereSoundsHolder::Load("Prefabs/_Sound/SphereSounds_Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SphereSounds_Nowhere"));
}

}  // namespace
}  // namespace game
