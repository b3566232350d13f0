// The currency stream on a real particle system over frames: how many particles a stream shows
// and how far apart, the homing rule's edges (its half-life start, the 5 % arrival, a moving
// target), flights kept per particle while others die first, pausing and hiding.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/CurrencyParticles.h"

namespace game {
namespace {

using engine::Vector3;

class CurrencyParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::InitState(5);
    source = Rectangle("Coins button", Vector3(-100, 0, 0));
    target = Rectangle("Coins display", Vector3(200, 50, 0));
    auto* stream = engine::GameObject::Create("Coin stream");
    system = stream->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = false;
    system->rateOverTime = 0;
    system->startSpeed = 80;
    system->startLifetime = 1;
    system->simulationSpace = engine::ParticleSimulationSpace::World;
    system->maxParticles = 40;
    system->Stop(true);  // it started when it was added; the stream only emits
    particles = stream->AddComponent<CurrencyParticles>();
    particles->source = source;
    particles->target = target;
    stream->SetActive(false);
  }
  void TearDown() override { engine::Time::SetTimeScale(1); }

  // A 40 x 40 rectangle centred on its object.
  engine::RectTransform* Rectangle(const char* name, const Vector3& at) {
    auto* rect = engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({40, 40});
    rect->GetTransform()->SetPosition(at);
    return rect;
  }

  std::vector<engine::Particle> Live() const {
    std::vector<engine::Particle> out(static_cast<size_t>(system->maxParticles));
    out.resize(static_cast<size_t>(system->GetParticles(out)));
    return out;
  }

  Vector3 TargetCentre() const { return target->GetTransform()->GetPosition(); }

  engine::Engine engine;
  engine::RectTransform* source = nullptr;
  engine::RectTransform* target = nullptr;
  engine::ParticleSystem* system = nullptr;
  CurrencyParticles* particles = nullptr;
};

TEST_F(CurrencyParticlesTest, AStreamShowsOneFewerThanAskedAtLeastTwoHundredthsApart) {
  struct Case {
    int number;
    int shown;
  };
  const Case cases[] = {{10, 9}, {3, 2}, {2, 1}, {1, 1}, {0, 1}, {-4, 1}};
  for (const Case& c : cases) {
    particles->Show(c.number, false);
    ASSERT_TRUE(particles->GetGameObject()->IsActiveSelf()) << c.number;
    std::map<uint32_t, double> born;  // id -> game time first seen
    double now = 0;
    for (int frame = 0; frame < 240 && particles->GetGameObject()->IsActiveSelf(); ++frame) {
      for (const engine::Particle& p : Live()) born.try_emplace(p.id, now);
      engine.RunFrame();
      now += engine::Time::DeltaTime();
    }
    EXPECT_EQ(static_cast<int>(born.size()), c.shown) << "Show(" << c.number << ")";
    double last = -1;
    for (const auto& [id, time] : born) {
      if (last >= 0) {
        EXPECT_GE(time - last, CurrencyParticles::EMIT_DELAY) << c.number;
      }
      last = time;
    }
    EXPECT_FALSE(particles->GetGameObject()->IsActiveSelf())
        << c.number << ": not off once the last particle landed";
  }
}

TEST_F(CurrencyParticlesTest, HomingStartsAtHalfLifeAndArrivesAtFivePercentOfWhatWasLeft) {
  engine::Particle particle;
  particle.startLifetime = 2;
  particle.position = Vector3(0, 0, 0);
  particle.velocity = Vector3(5, 0, 0);
  Vector3 stored(7, 7, 7);
  float storedLifetime = 0.3f;
  const Vector3 home(100, 0, 0);

  struct Step {
    float remaining;
    Vector3 position;  // where the flight puts it this frame
    float expectedX;   // NAN: not homing, position kept
  };
  const Step steps[] = {
      {1.2f, {10, 0, 0}, NAN},            // first half: free, and a stale flight is forgotten
      {1.0f, {20, 0, 0}, NAN},            // exactly half left: still free
      {0.8f, {30, 0, 0}, 30},             // homing begins here, from here
      {0.4f, {0, 0, 0}, 30 + 70 * 0.5f},  // half of what was left is gone
      {0.0401f, {0, 0, 0}, 30 + 70 * (0.7599f / 0.8f)},  // just short of 5 %
      {0.04f, {0, 0, 0}, 100},                           // 5 % left: on the target
      {0.01f, {0, 0, 0}, 100},                           // and stays there
  };
  for (const Step& s : steps) {
    particle.remainingLifetime = s.remaining;
    particle.position = s.position;
    particle.velocity = Vector3(5, 0, 0);
    HomeCurrencyParticle(particle, stored, storedLifetime, home);
    if (std::isnan(s.expectedX)) {
      EXPECT_EQ(particle.position, s.position) << s.remaining;
      EXPECT_EQ(particle.velocity, Vector3(5, 0, 0)) << s.remaining;
      EXPECT_EQ(storedLifetime, 0) << s.remaining;
    } else {
      EXPECT_NEAR(particle.position.x, s.expectedX, 1e-3f) << s.remaining;
      EXPECT_EQ(particle.velocity, Vector3(0)) << s.remaining;
    }
  }
  // The target is read each frame: a moved one is where an arrived particle goes.
  HomeCurrencyParticle(particle, stored, storedLifetime, Vector3(0, 60, 0));
  EXPECT_EQ(particle.position, Vector3(0, 60, 0));

  // A flight that begins with no life left is home at once, not lost to a division by zero.
  engine::Particle late;
  late.startLifetime = 1;
  late.remainingLifetime = 0;
  Vector3 lateStored(0);
  float lateLifetime = 0;
  HomeCurrencyParticle(late, lateStored, lateLifetime, home);
  EXPECT_EQ(late.position, home);
}

TEST_F(CurrencyParticlesTest, EachParticleKeepsItsOwnFlightWhileOthersDieFirstAndFollowsTheTarget) {
  system->startLifetime = engine::FloatRange(0.6f, 1.4f);
  particles->Show(20, false);
  std::map<uint32_t, float> distance;  // id -> distance to the target in the last frame
  int homingSeen = 0;
  for (int frame = 0; frame < 200 && particles->GetGameObject()->IsActiveSelf(); ++frame) {
    if (frame == 50) {
      // The display slides while coins are in the air.
      target->GetTransform()->SetPosition(Vector3(150, 120, 0));
      distance.clear();
    }
    engine.RunFrame();
    for (const engine::Particle& p : Live()) {
      const float d = glm::length(p.position - TargetCentre());
      if (p.remainingLifetime >= p.startLifetime * 0.5f) continue;
      ++homingSeen;
      auto found = distance.find(p.id);
      if (found != distance.end()) {
        EXPECT_LE(d, found->second + 1e-3f) << "particle " << p.id << " jumped at frame " << frame;
      }
      distance[p.id] = d;
      // Surely past 5 % of the lifetime its homing began with.
      if (p.remainingLifetime <= 0.05f * (p.startLifetime * 0.5f - 1.0f / 30)) {
        EXPECT_NEAR(d, 0, 1e-3f) << "particle " << p.id << " not on the target";
      }
    }
  }
  EXPECT_GT(homingSeen, 100);
  EXPECT_FALSE(particles->GetGameObject()->IsActiveSelf());
}

TEST_F(CurrencyParticlesTest, NothingWithoutBothRectanglesPausedStreamsWaitAndHideEndsThem) {
  particles->target = nullptr;
  particles->Show(5, false);
  EXPECT_FALSE(particles->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(system->GetParticleCount(), 0);
  particles->target = target;

  // Paused: the first particle only, held where it is.
  engine::Time::SetTimeScale(0);
  particles->Show(5, false);
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  EXPECT_EQ(system->GetParticleCount(), 1);
  engine::Time::SetTimeScale(1);
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  EXPECT_EQ(system->GetParticleCount(), 4);

  // Hidden at once: gone; hidden gently: the ones in the air land, then it goes off.
  particles->Hide(true);
  EXPECT_EQ(system->GetParticleCount(), 0);
  EXPECT_FALSE(particles->GetGameObject()->IsActiveSelf());
  particles->Show(30, false);
  for (int i = 0; i < 6; ++i) engine.RunFrame();
  particles->Hide(false);
  const int inAir = system->GetParticleCount();
  EXPECT_GT(inAir, 1);
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  EXPECT_EQ(system->GetParticleCount(), inAir) << "a hidden stream went on emitting";
  EXPECT_TRUE(particles->GetGameObject()->IsActiveSelf());
  for (int i = 0; i < 90; ++i) engine.RunFrame();
  EXPECT_FALSE(particles->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace game
