// The effects of play: SetScale grows every system of an effect once, measured on the particles
// it then emits, and each shipped template is a short burst that removes itself, with no system
// cut off while it still has particles in the air. The pooled hit and puff: hits of one frame
// each get their own instance, a playing one is never taken again, and a finished one comes back
// replayed from the start at its template's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/effects/EffectComponents.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "src/foundation/ResourceHandler.h"
#include "src/services/sound/ParticleEffect.h"

namespace game {
namespace {

class ParticleEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EffectComponents::Register();
    ParticleEffect::Register();
    engine::Random::InitState(11);
  }

  // Live particles of a system.
  static std::vector<engine::Particle> Live(engine::ParticleSystem& system) {
    std::vector<engine::Particle> out(static_cast<size_t>(system.maxParticles));
    out.resize(static_cast<size_t>(system.GetParticles(out)));
    return out;
  }

  engine::Engine engine;
};

TEST_F(ParticleEffectTest, SetScaleGrowsTheSizeAndLifetimeOfEverySystemRelatively) {
  auto* root = engine::GameObject::Create("Effect");
  auto* effect = root->AddComponent<ParticleHit>();
  for (int i = 0; i < 2; ++i) {
    auto* child = engine::GameObject::Create("System " + std::to_string(i));
    child->GetTransform()->SetParent(root->GetTransform());
    auto* system = child->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = false;
    system->startSize = 1;
    system->startLifetime = 0.5f;
    effect->particleSystems.push_back(system);
  }
  effect->particleSystems.push_back(nullptr);  // a system gone since: skipped

  effect->SetScale(2);
  for (const auto& system : effect->particleSystems) {
    if (!system) continue;
    system->Emit(1);
    const engine::Particle particle = Live(*system).at(0);
    EXPECT_FLOAT_EQ(particle.startSize, 2);
    EXPECT_FLOAT_EQ(particle.startLifetime, 1);
  }
  // A second call scales what the first left.
  effect->SetScale(1.5f);
  for (const auto& system : effect->particleSystems) {
    if (!system) continue;
    system->Clear();
    system->Emit(1);
    EXPECT_FLOAT_EQ(Live(*system).at(0).startSize, 3);
    EXPECT_FLOAT_EQ(Live(*system).at(0).startLifetime, 1.5f);
  }
}

TEST_F(ParticleEffectTest, EachTemplateIsAShortBurstThatRemovesItselfWhenItsLastParticleIsDone) {
  struct Case {
    const char* what;
    std::function<ParticleEffect*()> load;
    float scale;  // the largest its spawners give
  };
  const Case cases[] = {
      {"hit", [] { return ResourceHandler::LoadParticleHit(); }, 2},
      {"puff", [] { return ResourceHandler::LoadParticlePuff(); }, 2},
      {"pickup", [] { return ResourceHandler::LoadParticlePickup(); }, 1.25f},
      {"explosion", [] { return ResourceHandler::LoadParticleExplosion(); }, 6},
      {"confetti", [] { return ResourceHandler::LoadParticleConfetti(); }, 1},
  };
  for (const Case& c : cases) {
    ParticleEffect* effect = c.load();
    ASSERT_NE(effect, nullptr) << c.what;
    engine::Ref<engine::GameObject> root = effect->GetGameObject();
    const auto systems = root->GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_FALSE(systems.empty()) << c.what;
    EXPECT_EQ(effect->particleSystems.size(), systems.size())
        << c.what << ": every system of the template is scaled";
    for (const auto& listed : effect->particleSystems) EXPECT_TRUE(listed) << c.what;
    effect->SetScale(c.scale);

    // The root's system removes the effect: no other may hold a particle that outlives its last.
    engine::Ref<engine::ParticleSystem> remover = root->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(remover) << c.what;
    std::vector<engine::Ref<engine::ParticleSystem>> others;
    for (auto* system : systems) {
      if (system != remover.Get()) others.emplace_back(system);
    }
    auto longest = [](engine::ParticleSystem& system) {
      float most = 0;
      for (const engine::Particle& p : Live(system)) most = std::max(most, p.remainingLifetime);
      return most;
    };
    int frames = 0;
    bool burst = false;
    bool cutOff = false;
    while (root && frames < 60 * 12) {
      engine.RunFrame();
      ++frames;
      if (!root) break;
      if (frames == 1) burst = remover->GetParticleCount() > 0;
      for (const auto& other : others) cutOff |= longest(*other) > longest(*remover);
    }
    EXPECT_TRUE(burst) << c.what << ": nothing in the first frame";
    EXPECT_FALSE(root) << c.what << ": still there after " << frames << " frames";
    EXPECT_FALSE(cutOff) << c.what;
  }
}

TEST_F(ParticleEffectTest, PooledEffectsShowEveryHitAndReplayOnlyFinishedInstancesFromTheStart) {
  struct Case {
    const char* what;
    std::function<ParticleEffect*()> take;
  };
  const Case cases[] = {
      {"hit", [] { return ResourceHandler::TakeParticleHit(); }},
      {"puff", [] { return ResourceHandler::TakeParticlePuff(); }},
  };
  // The live particles' sizes over the template's size range: [1, 3] at three times the size.
  auto sizeRange = [](ParticleEffect& effect) {
    engine::ParticleSystem& system = *effect.particleSystems.at(0);
    float least = 1e9f;
    float most = 0;
    for (const engine::Particle& p : Live(system)) {
      least = std::min(least, p.startSize / system.startSize.min);
      most = std::max(most, p.startSize / system.startSize.max);
    }
    return std::make_pair(least, most);
  };
  for (const Case& c : cases) {
    // Two hits in one frame: two instances, both bursting where they were put.
    ParticleEffect* first = c.take();
    ASSERT_NE(first, nullptr) << c.what;
    first->GetTransform()->SetPosition(engine::Vector3(5, 0, 0));
    first->SetScale(3);
    ParticleEffect* second = c.take();
    ASSERT_NE(second, nullptr) << c.what;
    second->GetTransform()->SetPosition(engine::Vector3(-5, 0, 0));
    ASSERT_NE(first, second) << c.what << ": both hits of a frame show";
    engine.RunFrame();
    ASSERT_GT(first->particleSystems.at(0)->GetParticleCount(), 0) << c.what;
    ASSERT_GT(second->particleSystems.at(0)->GetParticleCount(), 0) << c.what;
    EXPECT_GT(Live(*first->particleSystems.at(0)).at(0).position.x, 4) << c.what;
    EXPECT_LT(Live(*second->particleSystems.at(0)).at(0).position.x, -4) << c.what;
    EXPECT_GE(sizeRange(*first).first, 3.0f - 1e-4f) << c.what << ": scaled like a fresh one";

    // Mid-play, neither is handed out again: a third hit gets a new instance and the first two
    // keep their particles.
    ParticleEffect* third = c.take();
    ASSERT_NE(third, nullptr) << c.what;
    EXPECT_NE(third, first) << c.what;
    EXPECT_NE(third, second) << c.what;
    EXPECT_GT(first->particleSystems.at(0)->GetParticleCount(), 0) << c.what;

    // Finished, they stay in the scene hidden and come back, replayed at the template's size.
    engine::Ref<ParticleEffect> kept = first;
    int frames = 0;
    while (kept->GetGameObject()->IsActiveSelf() && frames < 60 * 5) {
      engine.RunFrame();
      ++frames;
    }
    ASSERT_TRUE(kept) << c.what << ": a pooled effect is hidden, not removed";
    ASSERT_FALSE(kept->GetGameObject()->IsActiveSelf()) << c.what << ": never finished";
    std::vector<engine::Ref<ParticleEffect>> reused;
    for (int i = 0; i < 3; ++i) reused.emplace_back(c.take());
    EXPECT_TRUE(std::find(reused.begin(), reused.end(), kept) != reused.end())
        << c.what << ": a finished instance is taken again";
    ParticleEffect& again = *kept;
    EXPECT_TRUE(again.GetGameObject()->IsActiveSelf()) << c.what;
    EXPECT_EQ(again.particleSystems.at(0)->GetParticleCount(), 0)
        << c.what << ": the last play's particles are gone";
    engine.RunFrame();
    ASSERT_GT(again.particleSystems.at(0)->GetParticleCount(), 0)
        << c.what << ": the replay bursts on its first frame";
    EXPECT_LE(sizeRange(again).second, 1.0f + 1e-4f)
        << c.what << ": the last play's scale is undone";

    // An instance gone with its scene drops out of the pool.
    for (int i = 0; i < 60 * 5; ++i) engine.RunFrame();
    for (const auto& effect : reused) engine::DestroyImmediate(effect->GetGameObject());
    ParticleEffect* fresh = c.take();
    ASSERT_NE(fresh, nullptr) << c.what;
    EXPECT_TRUE(fresh->GetGameObject()->IsActiveSelf()) << c.what;
  }
}

}  // namespace
}  // namespace game
