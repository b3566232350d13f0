// Every effect renderer joins the render system's renderers while enabled, also those with an
// OnEnable of their own, which keeps doing its work.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/DebugLines.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Looks the renderer up by address in the render system's current list, so it tells whether it is
// listed at this moment, not whether it ever was.
bool Listed(Engine& engine, const Renderer* renderer) {
  const auto& renderers = engine.GetOrAddSystem<RenderSystem>().Renderers();
  return std::find(renderers.begin(), renderers.end(), renderer) != renderers.end();
}

TEST(EffectRenderLists, EffectRenderersJoinWhileEnabled) {
  struct Case {
    const char* name;
    // Adds the effect under test and returns it as its base Renderer, so one loop can handle the
    // different types.
    std::function<Renderer*(GameObject*)> add;
  };
  const Case cases[] = {
      {"particles", [](GameObject* go) { return go->AddComponent<ParticleSystem>(); }},
      {"trail", [](GameObject* go) { return go->AddComponent<TrailRenderer>(); }},
      {"line", [](GameObject* go) { return go->AddComponent<LineRenderer>(); }},
      {"sprite", [](GameObject* go) { return go->AddComponent<SpriteRenderer>(); }},
      {"debug lines", [](GameObject* go) { return go->AddComponent<DebugLines>(); }},
  };
  for (const Case& c : cases) {
    // Each case gets its own engine, so the renderers of one never stand in the list of another.
    Engine engine;
    GameObject* go = GameObject::Create(c.name);
    Renderer* renderer = c.add(go);
    EXPECT_TRUE(Listed(engine, renderer)) << c.name;
    // Off and on again, because a renderer that joined only when added would pass the first check
    // and fail the last.
    renderer->SetEnabled(false);
    EXPECT_FALSE(Listed(engine, renderer)) << c.name;
    renderer->SetEnabled(true);
    EXPECT_TRUE(Listed(engine, renderer)) << c.name;
  }
}

TEST(EffectRenderLists, OwnEnableWorkStillRuns) {
  Engine engine;
  GameObject* go = GameObject::Create("fx");
  auto* particles = go->AddComponent<ParticleSystem>();
  EXPECT_TRUE(particles->IsPlaying());  // plays on awake
  // Stopped here so that playing again at the end can only come from the object being activated.
  particles->Stop(true);
  auto* trail = go->AddComponent<TrailRenderer>();
  for (int i = 0; i < 3; ++i) {
    // The object has to move for the trail to gain points, which the later check for an emptied
    // trail depends on.
    go->GetTransform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
    engine.RunFrame();
  }
  EXPECT_GT(trail->GetPositionCount(), 0);
  // Switching the object off and on reaches both components at once, so each one's own enable work
  // and its joining of the list are tested together.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_EQ(trail->GetPositionCount(), 0);  // cleared on enable
  EXPECT_TRUE(Listed(engine, particles));
  EXPECT_TRUE(Listed(engine, trail));
}

}  // namespace
}  // namespace engine
