/*
 * Tests the particle system from emission to drawn quads, along with loading effects from
 * templates and evaluating gradients. The fixture keeps one system stopped, emptied and seeded,
 * and each test switches on what it needs. Most tests move time by hand with Simulate, so counts
 * and positions can be worked out exactly. Those about unscaled time, deferred destruction and
 * templates run whole engine frames instead. Results are read back through GetParticles, usually
 * by way of Live(), or from the draw items built for a camera.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/animation/SpringBone.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectComponents.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/PngImage.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture2D.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class Particles : public ::testing::Test {
 protected:
  // Declared first, so it is there when the next two members create the object and its system.
  Engine engine;
  GameObject* go = GameObject::Create("fx");
  ParticleSystem* ps = go->AddComponent<ParticleSystem>();

  void SetUp() override {
    Random::InitState(7);
    // The system began to play when it was added to an active object. Stopping it and zeroing the
    // rate leaves bursts and Emit as the sources of particles, and zero speed keeps these where
    // they are born.
    ps->Stop(true);
    ps->rateOverTime = 0;
    ps->startSpeed = 0;
  }

  std::vector<Particle> Live() const {
    // GetParticles fills the buffer it is given and returns how many it wrote. Room for
    // maxParticles means none is left out, and the second resize cuts off the unused tail.
    std::vector<Particle> out(static_cast<size_t>(ps->maxParticles));
    out.resize(static_cast<size_t>(ps->GetParticles(out)));
    return out;
  }
};

TEST_F(Particles, RateOverTimeAndBursts) {
  ps->rateOverTime = 10;
  ps->duration = 1;
  ps->looping = true;
  // The second burst gives 3 particles, twice, 0.25 s apart: at 0.5 and 0.75 in each cycle. The
  // counts below add up births alone, so they also need a default lifetime longer than the 3.25 s
  // simulated.
  ps->bursts = {{0, 5}, {0.5f, 3, 2, 0.25f}};
  ps->Play();
  EXPECT_TRUE(ps->IsPlaying());
  ps->Simulate(0.25f);  // burst at 0, 2.5 from the rate
  EXPECT_EQ(ps->GetParticleCount(), 5 + 2);
  // The half particle left from the last step is carried over: 2.5 + 2.5 makes 5 from the rate,
  // not 4. A burst that falls exactly on the end of a step belongs to that step.
  ps->Simulate(0.25f);  // first repeat of the second burst at 0.5
  EXPECT_EQ(ps->GetParticleCount(), 5 + 5 + 3);
  // The step ends exactly on the cycle's end. The next cycle's burst at 0 is not fired yet but
  // waits for the following step.
  ps->Simulate(0.5f);  // its second repeat at 0.75; the cycle ends
  EXPECT_EQ(ps->GetParticleCount(), 5 + 10 + 6);
  ps->Simulate(0.25f);  // looping: the next cycle bursts again
  EXPECT_EQ(ps->GetParticleCount(), 5 + 12 + 6 + 5);
  // Runs from 1.25 to 3.25 s. The rate adds 20. The bursts add 6 in the rest of the second cycle,
  // 11 in the third and 5 at the start of the fourth, which is 22 or 2 * 11.
  ps->Simulate(2);  // a long step still fires each cycle's bursts
  EXPECT_EQ(ps->GetParticleCount(), 28 + 20 + 2 * 11);
}

TEST_F(Particles, OneShotEndsWhenItsLastParticleDies) {
  ps->looping = false;
  ps->duration = 1;
  ps->startLifetime = 1.5f;
  ps->bursts = {{0, 4}};
  ps->Play();
  ps->Simulate(0.5f);
  EXPECT_EQ(ps->GetParticleCount(), 4);
  // At 1.25 s the duration of 1 s is over, so emission has ended, but four particles are alive and
  // the system counts as playing until they die.
  ps->Simulate(0.75f);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_FALSE(ps->IsEmitting());
  ps->Play();          // still playing: no new cycle
  ps->Simulate(0.8f);  // born at the end of the first step, so 1.55 s old now
  EXPECT_EQ(ps->GetParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  // After the end Play does start a new cycle, and the burst at 0 fires again.
  ps->Play();
  ps->Simulate(0.1f);
  EXPECT_EQ(ps->GetParticleCount(), 4);
}

TEST_F(Particles, TheStopActionRunsWhenAOneShotHasFinishedButNotAfterStop) {
  // Gives the action, whether Stop is called midway, and the state expected afterwards: whether
  // the object still exists and, if it does, whether it is active.
  struct Case {
    ParticleStopAction action;
    bool stopFirst;
    bool alive;
    bool active;
  };
  const Case cases[] = {
      {ParticleStopAction::None, false, true, true},
      {ParticleStopAction::Disable, false, true, false},
      {ParticleStopAction::Destroy, false, false, false},
      {ParticleStopAction::Destroy, true, true, true},
  };
  for (const Case& c : cases) {
    // A Ref turns null when its object is destroyed, so it can be tested afterwards, where a plain
    // pointer would dangle.
    Ref<GameObject> effect = GameObject::Create("burst");
    auto* system = effect->AddComponent<ParticleSystem>();
    system->looping = false;
    system->duration = 0.1f;
    system->rateOverTime = 0;
    system->startLifetime = 0.2f;
    system->bursts = {{0, 3}};
    system->stopAction = c.action;
    // No Play is needed, as the system started when it was added. The burst is born at the end of
    // this step.
    system->Simulate(0.05f);
    // Leaves the three particles alive but gives up the stop action: the last case expects the
    // object to survive although its action is Destroy.
    if (c.stopFirst) system->Stop();
    // At 0.15 s emission is over, but the particles are 0.1 s old out of 0.2, so no action may
    // have run yet.
    system->Simulate(0.1f);
    EXPECT_TRUE(effect->IsActiveSelf()) << static_cast<int>(c.action) << " ran with particles left";
    // Takes the particles to 0.3 s, past their lifetime, which finishes the effect. The frame that
    // follows lets a requested destruction take place.
    system->Simulate(0.2f);
    engine.RunFrame();
    const std::string what =
        std::to_string(static_cast<int>(c.action)) + (c.stopFirst ? " stopped" : "");
    EXPECT_EQ(static_cast<bool>(effect.Get()), c.alive) << what;
    if (effect) {
      EXPECT_EQ(effect->IsActiveSelf(), c.active) << what;
    }
    // Clears away survivors, so that no effect of one case is still running in the next.
    if (effect) Destroy(effect.Get());
    engine.RunFrame();
  }
}

TEST_F(Particles, StopLetsParticlesFinishClearRemovesThem) {
  ps->rateOverTime = 20;
  ps->Play();
  ps->Simulate(0.5f);
  EXPECT_EQ(ps->GetParticleCount(), 10);
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  // At 20 a second this would add ten more if Stop had not ended emission. The ten already there
  // live on.
  ps->Simulate(0.5f);
  EXPECT_EQ(ps->GetParticleCount(), 10);
  ps->Clear();
  EXPECT_EQ(ps->GetParticleCount(), 0);
  ps->Play();
  ps->Simulate(0.5f);
  // With true, Stop removes the live particles as well, in one call.
  ps->Stop(true);
  EXPECT_EQ(ps->GetParticleCount(), 0);
}

TEST_F(Particles, EmitWorksStoppedAndRespectsTheCap) {
  ps->maxParticles = 3;
  ps->Emit(1);
  EXPECT_EQ(ps->GetParticleCount(), 1);
  EXPECT_FALSE(ps->IsPlaying());
  // 1 + 5 would be 6: the cap of 3 lets two in and the other three are dropped without an error.
  ps->Emit(5);
  EXPECT_EQ(ps->GetParticleCount(), 3);
}

TEST_F(Particles, StartMultipliersScaleNewParticles) {
  ps->startLifetime = FloatRange(2);
  ps->startSize = FloatRange(0.5f);
  ps->Emit(1);
  // The multipliers are applied at birth, so the first particle keeps 2 and 0.5 while the second
  // gets 2 * 3 = 6 and 0.5 * 2 = 1.
  ps->startLifetimeMultiplier *= 3;
  ps->startSizeMultiplier *= 2;
  ps->Emit(1);
  const std::vector<Particle> live = Live();
  ASSERT_EQ(live.size(), 2u);
  EXPECT_FLOAT_EQ(live[0].startLifetime, 2);
  EXPECT_FLOAT_EQ(live[1].startLifetime, 6);
  EXPECT_FLOAT_EQ(live[1].remainingLifetime, 6);
  EXPECT_FLOAT_EQ(live[0].startSize, 0.5f);
  EXPECT_FLOAT_EQ(live[1].startSize, 1);
}

TEST_F(Particles, LiveParticlesCanBeReadAndRewritten) {
  ps->startLifetime = 2;
  ps->Emit(3);
  std::vector<Particle> live = Live();
  const std::set<uint32_t> born = {live[0].id, live[1].id, live[2].id};
  EXPECT_EQ(born.size(), 3u);
  const uint32_t survivor = live[0].id;
  // The edited copy changes nothing until SetParticles hands it back, and then it replaces the
  // live set.
  live[0].position = Vector3(1, 2, 3);
  live[0].velocity = Vector3(0, 1, 0);
  live[1].remainingLifetime = 0;  // dies on write
  live[2].remainingLifetime = 0.25f;
  ps->SetParticles(live);
  // The third particle had 0.25 s left and dies during this step. The first rises by 1 * 0.5, from
  // y = 2 to 2.5, and has 2 - 0.5 = 1.5 s left.
  ps->Simulate(0.5f);
  live = Live();
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0].position, Vector3(1, 2.5f, 3));
  EXPECT_FLOAT_EQ(live[0].remainingLifetime, 1.5f);
  EXPECT_FLOAT_EQ(live[0].startLifetime, 2);
  EXPECT_EQ(live[0].id, survivor);
  // The new particle comes after the survivor, at index 1. Its id must differ from all three
  // earlier ones, even though two of those are dead.
  ps->Emit(1);
  EXPECT_FALSE(born.contains(Live()[1].id)) << "a new particle took an earlier one's id";

  // Two particles are alive, but the result is the number written, and an empty buffer takes none.
  std::vector<Particle> small(0);
  EXPECT_EQ(ps->GetParticles(small), 0);
}

TEST_F(Particles, SimulationSpaceDecidesWhetherParticlesFollowTheObject) {
  for (ParticleSimulationSpace space :
       {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
    // The pass before left a particle behind and the object moved, so both are reset before the
    // next space is tried.
    ps->Clear();
    ps->simulationSpace = space;
    ps->shapeRadius = 0;
    ps->shapeAngle = 0;
    ps->startSpeed = 1;
    ps->startLifetime = 10;
    go->GetTransform()->SetPosition(Vector3(0));
    go->GetTransform()->SetRotation(Quat::Euler(0, 90, 0));  // +z becomes +x
    // With no radius and no angle the particle starts at the object's origin and flies along its
    // +z, which is the world's +x here.
    ps->Emit(1);
    ps->Simulate(1);
    // Moved after the flight: a particle in world space has to stay behind, one in local space has
    // to come along.
    go->GetTransform()->SetPosition(Vector3(0, 0, 5));
    const Vector3 centre = ps->GetBounds().center;
    if (space == ParticleSimulationSpace::World) {
      EXPECT_NEAR(glm::length(Live()[0].position - Vector3(1, 0, 0)), 0, 1e-5f);
      EXPECT_NEAR(glm::length(centre - Vector3(1, 0, 0)), 0, 1e-5f);
    } else {
      // The stored position is in the object's own space, one unit along +z. The bounds are in the
      // world: the turn makes that (1, 0, 0) and the move (1, 0, 5).
      EXPECT_NEAR(glm::length(Live()[0].position - Vector3(0, 0, 1)), 0, 1e-5f);
      EXPECT_NEAR(glm::length(centre - Vector3(1, 0, 5)), 0, 1e-5f);
    }
  }
}

TEST_F(Particles, GravityPullsDownInTheWorld) {
  ps->gravityModifier = 1;
  ps->shapeRadius = 0;
  ps->startLifetime = 10;
  // The object lies on its side, so gravity applied along its own y axis would not come out as
  // down in the world.
  go->GetTransform()->SetRotation(Quat::Euler(90, 0, 0));
  ps->Emit(1);
  ps->Simulate(1);
  // One step of 1 s from rest gives 9.81 and not half of it, because the velocity is updated first
  // and the particle then moves at the new velocity for the whole step. The position is local,
  // hence TransformPoint.
  EXPECT_NEAR(go->GetTransform()->TransformPoint(Live()[0].position).y, -9.81f, 1e-4f);
}

TEST_F(Particles, SeededRandomReplaysTheSameParticles) {
  const auto run = [&](int seed) {
    Random::InitState(seed);
    ps->Clear();
    ps->shape = ParticleShape::Sphere;
    ps->startSpeed = FloatRange(1, 3);
    ps->startSize = FloatRange(0.1f, 0.2f);
    ps->Emit(20);
    std::vector<Vector3> positions;
    // Folds position, velocity and size into one vector, so a change in any of the three random
    // values shows in the comparison.
    for (const Particle& p : Live()) positions.push_back(p.position + p.velocity * p.startSize);
    return positions;
  };
  const std::vector<Vector3> first = run(11);
  EXPECT_EQ(run(11), first);
  EXPECT_NE(run(12), first);
  // Bound for a sphere of radius 1: speed is at most 3 and size at most 0.2, so the sum reaches at
  // most 1.6, plus some rounding.
  for (const Vector3& p : first) EXPECT_LE(glm::length(p), 1 + 3 * 0.2f + 1e-4f);
}

TEST_F(Particles, UnscaledTimeKeepsThemGoingWhilePaused) {
  ps->rateOverTime = 60;
  ps->Play();
  // Frames still run, but each passes zero scaled time, so the rate emits nothing.
  Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  EXPECT_EQ(ps->GetParticleCount(), 0);
  ps->useUnscaledTime = true;
  // Ten frames of 1/60 s at 60 a second give ten particles, with one either way for rounding.
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  EXPECT_NEAR(ps->GetParticleCount(), 10, 1);
}

TEST_F(Particles, PlayOnAwakeStartsWhenActivated) {
  GameObject* other = GameObject::Create("other");
  // On an inactive object the new system does not wake, so it must not be playing before the
  // object is activated.
  other->SetActive(false);
  auto* fresh = other->AddComponent<ParticleSystem>();
  EXPECT_FALSE(fresh->IsPlaying());
  other->SetActive(true);
  EXPECT_TRUE(fresh->IsPlaying());
  fresh->playOnAwake = false;
  // Stopped first, as otherwise it could still be playing from the first activation and the last
  // check would say nothing about the second.
  fresh->Stop();
  other->SetActive(false);
  other->SetActive(true);
  EXPECT_FALSE(fresh->IsPlaying());
}

TEST_F(Particles, DrawsCameraFacingQuadsWithColourAndSizeOverLife) {
  GameObject* eye = GameObject::Create("camera");
  Camera* camera = eye->AddComponent<Camera>();
  eye->GetTransform()->SetPositionAndRotation(Vector3(3, 4, -6), Quat::Euler(20, -30, 10));
  ps->simulationSpace = ParticleSimulationSpace::World;
  ps->shapeRadius = 0;
  ps->shapeAngle = 0;
  ps->startSize = 2;
  ps->startLifetime = 2;
  ps->startColor = Color(1, 0.5f, 1, 1);
  ps->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
  ps->colorOverLifetime = Gradient::Blend(Color::WHITE, Color(0, 0, 1, 0));
  go->GetTransform()->SetPosition(Vector3(1, 1, 1));
  ps->Emit(2);
  ps->Simulate(0.5f);  // a quarter of the way through life

  std::vector<DrawItem> items;
  ps->CollectDrawItems(*camera, items);
  ASSERT_EQ(items.size(), 1u);
  const Mesh& mesh = *items[0].mesh;
  EXPECT_EQ(items[0].material->ShaderName(), "Particles/Alpha Blended");
  EXPECT_FALSE(items[0].castShadows);
  // Two particles of four vertices each, and two triangles or six indices per quad.
  ASSERT_EQ(mesh.GetVertexCount(), 8);
  const std::vector<uint32_t> t = mesh.GetTriangles(0);
  ASSERT_EQ(t.size(), 12u);
  const auto& v = mesh.GetVertices();
  for (size_t i = 0; i < t.size(); i += 3) {
    const Vector3 face = glm::normalize(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]));
    // The quads are parallel to the image plane: they are set against the camera's direction, not
    // its position, so the normals match wherever the particle is.
    EXPECT_NEAR(glm::dot(face, -eye->GetTransform()->Forward()), 1, 1e-4f);
  }
  // A quarter through life the size is 2 * 0.75 = 1.5. Vertices 0 and 2 are opposite corners, so
  // their distance is the diagonal, about 2.12, and their midpoint is the particle.
  EXPECT_NEAR(glm::distance(v[0], v[2]), 1.5f * std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(glm::length((v[0] + v[2]) * 0.5f - Vector3(1, 1, 1)), 0, 1e-4f);
  // The gradient at 0.25 is (0.75, 0.75, 1, 0.75). Multiplied by the start colour (1, 0.5, 1, 1)
  // it halves the green to 0.375.
  const Color c = mesh.GetColors()[0];
  EXPECT_NEAR(c.r, 0.75f, 1e-5f);
  EXPECT_NEAR(c.g, 0.375f, 1e-5f);
  EXPECT_NEAR(c.b, 1, 1e-5f);
  EXPECT_NEAR(c.a, 0.75f, 1e-5f);

  ps->Clear();
  items.clear();
  ps->CollectDrawItems(*camera, items);
  EXPECT_TRUE(items.empty());
}

// Blended quads draw without depth writes, so a near quad drawn first would be painted over by a
// far one behind it: whatever the emission order, the farthest comes first.
TEST_F(Particles, DrawsTheFarthestQuadFirst) {
  GameObject* eye = GameObject::Create("camera");
  Camera* camera = eye->AddComponent<Camera>();
  eye->GetTransform()->SetPosition(Vector3(0, 0, -10));
  ps->simulationSpace = ParticleSimulationSpace::World;
  Particle near;
  near.position = Vector3(0, 0, -5);
  near.startSize = 1;
  near.startLifetime = near.remainingLifetime = 1;
  Particle far = near;
  far.position = Vector3(0, 0, 5);
  Particle middle = near;
  middle.position = Vector3(0, 0, 0);
  // Their distances from the camera are 5, 15 and 10, so neither keeping this order nor reversing
  // it would pass.
  const Particle emitted[] = {near, far, middle};
  ps->SetParticles(emitted);

  std::vector<DrawItem> items;
  ps->CollectDrawItems(*camera, items);
  ASSERT_EQ(items.size(), 1u);
  const auto& v = items[0].mesh->GetVertices();
  ASSERT_EQ(v.size(), 12u);
  // Every fourth vertex begins a new quad. The camera is not turned, so all corners of a quad have
  // the z of its particle.
  EXPECT_FLOAT_EQ(v[0].z, 5);
  EXPECT_FLOAT_EQ(v[4].z, 0);
  EXPECT_FLOAT_EQ(v[8].z, -5);
  // The particles themselves keep their order.
  Particle out[3];
  ASSERT_EQ(ps->GetParticles(out), 3);
  EXPECT_FLOAT_EQ(out[0].position.z, -5);
}

TEST_F(Particles, TemplatesSetUpEffects) {
  testing::TempFolder folder;
  // The resource root is global, so it is kept here and put back for the tests that follow.
  const auto previous = Resources::Root();
  Resources::SetRoot(folder.Path());
  // The templates name component types as strings, so these types have to be registered before
  // loading.
  EffectComponents::Register();
  ASSERT_TRUE(PngImage::Write(Texture2D(4, 4), folder.Path() / "Fx/Soft.png"));
  folder.Write(
      "Fx/Soft.material.json",
      R"({"shader": "Particles/Alpha Blended", "textures": {"_MainTex": {"resource": "Fx/Soft"}}})");
  folder.Write("Fx/Puff.object.json", R"({"format": 1, "root": {"name": "Puff", "components": [
      {"type": "ParticleSystem", "materials": [{"resource": "Fx/Soft"}], "looping": false, "duration": 0.5, "simulationSpace": 1,
       "startSize": {"min": 0.2, "max": 0.4}, "bursts": [{"time": 0, "count": 12}],
       "sizeOverLifetime": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
       "colorOverLifetime": {"keys": [{"time": 0, "color": {"r": 1, "g": 1, "b": 1, "a": 1}}]}},
      {"type": "LineRenderer", "useWorldSpace": false, "positions": [{"x": 0, "y": 0, "z": 0},
       {"x": 0, "y": 0, "z": 4}], "startWidth": 0.3},
      {"type": "TrailRenderer", "time": 2}, {"type": "SpriteRenderer", "flipX": true},
      {"type": "SpringBone", "stiffness": 50}]}})");
  GameObject* puff = Instantiate(Resources::LoadTemplate("Fx/Puff"));
  // Put back before the first ASSERT: a failure there returns at once and would leave the root on
  // the temporary folder.
  Resources::SetRoot(previous);
  ASSERT_NE(puff, nullptr);
  auto* system = puff->GetComponent<ParticleSystem>();
  ASSERT_NE(system, nullptr);
  EXPECT_FALSE(system->looping);
  EXPECT_EQ(system->simulationSpace, ParticleSimulationSpace::World);
  EXPECT_FLOAT_EQ(system->startSize.max, 0.4f);
  EXPECT_EQ(system->sizeOverLifetime.GetKeys().size(), 2u);
  EXPECT_TRUE(system->IsPlaying());
  // The copy is already playing from Instantiate, so a single frame is enough to fire the burst at
  // time 0.
  engine.RunFrame();
  EXPECT_EQ(system->GetParticleCount(), 12);
  EXPECT_EQ(puff->GetComponent<LineRenderer>()->GetPosition(1), Vector3(0, 0, 4));
  EXPECT_FALSE(puff->GetComponent<LineRenderer>()->useWorldSpace);
  EXPECT_EQ(puff->GetComponent<TrailRenderer>()->time, 2);
  EXPECT_TRUE(puff->GetComponent<SpriteRenderer>()->flipX);
  EXPECT_EQ(puff->GetComponent<SpringBone>()->stiffness, 50);
}

// An untextured particle draws as a solid square of its colour: the template is refused, and the
// error names the object and the material so the content can be mended.
TEST_F(Particles, TemplatesRefuseParticlesWithoutATexture) {
  testing::TempFolder folder;
  const auto previous = Resources::Root();
  Resources::SetRoot(folder.Path());
  // Loaded resources are cached, so anything read by an earlier test is dropped before the new
  // root is used.
  Resources::ClearCache();
  EffectComponents::Register();
  folder.Write("Fx/Flat.material.json", R"({"shader": "Particles/Additive"})");
  struct Case {
    const char* name;
    const char* system;
    const char* expected;
  };
  // With no material given the system falls back to 'Default-Effect', which has no texture either,
  // so both cases end in the same refusal but name different materials.
  const Case cases[] = {
      {"no material given", R"({"type": "ParticleSystem"})", "'Default-Effect'"},
      {"material without a texture",
       R"({"type": "ParticleSystem", "materials": [{"resource": "Fx/Flat"}]})", "'Flat'"},
  };
  for (const Case& c : cases) {
    folder.Write(
        "Fx/Bad.object.json",
        std::string(
            R"({"format": 1, "root": {"name": "Bad", "children": [{"name": "Spark", "components": [)") +
            c.system + "]}]}}");
    // Both cases write to the same path. Without this the second could get the cached result of
    // the first.
    Resources::ClearCache();
    LogCapture log;
    EXPECT_EQ(Resources::LoadTemplate("Fx/Bad"), nullptr) << c.name;
    // All error messages are joined, so the checks do not depend on how many entries the details
    // are spread over.
    std::string error;
    for (const LogEntry& entry : log.Entries()) {
      if (entry.level == LogLevel::Error) error += entry.message;
    }
    EXPECT_NE(error.find("Bad/Spark"), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find("_MainTex"), std::string::npos) << c.name << ": " << error;
  }
  // Reached after failures too, since the loop uses EXPECT and has no early return.
  Resources::SetRoot(previous);
  Resources::ClearCache();
}

TEST(Gradients, BlendBetweenKeysAndHoldBeyond) {
  // The keys are out of order on purpose of the check: they have to be sorted by time before
  // blending.
  const Gradient g({{0.5f, Color::BLUE}, {0, Color::RED}, {1, Color(0, 0, 1, 0)}});
  struct Case {
    float t;
    Color expected;
  };
  // Before the first key and after the last, the end colours hold. At 0.25, half-way from red to
  // blue, each has 0.5. At 0.75 the blue stays and its alpha is half-way from 1 to 0.
  const Case cases[] = {{-1, Color::RED},
                        {0.25f, Color(0.5f, 0, 0.5f, 1)},
                        {0.75f, Color(0, 0, 1, 0.5f)},
                        {2, Color(0, 0, 1, 0)}};
  for (const Case& c : cases) EXPECT_EQ(g.Evaluate(c.t), c.expected) << c.t;
  // Without keys the result is white, which leaves a colour unchanged when multiplied.
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::WHITE);
}

}  // namespace
}  // namespace engine
