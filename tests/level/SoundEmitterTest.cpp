// Sound emitters on the engine's mixer, in fixture levels with real physics: the announcement and
// the levels' relay, idempotent configuration, the impact rules (linear and angular) with the
// swallowed first impact and the louder-over-quieter rule, the rolling and hover loops following
// their bodies, the physics switch, and the eight sound sets the game ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "src/foundation/SharedData.h"
#include "src/level/LevelRun.h"
#include "src/level/SoundEmitter.h"
#include "src/level/SoundEmitterSoundsHolder.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// A source at volume 0.1 within full-level range is heard as 0.5 × 0.1 = 0.05, so the tests
// compare Heard() with CLIP_LEVEL times the expected volume.
constexpr float CLIP_LEVEL = 0.5f;
constexpr int GROUP = 0;

// Moves a kinematic body at a constant velocity through the engine's kinematic moves.
class Mover : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "Mover";
  Vector3 velocity{0, 0, 0};
  void FixedUpdate() override {
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    // One step's share of the velocity, added to the body's current position, makes the body cover
    // that many metres a second. The hover loop derives its volume and pitch from this motion.
    body->MovePosition(body->GetPosition() + velocity * LevelScene::DT);
  }
};

// What the sound controller will enable by type; the tests stand in for it.
void Configure(SoundEmitter& emitter, const std::shared_ptr<const SoundEmitterSoundsHolder>& set) {
  // Boxes get linear and angular impacts plus the roll loop, balls the same without the angular
  // part, and small boxes and projectiles linear impacts alone. The shipped sets tested further
  // down carry clips for exactly these pairings. A type outside the list enables nothing.
  switch (emitter.type) {
    case SoundEmitterType::PushBox:
    case SoundEmitterType::SpawnerBox:
      emitter.EnableCollisionSound(set, GROUP);
      emitter.EnableAngularCollisionSound(set, GROUP);
      emitter.EnableRollSound(set, GROUP);
      break;
    case SoundEmitterType::PushBall:
    case SoundEmitterType::SpawnerBall:
      emitter.EnableCollisionSound(set, GROUP);
      emitter.EnableRollSound(set, GROUP);
      break;
    case SoundEmitterType::PushSmallBox:
    case SoundEmitterType::SpawnerProjectile:
      emitter.EnableCollisionSound(set, GROUP);
      break;
    case SoundEmitterType::MovingPlatform:
      emitter.EnableHoverSound(set, GROUP);
      break;
    case SoundEmitterType::Trampoline:
      emitter.EnableOnTriggerCollisionSound(set, GROUP);
      break;
  }
}

// The constructor prepares one sound set, EmitterLevel passes it to the emitters that a level
// announces, and the mixer callback keeps the latest rendered block for Heard(). Sound set up or
// changed by a test is therefore audible to Heard() only after a Step().
class SoundEmitterTest : public LevelScene {
 public:
  SoundEmitterTest() {
    // Samples arrive interleaved, left then right, hence two floats per audio frame. Each call
    // replaces the previous block. The callback writes into this fixture, so it relies on the
    // fixture being alive.
    engine::Audio::System().UseFrameClock([this](const float* samples, int frames) {
      heard.assign(samples, samples + static_cast<size_t>(frames) * 2);
    });
    // Clips of one level throughout, so what the mixer plays reads off one sample.
    auto own = std::make_shared<SoundEmitterSoundsHolder>();
    own->CollisionClip = engine::testing::ConstantClip(CLIP_LEVEL, 48000);
    own->AngularCollisionClip = engine::testing::ConstantClip(CLIP_LEVEL, 48000);
    own->RollingLoopClip = engine::testing::ConstantClip(CLIP_LEVEL, 48000);
    own->PlatformLoopClip = engine::testing::ConstantClip(CLIP_LEVEL, 48000);
    own->CollisionVolume = 0.5f;
    // Chosen to work out evenly with the emitters' mass of 5: 0.06 × 5 / 3 = 0.1 per unit of
    // change. With CollisionVolume 0.5, a change of 2 m/s plays at 0.1.
    own->CollisionSpeedToVolumeFactor = 0.06f;
    own->AngularCollisionVolume = 0.5f;
    own->AngularCollisionSpeedToVolumeFactor = 0.06f;
    own->RollingVolume = 1;
    // Scales the square of the platform's speed, so 4 m/s gives 16 × 0.05 = 0.8 and 6 m/s would
    // give 1.8, which is clamped to 1.
    own->PlatformLoopVolume = 0.05f;
    sounds = own;
  }

  // A level "name" holding the given emitter objects; the stand-in controller configures every
  // emitter the level relays.
  Level* EmitterLevel(const std::string& name, const std::vector<Json>& children) {
    WriteLevel(name, {{"id", 1}, {"pointStart", Pose({0, 0, 0})}}, Json(children));
    Level* level = LoadAndInit(name);
    if (!level) return nullptr;
    // Has to be attached after LoadAndInit and before RunUntilLoaded, since the emitters announce
    // themselves while the level loads. Attached later, it would miss them and leave them without
    // sources.
    level->OnSoundEmitterCreated.Add([this, level](SoundEmitter* emitter) {
      relayed.push_back(level->GetGameObject()->GetName() + " " + emitter->GetName());
      Configure(*emitter, sounds);
    });
    if (!RunUntilLoaded(*level)) return nullptr;
    return level;
  }

  // A 1 m box (or a ball of radius 0.5) with a body and an emitter of the kind.
  static Json Emitter(const std::string& name, SoundEmitterType kind, const Vector3& position,
                      bool ball = false, bool kinematic = false, bool gravity = true) {
    // The shape changes only the collider. Mass 5 stays the same for both, and the expected
    // volumes in the tests are worked out from it.
    const Json shape =
        ball ? Json{{"type", "SphereCollider"}, {"radius", 0.5}}
             : Json{{"type", "BoxCollider"}, {"size", {{"x", 1}, {"y", 1}, {"z", 1}}}};
    return Json{
        {"name", name},
        {"layer", "Obstacle"},
        {"position", {position.x, position.y, position.z}},
        {"components",
         {shape,
          {{"type", "Rigidbody"}, {"mass", 5}, {"isKinematic", kinematic}, {"useGravity", gravity}},
          {{"type", "SoundEmitter"},
           {"level", Ref(".")},
           {"emitterType", static_cast<int>(kind)}}}}};
  }

  // Gives null both for a missing object and for an object without an emitter.
  SoundEmitter* Find(Level& level, const std::string& name) {
    engine::Transform* found = level.GetTransform()->Find(name);
    return found ? found->GetGameObject()->GetComponent<SoundEmitter>() : nullptr;
  }

  // The louder side of the last rendered frame: a source off to one side keeps its full level
  // on that side while it is within a metre of the ear.
  float Heard() const {
    // The last two floats are the final left and right sample of the block. Before the first
    // rendered frame there is nothing to read and the result is 0.
    return heard.empty() ? 0.0f : std::max(heard[heard.size() - 2], heard[heard.size() - 1]);
  }

  std::shared_ptr<const SoundEmitterSoundsHolder> sounds;
  // One "level emitter" entry per relay, in the order in which the handlers ran.
  std::vector<std::string> relayed;
  std::vector<float> heard;
};

TEST_F(SoundEmitterTest, EveryLevelRelaysEveryEmitterAndASecondConfigurationAddsNoSource) {
  Level* a = EmitterLevel("A", {Emitter("BoxA", SoundEmitterType::PushBox, {0, 0.5f, 0})});
  ASSERT_NE(a, nullptr);
  // Level B loads while A exists: both relay B's emitters, so each is configured twice.
  Level* b = EmitterLevel(
      "B", {Emitter("BoxB", SoundEmitterType::PushBox, {5, 0.5f, 0}),
            Emitter("Platform", SoundEmitterType::MovingPlatform, {8, 0.5f, 0}, false, true),
            Emitter("Pad", SoundEmitterType::Trampoline, {11, 0.5f, 0}, false, true),
            Emitter("Pebble", SoundEmitterType::PushSmallBox, {14, 0.5f, 0})});
  ASSERT_NE(b, nullptr);
  // BoxA appears once because B did not exist when A loaded. B's emitters each appear twice, with
  // A's handler ahead of B's.
  EXPECT_EQ(relayed,
            (std::vector<std::string>{"A BoxA", "A BoxB", "B BoxB", "A Platform", "B Platform",
                                      "A Pad", "B Pad", "A Pebble", "B Pebble"}));
  struct Case {
    Level* level;
    const char* name;
    size_t sources;
    bool oneShot;
    bool loop;
  };
  // A push box needs two sources and not three, because linear and angular impacts share the
  // one-shot source and the roll loop has the other.
  const Case cases[] = {{a, "BoxA", 2, true, true},
                        {b, "BoxB", 2, true, true},
                        {b, "Platform", 1, false, true},
                        {b, "Pad", 1, true, false},
                        {b, "Pebble", 1, true, false}};
  for (const Case& c : cases) {
    SoundEmitter* emitter = Find(*c.level, c.name);
    ASSERT_NE(emitter, nullptr) << c.name;
    // The emitters in B were configured twice, so a configuration that added sources blindly would
    // show double the number here.
    EXPECT_EQ(emitter->GetGameObject()->GetComponents<engine::AudioSource>().size(), c.sources)
        << c.name;
    EXPECT_EQ(static_cast<bool>(emitter->sourceCollision), c.oneShot) << c.name;
    EXPECT_EQ(static_cast<bool>(emitter->sourceRoll), c.loop) << c.name;
  }

  // The sources' settings: placed in the world, fading linearly, the one-shot out to 20 m once,
  // the loop out to 17 m, looping.
  SoundEmitter* box = Find(*b, "BoxB");
  EXPECT_EQ(box->sourceCollision->rolloffMode, engine::AudioRolloffMode::Linear);
  EXPECT_FLOAT_EQ(box->sourceCollision->spatialBlend, 1);
  EXPECT_FLOAT_EQ(box->sourceCollision->maxDistance, 20);
  EXPECT_FALSE(box->sourceCollision->loop);
  EXPECT_EQ(box->sourceRoll->rolloffMode, engine::AudioRolloffMode::Linear);
  EXPECT_FLOAT_EQ(box->sourceRoll->spatialBlend, 1);
  EXPECT_FLOAT_EQ(box->sourceRoll->maxDistance, 17);
  EXPECT_TRUE(box->sourceRoll->loop);
  // The loop starts with its configuration and runs from then on. Being silent is a matter of
  // volume, not of stopping the source.
  EXPECT_TRUE(box->sourceRoll->IsPlaying());
  // A repeated roll configuration restarts the loop at volume 0.
  box->sourceRoll->volume = 0.7f;
  box->EnableRollSound(sounds, GROUP);
  EXPECT_FLOAT_EQ(box->sourceRoll->volume, 0);
  EXPECT_TRUE(box->sourceRoll->IsPlaying());
  EXPECT_EQ(box->GetGameObject()->GetComponents<engine::AudioSource>().size(), 2u);

  // A level that is gone relays nothing more.
  b->Destroy();
  // Lets the destruction take effect before the list is cleared, so that the next announcement
  // meets only the levels that remain.
  Step();
  relayed.clear();
  SoundEmitter* boxA = Find(*a, "BoxA");
  // Init announces the emitter again, and its level's handler configures it again. That makes it a
  // handy probe for which levels still relay.
  boxA->Init(true, false);
  EXPECT_EQ(relayed, (std::vector<std::string>{"A BoxA"}));
  EXPECT_EQ(boxA->GetGameObject()->GetComponents<engine::AudioSource>().size(), 2u);
}

TEST_F(SoundEmitterTest, TheLevelInitAnnouncesDisabledEmittersThatTakeTheirBodysMass) {
  Level* level = EmitterLevel("L", {Emitter("Box", SoundEmitterType::PushBox, {0, 0.5f, 0})});
  ASSERT_NE(level, nullptr);
  SoundEmitter* box = Find(*level, "Box");
  EXPECT_FALSE(box->emitterEnabled);
  // Equals the Rigidbody's mass in the emitter's JSON. Impact volume is scaled by this value.
  EXPECT_FLOAT_EQ(box->mass, 5);
  EXPECT_TRUE(box->ignoreFirstCollision);
  // These flags come from Configure, which ran during loading, so an emitter can be fully
  // configured while it is still disabled.
  EXPECT_TRUE(box->playOnCollision && box->playOnAngularCollision && box->playRoll);
  EXPECT_FALSE(box->playHover || box->playOnTriggerCollision);
  PlayOwnersOrder(*level);
  EXPECT_TRUE(box->emitterEnabled);
  level->ResetLevel();
  // A reset disables the emitter until the level is played again, which keeps objects being put
  // back in place from sounding.
  EXPECT_FALSE(box->emitterEnabled);
}

// Impacts on a box that floats (no gravity, nothing to touch), the velocities set by hand: the
// rule reads the change since the last physics step.
TEST_F(SoundEmitterTest, ImpactRules) {
  Level* level = EmitterLevel(
      "L", {Emitter("Box", SoundEmitterType::PushBox, {0, 0.5f, 0}, false, false, false)});
  ASSERT_NE(level, nullptr);
  PlayOwnersOrder(*level);
  SoundEmitter* box = Find(*level, "Box");
  engine::Rigidbody* body = box->theRigidbody();
  struct Case {
    const char* what;
    Vector3 before;
    Vector3 after;
    float expectedVolume;  // 0: silent
    // Counting contacts is separate from making sound: a disabled or unconfigured emitter still
    // counts the contact, a kinematic one does not. Skipping the count while disabled would leave
    // a later exit without its entry.
    int contactChange;
    bool enabled = true;
    bool configured = true;
    bool kinematic = false;
    float mass = 5;
  };
  // volume = 0.5 × clamp(change × 0.06 × mass / 3, 0, 1)
  const Case cases[] = {
      {"a change of exactly the threshold", {0, 0, 0}, {0.1f, 0, 0}, 0, 1},
      {"just over the threshold", {0, 0, 0}, {0, 0.2f, 0}, 0.01f, 1},
      {"fast but unchanged", {4, 0, 0}, {4, 0, 0}, 0, 1},
      {"a bounce back", {0, -3, 0}, {0, 1, 0}, 0.2f, 1},
      {"heavier, louder", {0, -2, 0}, {0, 0, 0}, 0.3f, 1, true, true, false, 15},
      {"loud enough to clamp", {0, -12, 0}, {0, 0, 0}, 0.5f, 1},
      {"while disabled", {0, -3, 0}, {0, 1, 0}, 0, 1, false},
      {"never configured", {0, -3, 0}, {0, 1, 0}, 0, 1, true, false},
      {"a kinematic body", {0, -3, 0}, {0, 1, 0}, 0, 0, true, true, true},
  };
  // The change is the length of the velocity difference, not the difference of the speeds. From -3
  // to 1 it is 4, so 4 × 0.06 × 5 / 3 = 0.4, times 0.5 gives 0.2. At mass 15 a change of 2 gives
  // 0.6 and so 0.3. A change of 12 gives 1.2, clamped to 1, and plays at 0.5.
  for (const Case& c : cases) {
    body->SetIsKinematic(c.kinematic);
    // Stopping the source and clearing its volume isolates the cases. Otherwise a loud case would
    // suppress a quieter one after it, and the silent cases would find the old sound still
    // playing.
    box->sourceCollision->Stop();
    box->currentCollisionVolume = 0;
    // Starting the level arms the swallowing of the first impact, which would make the first
    // sounding case silent.
    box->firstCollision = false;
    box->emitterEnabled = c.enabled;
    box->playOnCollision = c.configured;
    box->mass = c.mass;
    if (!c.kinematic) body->SetVelocity(c.after);
    // The emitter normally records this itself at each physics step. Setting it by hand, with no
    // step before the call, fixes the change exactly.
    box->prevVelocity = c.before;
    // The cases never report an exit, so the count keeps growing and only the difference is
    // meaningful.
    const int contacts = box->contactsCount;
    box->OnCollisionEnter(engine::Collision());
    EXPECT_EQ(box->contactsCount - contacts, c.contactChange) << c.what;
    EXPECT_EQ(box->sourceCollision->IsPlaying(), c.expectedVolume > 0) << c.what;
    if (c.expectedVolume > 0) {
      EXPECT_NEAR(box->sourceCollision->volume, c.expectedVolume, 1e-5f) << c.what;
      EXPECT_NEAR(box->currentCollisionVolume, c.expectedVolume, 1e-5f) << c.what;
    }
  }
  // Contacts never count below zero.
  body->SetIsKinematic(false);
  // Three exits more than there are open contacts. Without a floor the count would end at -3, and
  // later contacts would then fail to register as touching.
  const int exits = box->contactsCount + 3;
  for (int i = 0; i < exits; ++i) box->OnCollisionExit(engine::Collision());
  EXPECT_EQ(box->contactsCount, 0);
}

TEST_F(SoundEmitterTest, AQuieterImpactWhileOneSoundsIsDroppedALouderOnePlaysOverIt) {
  Level* level = EmitterLevel(
      "L", {Emitter("Box", SoundEmitterType::PushBox, {0, 0.5f, 0}, false, false, false)});
  ASSERT_NE(level, nullptr);
  PlayOwnersOrder(*level);
  SoundEmitter* box = Find(*level, "Box");
  box->firstCollision = false;
  engine::Rigidbody* body = box->theRigidbody();
  // The body is at rest after the impact, so the change equals the argument. The step at the end
  // renders a frame, without which Heard() would still return the previous block.
  auto hit = [&](float change) {
    body->SetVelocity({0, 0, 0});
    box->prevVelocity = {0, -change, 0};
    box->OnCollisionEnter(engine::Collision());
    Step();
  };
  hit(2);  // 0.5 × 2 × 0.1 = 0.1
  EXPECT_NEAR(Heard(), CLIP_LEVEL * 0.1f, 1e-4f);
  hit(1);  // 0.05, quieter: dropped
  EXPECT_NEAR(Heard(), CLIP_LEVEL * 0.1f, 1e-4f);
  // A dropped impact must not lower the remembered volume to 0.05, or the next comparison would be
  // made against a sound that never played.
  EXPECT_NEAR(box->currentCollisionVolume, 0.1f, 1e-5f);
  hit(4);  // 0.2, louder: plays over it
  // The result is the louder level alone, not the sum 0.1 + 0.2, so the new impact replaces the
  // one before it instead of being mixed with it.
  EXPECT_NEAR(Heard(), CLIP_LEVEL * 0.2f, 1e-4f);
  // Once the clip has ended a quiet impact sounds again.
  Step(70);
  // The remembered volume is not cleared by hand here. The quiet hit of 0.05 still sounds after
  // one of 0.2, because the comparison counts only while the source is playing.
  EXPECT_FALSE(box->sourceCollision->IsPlaying());
  hit(1);
  EXPECT_NEAR(Heard(), CLIP_LEVEL * 0.05f, 1e-4f);
}

TEST_F(SoundEmitterTest, AfterAResetTheFirstImpactOfEachKindIsSwallowedAndTheNextSounds) {
  Level* level = EmitterLevel(
      "L", {Emitter("Box", SoundEmitterType::PushBox, {0, 0.5f, 0}, false, false, false)});
  ASSERT_NE(level, nullptr);
  SoundEmitter* box = Find(*level, "Box");
  engine::Rigidbody* body = box->theRigidbody();
  auto hit = [&] {
    body->SetVelocity({0, 0, 0});
    box->prevVelocity = {0, -3, 0};
    box->OnCollisionEnter(engine::Collision());
  };
  // A change of 3 rad/s squares to 9, well above the angular threshold of 4, so silence can only
  // come from the swallowing. The angular check runs in FixedUpdate, which is called directly to
  // avoid a whole frame.
  auto spin = [&] {
    body->SetAngularVelocity({0, 0, 0});
    box->prevAngularVelocity = {0, 3, 0};
    box->FixedUpdate();
  };
  // The second run shows that starting the level again arms both flags anew, not just the first
  // time.
  for (int run = 0; run < 2; ++run) {
    PlayOwnersOrder(*level);
    // The previous run ended with a sounding hit, which would otherwise still be playing when
    // silence is checked.
    box->sourceCollision->Stop();
    box->currentCollisionVolume = 0;
    hit();
    EXPECT_FALSE(box->sourceCollision->IsPlaying()) << "run " << run;
    // The linear hit before it has already been swallowed, yet the first spin is swallowed too:
    // each kind keeps its own flag.
    spin();
    EXPECT_FALSE(box->sourceCollision->IsPlaying()) << "run " << run;
    hit();
    EXPECT_TRUE(box->sourceCollision->IsPlaying()) << "run " << run;
  }
  // A spawned object's emitter sounds from its first impact.
  box->Init(true, false);
  // The last run left the source playing, so without stopping it the final check would pass even
  // if this hit stayed silent.
  box->sourceCollision->Stop();
  box->currentCollisionVolume = 0;
  hit();
  EXPECT_TRUE(box->sourceCollision->IsPlaying());
}

TEST_F(SoundEmitterTest, TheAngularRuleComparesTheSquareOfTheChangeOfSpin) {
  Level* level = EmitterLevel(
      "L", {Emitter("Box", SoundEmitterType::PushBox, {0, 0.5f, 0}, false, false, false)});
  ASSERT_NE(level, nullptr);
  PlayOwnersOrder(*level);
  SoundEmitter* box = Find(*level, "Box");
  // Clears the angular flag alone. The linear one stays armed until it is cleared near the end of
  // the test.
  box->firstAngularCollision = false;
  engine::Rigidbody* body = box->theRigidbody();
  struct Case {
    const char* what;
    Vector3 before;
    Vector3 after;
    float expectedVolume;  // 0.5 × clamp(|change| × 0.06 × 5 / 3, 0, 1); 0: silent
  };
  // The square decides whether it sounds, the plain length decides how loud. 1.9 squares to 3.61
  // and stays silent. 1.5 about two axes squares to 4.5 and passes, with length 2.1213. The
  // reversed spin is a change of 6, so 0.6 × 0.5 = 0.3.
  const Case cases[] = {
      {"2 rad/s: its square is the threshold", {0, 0, 0}, {0, 2, 0}, 0},
      {"1.9 rad/s", {0, 0, 0}, {1.9f, 0, 0}, 0},
      {"3 rad/s", {0, 0, 0}, {0, 0, 3}, 0.15f},
      {"1.5 about two axes: 4.5 squared", {0, 0, 0}, {1.5f, 1.5f, 0}, 0.5f * 0.1f * 2.1213203f},
      {"a spin held", {0, 3, 0}, {0, 3, 0}, 0},
      {"a spin reversed", {0, 3, 0}, {0, -3, 0}, 0.3f},
  };
  for (const Case& c : cases) {
    box->sourceCollision->Stop();
    box->currentCollisionVolume = 0;
    body->SetAngularVelocity(c.after);
    box->prevAngularVelocity = c.before;
    box->FixedUpdate();
    EXPECT_EQ(box->sourceCollision->IsPlaying(), c.expectedVolume > 0) << c.what;
    if (c.expectedVolume > 0) {
      EXPECT_NEAR(box->sourceCollision->volume, c.expectedVolume, 1e-5f) << c.what;
    }
    // The spin is remembered in the silent cases too. If it were stored only when a sound plays,
    // small changes would add up over the steps until they passed the threshold.
    EXPECT_EQ(box->prevAngularVelocity, c.after) << c.what;
  }
  // Both kinds share the one-shot source: a quieter linear impact waits for the spin's sound.
  body->SetVelocity({0, 0, 0});
  // A change of 1 gives a volume of 0.05, below the 0.3 of the reversed spin that is still playing
  // from the last case, so it is dropped and the source keeps 0.3.
  box->prevVelocity = {0, -1, 0};
  box->firstCollision = false;
  box->OnCollisionEnter(engine::Collision());
  EXPECT_NEAR(box->sourceCollision->volume, 0.3f, 1e-5f);
}

TEST_F(SoundEmitterTest, ABoxAtRestHitByTheBallPlaysAnImpact) {
  // Created before the level, so that the box has ground under it from its first physics step.
  Floor();
  Level* level = EmitterLevel("L", {Emitter("Box", SoundEmitterType::PushBox, {0, 0.5f, 0})});
  ASSERT_NE(level, nullptr);
  PlayOwnersOrder(*level);
  SoundEmitter* box = Find(*level, "Box");
  // Takes away the swallowed first impact, so that the ball's hit does not depend on whether
  // settling on the floor has used it up.
  box->Init(true, false);
  Step(30);
  // Discards whatever settling has played. The step after it then shows that a resting box makes
  // no sound by itself.
  box->sourceCollision->Stop();
  box->currentCollisionVolume = 0;
  Step();
  EXPECT_FALSE(box->sourceCollision->IsPlaying());
  engine::GameObject* ball = Ball({-3, 0.5f, 0});
  ball->GetComponent<engine::Rigidbody>()->SetVelocity({12, 0, 0});
  // Stops at the first frame with a sound, so the volume read below belongs to the ball's hit. The
  // limit of 30 frames ends the loop if the ball never gets there.
  for (int i = 0; i < 30 && !box->sourceCollision->IsPlaying(); ++i) Step();
  EXPECT_TRUE(box->sourceCollision->IsPlaying());
  // 0.01 is what a change of 0.2 m/s would give, so a hit has to be clearly above the threshold of
  // 0.1.
  EXPECT_GT(box->currentCollisionVolume, 0.01f);
  Step();
  EXPECT_GT(Heard(), 0);
}

TEST_F(SoundEmitterTest, RollingTargetsFollowTheSpeedWhileTouchingSomething) {
  Level* level = EmitterLevel(
      "L", {Emitter("Ball", SoundEmitterType::PushBall, {0, 0.5f, 0}, true, false, false)});
  ASSERT_NE(level, nullptr);
  PlayOwnersOrder(*level);
  SoundEmitter* ball = Find(*level, "Ball");
  engine::Rigidbody* body = ball->theRigidbody();
  struct Case {
    float speed;
    int contacts;
    float volume;  // clamp(|v|² / 40 × 1, 0, 1)
    float pitch;   // 0.8 + 0.2 × min(|v| / 10, 1); unchanged without contact
  };
  // The order matters: the last row has no contact and expects the pitch of 1 left by the row
  // before it. The third row is the speed at which the volume just reaches 1, as 40 / 40. At 2 m/s
  // the values are 4 / 40 = 0.1 and 0.8 + 0.2 × 0.2 = 0.84.
  const Case cases[] = {{0, 1, 0, 0.8f},
                        {2, 1, 0.1f, 0.84f},
                        {std::sqrt(40.0f), 2, 1, 0.8f + 0.2f * std::sqrt(40.0f) / 10},
                        {20, 1, 1, 1},
                        {5, 0, 0, 1}};
  for (const Case& c : cases) {
    // Set by hand because the ball floats and touches nothing. The emitter checks only whether the
    // count is above zero, so 2 behaves like 1.
    ball->contactsCount = c.contacts;
    body->SetVelocity({c.speed, 0, 0});
    ball->FixedUpdate();
    EXPECT_NEAR(ball->soundRollVolume, c.volume, 1e-5f) << c.speed;
    EXPECT_NEAR(ball->soundRollPitch, c.pitch, 1e-5f) << c.speed;
  }
}

TEST_F(SoundEmitterTest, ARollingBallsLoopFadesInTheAirAndRisesOnTheGround) {
  Floor();
  Level* level =
      EmitterLevel("L", {Emitter("Ball", SoundEmitterType::PushBall, {0, 0.5f, 0}, true)});
  ASSERT_NE(level, nullptr);
  PlayOwnersOrder(*level);
  SoundEmitter* ball = Find(*level, "Ball");
  engine::Rigidbody* body = ball->theRigidbody();
  engine::AudioSource* loop = ball->sourceRoll.Get();
  body->SetVelocity({4, 0, 0});
  Step(30);
  EXPECT_GE(ball->contactsCount, 1);
  // At 4 m/s the target is 16 / 40 = 0.4, which explains the upper bound of 0.45. The lower bound
  // leaves room for the ball slowing down and for the loop lagging behind its target.
  const float rolling = loop->volume;
  EXPECT_GT(rolling, 0.2f);
  EXPECT_LE(rolling, 0.45f);

  // Thrown up: the contact ends and the loop fades a sixth of the way to silence each frame.
  body->SetPosition({body->GetPosition().x, 6, 0});
  body->SetVelocity({4, 0, 0});
  // The end of the contact is reported by the physics step, so the count drops to zero only after
  // frames have run.
  Step(2);
  EXPECT_EQ(ball->contactsCount, 0);
  float previous = loop->volume;
  // Keeping five sixths each frame leaves (5/6)^28, about 0.006 of the starting volume. From 0.4
  // that is roughly 0.0024, under the 0.01 checked below.
  for (int i = 0; i < 28; ++i) {
    Step();
    EXPECT_LT(loop->volume, previous) << "frame " << i;
    previous = loop->volume;
  }
  EXPECT_LT(loop->volume, 0.01f);
  // Faded out but not stopped, so it can rise again on landing without being restarted.
  EXPECT_TRUE(loop->IsPlaying());

  // Down again and rolling: it rises.
  for (int i = 0; i < 120 && ball->contactsCount == 0; ++i) Step();
  ASSERT_GE(ball->contactsCount, 1);
  // Sets the speed afresh, since the landing may have changed it and the volume bound below is
  // meant for about 4 m/s.
  body->SetVelocity({4, 0, 0});
  Step(30);
  EXPECT_GT(loop->volume, 0.2f);
}

TEST_F(SoundEmitterTest, HoverVolumeFollowsTheSquareOfThePlatformsSpeed) {
  struct Case {
    float speed;
    float volume;  // clamp(|v|² × 0.05, 0, 1)
    float pitch;   // 0.8 + 0.2 × min(|v| / 5, 1)
  };
  const Case cases[] = {
      {0, 0, 0.8f}, {1, 0.05f, 0.84f}, {2, 0.2f, 0.88f}, {4, 0.8f, 0.96f}, {6, 1, 1}};
  for (const Case& c : cases) {
    // Each speed gets its own level name, so no pass loads a level written by an earlier one.
    const std::string name = "hover" + std::to_string(static_cast<int>(c.speed));
    Level* level = EmitterLevel(
        name, {Emitter("Platform", SoundEmitterType::MovingPlatform, {0, 0.5f, 0}, false, true)});
    ASSERT_NE(level, nullptr);
    PlayOwnersOrder(*level);
    SoundEmitter* platform = Find(*level, "Platform");
    // Added once the level is running. The platform is kinematic, so the body does not move unless
    // something moves it.
    platform->GetGameObject()->AddComponent<Mover>()->velocity = {c.speed, 0, 0};
    Step(90);
    EXPECT_NEAR(platform->soundRollVolume, c.volume, 1e-4f) << c.speed;
    EXPECT_NEAR(platform->soundRollPitch, c.pitch, 1e-4f) << c.speed;
    // 90 frames at a sixth of the gap each: on its target.
    EXPECT_NEAR(platform->sourceRoll->volume, c.volume, 1e-4f) << c.speed;
    // Only the platform at rest is checked by ear. The others travel away from their starting
    // place, so what is heard would depend on distance as well as on volume.
    if (c.speed == 0) {
      EXPECT_EQ(Heard(), 0);
    }
    // Every level that exists relays every new emitter, so a level left over would configure the
    // next platform a second time.
    level->Destroy();
    Step();
  }
}

TEST_F(SoundEmitterTest, TheLoopFollowsOncePerFrameIsSilentWhileDisabledAndHoldsWithPhysicsOff) {
  Level* level = EmitterLevel(
      "L", {Emitter("Platform", SoundEmitterType::MovingPlatform, {0, 0.5f, 0}, false, true)});
  ASSERT_NE(level, nullptr);
  PlayOwnersOrder(*level);
  SoundEmitter* platform = Find(*level, "Platform");
  platform->GetGameObject()->AddComponent<Mover>()->velocity = {4, 0, 0};
  engine::AudioSource* loop = platform->sourceRoll.Get();
  Step(3);
  // 4 m/s squared times 0.05. An assert, because the loop below uses 0.8 as the target that is
  // being followed.
  ASSERT_NEAR(platform->soundRollVolume, 0.8f, 1e-4f);
  // Each frame closes a sixth of the gap to the volume, a sixtieth of the gap to the pitch.
  for (int i = 0; i < 5; ++i) {
    // Both values are read before the step, so each pass checks one frame's move. From volume 0
    // the first move would be 0.8 / 6 = 0.133. Following twice in a frame would close more than a
    // sixth and fail.
    const float volume = loop->volume;
    const float pitch = loop->pitch;
    Step();
    EXPECT_NEAR(loop->volume, volume + (0.8f - volume) / 6, 1e-5f) << i;
    EXPECT_NEAR(loop->pitch, pitch + (0.96f - pitch) / 60, 1e-5f) << i;
  }
  // Physics off: nothing is sampled or followed; the loop plays on at its volume.
  level->SetEnablePhysics(false);
  const float held = loop->volume;
  // Changes the motion on purpose: if the emitter still sampled it, the target would fall from 0.8
  // towards 0 and the loop would fade along with it.
  platform->GetComponent<Mover>()->velocity = {0, 0, 0};
  Step(10);
  EXPECT_FLOAT_EQ(loop->volume, held);
  EXPECT_NEAR(platform->soundRollVolume, 0.8f, 1e-4f);
  EXPECT_TRUE(loop->IsPlaying());
  EXPECT_NEAR(Heard(), CLIP_LEVEL * held, 1e-4f);
  // Disabled by a reset: silent at once, still looping.
  level->SetEnablePhysics(true);
  level->ResetLevel();
  Step();
  // Exactly 0 after one frame, whereas following the target would have left five sixths of the
  // volume. Being disabled bypasses the gradual fade.
  EXPECT_EQ(loop->volume, 0);
  EXPECT_TRUE(loop->IsPlaying());
}

TEST_F(SoundEmitterTest, EveryEmitterTypeHasItsShippedSoundSet) {
  const std::filesystem::path content = VANTU_CONTENT_DIR;
  for (const char* part : {"Prefabs/_Sound", "Sounds"}) {
    // The shipped sets and their clips are copied into the test's own content folder, keeping
    // their relative paths. The empty set written later then lands beside the copies and leaves
    // the shipped content untouched.
    std::filesystem::create_directories(folder.Path() / part);
    std::filesystem::copy(content / part, folder.Path() / part,
                          std::filesystem::copy_options::recursive);
  }
  struct Case {
    SoundEmitterType type;
    const char* name;
    bool collision;
    bool angular;
    bool rolling;
    bool hover;
  };
  const Case cases[] = {
      {SoundEmitterType::PushBox, "PushBox", true, true, true, false},
      {SoundEmitterType::MovingPlatform, "MovingPlatform", false, false, false, true},
      {SoundEmitterType::PushBall, "PushBall", true, false, true, false},
      {SoundEmitterType::Trampoline, "Trampoline", true, false, false, false},
      {SoundEmitterType::SpawnerBox, "SpawnerBox", true, true, true, false},
      {SoundEmitterType::SpawnerBall, "SpawnerBall", true, false, true, false},
      {SoundEmitterType::SpawnerProjectile, "SpawnerProjectile", true, false, false, false},
      {SoundEmitterType::PushSmallBox, "PushSmallBox", true, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SoundEmitterTypeName(c.type), c.name);
    // The path is built from the type's name, so renaming a type without renaming its asset breaks
    // the load below.
    const std::string path = SoundEmitterSoundsHolder::ResourcePath(c.type);
    EXPECT_EQ(path, std::string("Prefabs/_Sound/SoundEmitterSoundsHolder_") + c.name);
    const auto set = engine::Resources::LoadAsset<SoundEmitterSoundsHolder>(path);
    ASSERT_TRUE(set) << path;
    // The expected clips mirror what Configure enables for the type. A missing clip would leave an
    // enabled sound with nothing to play.
    EXPECT_EQ(static_cast<bool>(set->CollisionClip), c.collision) << c.name;
    EXPECT_EQ(static_cast<bool>(set->AngularCollisionClip), c.angular) << c.name;
    EXPECT_EQ(static_cast<bool>(set->RollingLoopClip), c.rolling) << c.name;
    EXPECT_EQ(static_cast<bool>(set->PlatformLoopClip), c.hover) << c.name;
    // The range is checked for all four volumes, including those whose clip the set does not have.
    for (float volume : {set->CollisionVolume, set->AngularCollisionVolume, set->RollingVolume,
                         set->PlatformLoopVolume}) {
      EXPECT_GT(volume, 0) << c.name;
      EXPECT_LE(volume, 1) << c.name;
    }
  }
  // The named types end at 7. A value beyond them yields its number as text instead of failing.
  EXPECT_EQ(SoundEmitterTypeName(static_cast<SoundEmitterType>(8)), "8");
  // A sound set written without values reads as the defaults, with no clips.
  folder.Write("Prefabs/_Sound/SoundEmitterSoundsHolder_Empty.asset.json", "{}");
  // An empty object leaves each field at its default. The speed factors default to 0.02, not the
  // 0.06 that this fixture uses.
  const auto defaults = engine::Resources::LoadAsset<SoundEmitterSoundsHolder>(
      "Prefabs/_Sound/SoundEmitterSoundsHolder_Empty");
  ASSERT_TRUE(defaults);
  EXPECT_FALSE(defaults->CollisionClip || defaults->AngularCollisionClip ||
               defaults->RollingLoopClip || defaults->PlatformLoopClip);
  EXPECT_FLOAT_EQ(defaults->CollisionVolume, 0.5f);
  EXPECT_FLOAT_EQ(defaults->CollisionSpeedToVolumeFactor, 0.02f);
  EXPECT_FLOAT_EQ(defaults->AngularCollisionVolume, 0.5f);
  EXPECT_FLOAT_EQ(defaults->AngularCollisionSpeedToVolumeFactor, 0.02f);
  EXPECT_FLOAT_EQ(defaults->RollingVolume, 0.5f);
  EXPECT_FLOAT_EQ(defaults->PlatformLoopVolume, 0.5f);
}

TEST_F(SoundEmitterTest, AnEmitterGivenNoSoundSetEnablesNothingAndSaysSo) {
  engine::GameObject* object = engine::GameObject::Create("Loose");
  auto* emitter = object->AddComponent<SoundEmitter>();
  emitter->EnableCollisionSound(nullptr, GROUP);
  emitter->EnableRollSound(nullptr, GROUP);
  // A refused set must leave the flags off as well. With playOnCollision on and no source behind
  // it, the next impact would have nothing to play through.
  EXPECT_FALSE(emitter->playOnCollision || emitter->playRoll || emitter->needsToTrackVelocity);
  EXPECT_TRUE(object->GetComponents<engine::AudioSource>().empty());
  // The message carries the object's name, so that the emitter at fault can be found in a level.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Loose"));
  // No body: it announces itself and plays nothing.
  emitter->Init(true, false);
  // With no Rigidbody there is no velocity to compare. The calls have to return quietly, and the
  // contact is not counted either.
  emitter->OnCollisionEnter(engine::Collision());
  emitter->HandleTrigger();
  EXPECT_EQ(emitter->contactsCount, 0);
}

}  // namespace
TEST_F(SoundEmitterTest, APlayedLevelHandsEveryEmitterToTheGamesSoundsWithItsContext) {
  WriteLevel("played", {{"id", 1}, {"pointStart", Pose({0, 0, 0})}},
             Json::array({Emitter("Box", SoundEmitterType::PushBox, {0, 1, 0}),
                          Emitter("Ball", SoundEmitterType::PushBall, {3, 1, 0}, true)}));
  SharedData shared;
  std::vector<std::pair<SharedData*, SoundEmitter*>> handed;
  // Installed before Begin, since the emitters are handed over while the level loads. The hook is
  // shared by all runs and refers to a local vector, so it must not outlive this test.
  LevelRun::OnSoundEmitterCreated() = [&handed](SharedData& context, SoundEmitter* emitter) {
    handed.emplace_back(&context, emitter);
  };
  LevelRun* run = LevelRun::Begin(shared, "played");
  ASSERT_NE(run, nullptr);
  // The result is kept instead of asserted at once: a failing assert returns immediately and would
  // leave the hook pointing at a vector that is gone.
  const bool loaded = RunUntilLoaded(*run->level);
  LevelRun::OnSoundEmitterCreated() = nullptr;
  ASSERT_TRUE(loaded);

  Level& level = *run->level;
  std::vector<std::pair<SharedData*, SoundEmitter*>> expected = {{&shared, Find(level, "Box")},
                                                                 {&shared, Find(level, "Ball")}};
  // The order of the announcements is not part of what is promised, so both lists are sorted
  // before comparing. Comparing whole lists also catches an emitter handed over twice.
  std::sort(handed.begin(), handed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(handed, expected) << "each emitter once, with the run's context";
}

}  // namespace game::testing
