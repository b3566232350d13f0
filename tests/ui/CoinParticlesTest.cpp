// The interface's currency streams on a real particle system over frames: how many particles a
// counted stream emits and how far apart on unscaled time, the timed stream's end, homing with a
// share of the lifetime other than half, doing nothing without both rectangles, switching off
// after the last particle; the confetti's two-frame wait; the sparkle's rise.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/PlusParticle.h"
#include "src/ui/UIConfettiParticles.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

using engine::Vector3;

// Builds a CoinParticles stream between two rectangles far apart and follows its particles frame
// by frame until the object switches itself off. Live copies the particles in the air and RunToEnd
// notes when each id first appears, so count, spacing and homing are read from the particle system
// itself. The stream object starts switched off; Show turns it on, and its going off again is the
// sign that it finished. The confetti and sparkle tests build their own objects on the same
// canvas.
class CoinParticlesTest : public testing::UiHarnessTest {
 protected:
  void SetUp() override {
    // A fixed seed gives the particles the same random values on each run.
    engine::Random::InitState(3);
    source = ui.Rect("Reward", nullptr, {40, 40}, {-300, -500});
    target = ui.Rect("Coins display", nullptr, {40, 40}, {300, 800});
    engine::RectTransform* rect = ui.Rect("Coin stream", nullptr, {10, 10});
    stream = rect->GetGameObject();
    stream->SetActive(false);
    system = stream->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = false;
    system->looping = true;
    // A counted stream must emit its own number whatever this rate is; the timed stream is the one
    // expected to use it.
    system->rateOverTime = 30;
    system->startSpeed = 200;
    system->startLifetime = 1;
    system->useUnscaledTime = true;
    system->simulationSpace = engine::ParticleSimulationSpace::World;
    system->maxParticles = 60;
    particles = stream->AddComponent<CoinParticles>();
    particles->source = source;
    particles->target = target;
    // Switched on once with both rectangles set, then off again, so that each test begins with a
    // hidden stream that has already been active.
    stream->SetActive(true);
    stream->SetActive(false);
    ui.Frames(1);  // a running game: the frame before a stream has its delta
  }

  std::vector<engine::Particle> Live() const {
    std::vector<engine::Particle> out(static_cast<size_t>(system->maxParticles));
    out.resize(static_cast<size_t>(system->GetParticles(out)));
    return out;
  }
  // Runs frames until the stream switches itself off; the births of every particle by id.
  std::map<uint32_t, int> RunToEnd(int maxFrames = 600) {
    std::map<uint32_t, int> born;
    for (int frame = 0; frame < maxFrames && stream->IsActiveSelf(); ++frame) {
      // try_emplace keeps the first frame an id was seen in. Reading before the frame runs puts
      // the particle emitted by Show itself in frame 0. The frame limit ends the loop for a stream
      // that never goes off.
      for (const engine::Particle& p : Live()) born.try_emplace(p.id, frame);
      ui.Frames(1);
    }
    return born;
  }

  engine::RectTransform* source = nullptr;
  engine::RectTransform* target = nullptr;
  engine::GameObject* stream = nullptr;
  engine::ParticleSystem* system = nullptr;
  CoinParticles* particles = nullptr;
};

TEST_F(CoinParticlesTest, ACountedStreamEmitsAllItWasAskedEverySecondFrameAtSixty) {
  struct Case {
    int number;
    int emitted;
  };
  // Zero and negative numbers still emit one particle. Ten particles are born in frames 0, 2, 4
  // and so on to 18.
  for (const Case c : {Case{10, 10}, {3, 3}, {1, 1}, {0, 1}, {-2, 1}}) {
    particles->Show(c.number, false);
    ASSERT_TRUE(stream->IsActiveSelf()) << c.number;
    EXPECT_EQ(system->GetParticleCount(), 1) << "one at once";
    const std::map<uint32_t, int> born = RunToEnd();
    EXPECT_EQ(static_cast<int>(born.size()), c.emitted) << "Show(" << c.number << ")";
    int previous = -1;
    for (const auto& [id, frame] : born) {
      if (previous >= 0) {
        EXPECT_EQ(frame - previous, 2) << c.number;
      }
      previous = frame;
    }
    EXPECT_FALSE(stream->IsActiveSelf()) << c.number << ": not off after the last landed";
  }
}

TEST_F(CoinParticlesTest, StreamsRunOnUnscaledTimeAndLandOnTheTarget) {
  ui.SetTimeScale(0);
  particles->Show(5, false);
  const Vector3 home = CoinParticles::GetWorldPos(*target);
  bool landed = false;
  for (int frame = 0; frame < 200 && stream->IsActiveSelf(); ++frame) {
    ui.Frames(1);
    for (const engine::Particle& p : Live()) {
      // Homing fills the last half of the 1 s lifetime, and 0.02 s is 4 % of that half. A frame at
      // sixty is about 0.017 s, so a particle should be caught in this window before it dies.
      if (p.remainingLifetime < 0.04f * 0.5f) {
        EXPECT_NEAR(glm::length(p.position - home), 0, 1e-3f);
        landed = true;
      }
    }
  }
  EXPECT_TRUE(landed);
  EXPECT_FALSE(stream->IsActiveSelf()) << "a paused stream never finished";
}

TEST_F(CoinParticlesTest, HomingBeginsAtTheShareOfLifetimeTheCallerGives) {
  particles->Show(1, false, 0.25f);
  std::vector<Vector3> path;
  float homingFrom = -1;
  for (int frame = 0; frame < 80 && stream->IsActiveSelf(); ++frame) {
    ui.Frames(1);
    const auto live = Live();
    if (live.empty()) break;
    const engine::Particle& p = live[0];
    // A free particle keeps its start speed, so a velocity of exactly zero marks the first frame
    // of homing. If homing never begins, homingFrom stays -1 and fails the lower bound below.
    if (homingFrom < 0 && glm::length(p.velocity) == 0) homingFrom = p.remainingLifetime;
  }
  // Free until a quarter of the second is left.
  EXPECT_LT(homingFrom, 0.25f);
  EXPECT_GT(homingFrom, 0.25f - 1.0f / 30);
}

TEST_F(CoinParticlesTest, ATimedStreamStopsEmittingAtItsEndAndGoesOffWhenTheLastLands) {
  // The float argument picks the timed overload: 0.5 is seconds, not a count.
  particles->Show(0.5f, false);
  EXPECT_TRUE(system->IsPlaying());
  ui.Seconds(0.45);
  EXPECT_TRUE(particles->particleSystemActive);
  ui.Seconds(0.1);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_FALSE(particles->particleSystemActive);
  // At 30 a second for 0.5 s about 15 are out, and none has reached its 1 s lifetime yet.
  const int inAir = system->GetParticleCount();
  EXPECT_GT(inAir, 10) << "the system's own rate did not run";
  EXPECT_TRUE(stream->IsActiveSelf());
  ui.Seconds(1.1);
  EXPECT_FALSE(stream->IsActiveSelf());
}

TEST_F(CoinParticlesTest, NothingWithoutBothRectanglesAndAnInstantHideClearsAll) {
  particles->target = nullptr;
  particles->Show(5, false);
  particles->Show(1.0f, false);
  EXPECT_FALSE(stream->IsActiveSelf());
  EXPECT_EQ(system->GetParticleCount(), 0);
  particles->target = target;
  particles->source = nullptr;
  particles->Show(5, false);
  EXPECT_FALSE(stream->IsActiveSelf());
  particles->source = source;

  particles->Show(20, false);
  // Twenty particles at one every second frame need about 40 frames, so the stream is hidden while
  // it still has some to emit. Over the next ten frames none reaches 1 s of life, so a steady
  // count means that nothing new came.
  ui.Frames(6);
  particles->Hide(false);
  const int inAir = system->GetParticleCount();
  ui.Frames(10);
  EXPECT_EQ(system->GetParticleCount(), inAir) << "a hidden stream went on emitting";
  particles->Hide(true);
  EXPECT_EQ(system->GetParticleCount(), 0);
  EXPECT_FALSE(stream->IsActiveSelf());

  // The counter goes away mid-flight: the coins fly on and the stream still ends.
  particles->Show(6, false);
  ui.Frames(4);
  // Done last in the test, since target points to a destroyed object from here on.
  engine::DestroyImmediate(target->GetGameObject());
  ui.Seconds(2);
  EXPECT_FALSE(stream->IsActiveSelf());
}

TEST_F(CoinParticlesTest, ConfettiWaitsTwoFramesThenGoesOffTheFrameAfterTheLastPiece) {
  engine::RectTransform* rect = ui.Rect("Confetti", nullptr, {10, 10});
  engine::GameObject* object = rect->GetGameObject();
  object->SetActive(false);
  auto* burst = object->AddComponent<engine::ParticleSystem>();
  burst->playOnAwake = false;
  burst->looping = false;
  burst->duration = 0.05f;
  // With no steady rate the pieces come from the burst alone, so the count can fall to zero and
  // let the confetti end.
  burst->rateOverTime = 0;
  burst->bursts = {engine::ParticleBurst{0, 12, 1, 0.01f}};
  burst->startLifetime = 0.2f;
  auto* confetti = object->AddComponent<UIConfettiParticles>();
  object->SetActive(true);
  object->SetActive(false);

  confetti->Show();  // no source: nothing
  EXPECT_FALSE(object->IsActiveSelf());
  confetti->Show(source);
  EXPECT_TRUE(object->IsActiveSelf());
  EXPECT_EQ(rect->GetTransform()->GetPosition(), CoinParticles::GetWorldPos(*source));
  int lastAlive = -1;
  int off = -1;
  for (int frame = 1; frame < 60 && off < 0; ++frame) {
    ui.Frames(1);
    if (burst->GetParticleCount() > 0) lastAlive = frame;
    if (!object->IsActiveSelf()) off = frame;
  }
  ASSERT_GT(lastAlive, 2);
  // The frame that first finds none, then one more.
  EXPECT_EQ(off, lastAlive + 2);
}

TEST_F(CoinParticlesTest, TheSparkleRisesItsOffsetAtItsSpeedEveryCycle) {
  engine::RectTransform* rect = ui.Rect("Sparkle", nullptr, {20, 20}, {50, 60});
  rect->GetGameObject()->SetActive(false);
  auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
  auto* sparkle = rect->GetGameObject()->AddComponent<PlusParticle>();
  sparkle->targetOffset = {0, 150};
  sparkle->speed = 100;
  sparkle->cycleDuration = 3;
  sparkle->delay = 0;
  EXPECT_FLOAT_EQ(sparkle->RiseDuration(), 1.5f);
  rect->GetGameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0);
  // However the start is spread, the top is reached by 1.5 s plus the spread.
  float highest = 0;
  for (int frame = 0; frame < 100; ++frame) {
    ui.Frames(1);
    // The start height of 60 is taken off, and the maximum is kept because the sparkle may drop
    // back when a new cycle begins. The 100 frames are about 1.67 s.
    highest = std::max(highest, rect->GetAnchoredPosition().y - 60);
  }
  EXPECT_NEAR(highest, 150, 3);
  // With no speed the rise duration is 0 and not a division by zero. Switching the object off and
  // on starts the sparkle afresh with the new speed.
  sparkle->speed = 0;
  rect->GetGameObject()->SetActive(false);
  rect->GetGameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(sparkle->RiseDuration(), 0);
  ui.Frames(30);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0) << "a sparkle that cannot rise shows itself";
}

}  // namespace
}  // namespace game
