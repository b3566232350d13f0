// The effects of play: SetScale grows every system of an effect once, measured on the particles
// it then emits, and each shipped template is a short burst that removes itself, with no system
// cut off while it still has particles in the air.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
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

}  // namespace
}  // namespace game
