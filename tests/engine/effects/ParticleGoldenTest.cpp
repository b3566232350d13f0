// A seeded particle scene compared with a committed picture; see GoldenImage.h for regenerating.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Material.h"
#include "tests/support/gl/GoldenImage.h"
#include "tests/support/gl/TestWindow.h"

namespace engine::testing {
namespace {

// The committed picture has this size, so a change here needs a new picture.
constexpr int IMAGE_SIZE = 256;
constexpr float STEP = 1.0f / 30.0f;
// 45 steps of 1/30 s simulate 1.5 s, whatever the speed of the machine. Another step length or
// count gives other particles and so another picture.
constexpr int STEPS = 45;

class ParticleGolden : public ::testing::Test {
 protected:
  // The context has to be there before the render system is made. If it is missing, the ASSERT
  // ends SetUp and the test body does not run.
  void SetUp() override {
    ASSERT_NE(TestWindow(128, 128), nullptr) << "no GL 3.3 context (offscreen video driver)";
    engine = std::make_unique<Engine>();
    RenderSettings::Reset();
    render = &engine->GetOrAddSystem<RenderSystem>();
  }
  void TearDown() override {
    engine.reset();
    RenderSettings::Reset();
  }

  // White with a soft round edge, so blending and overlap show rather than hard squares.
  static std::shared_ptr<Texture2D> SoftDot() {
    constexpr int N = 32;
    auto texture = std::make_shared<Texture2D>(N, N);
    for (int y = 0; y < N; ++y) {
      for (int x = 0; x < N; ++x) {
        // Takes the centre of the pixel and maps it to -1..1 across the texture: x = 0 gives -0.97
        // and x = 15 gives -0.03, so the dot is symmetric about the middle.
        const float dx = (static_cast<float>(x) + 0.5f) / N * 2 - 1;
        const float dy = (static_cast<float>(y) + 0.5f) / N * 2 - 1;
        // Opacity falls evenly from the centre to nothing at radius 1. In the corners the distance
        // is about 1.37 and the difference negative. Without the clamp the cast to uint8_t below
        // would be undefined.
        const float fade = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        texture->SetPixel(x, y, Color32(255, 255, 255, static_cast<uint8_t>(fade * 255)));
      }
    }
    texture->Apply();
    return texture;
  }

  ParticleSystem* AddSystem(const char* name, const Vector3& position, const Vector3& euler,
                            const char* shader) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    go->GetTransform()->SetEulerAngles(euler);
    auto* ps = go->AddComponent<ParticleSystem>();
    // A new system on an active object starts by itself. It is stopped and emptied here, so
    // nothing is emitted until the caller has set it up, seeded the generator and called Play.
    ps->Stop(true);
    auto material = std::make_shared<Material>(shader);
    material->SetTexture("_MainTex", dot);
    ps->SetSharedMaterial(material);
    return ps;
  }

  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;
  // Built with the fixture itself, before SetUp asks for the context and makes the engine. Both
  // materials share this one texture.
  std::shared_ptr<Texture2D> dot = SoftDot();
};

TEST_F(ParticleGolden, BlendedFlameAndAdditiveSparks) {
  // A rising flame that grows and fades to smoke, drawn over the background.
  ParticleSystem* flame =
      AddSystem("Flame", Vector3(-1.6f, -2.2f, 0), Vector3(-90, 0, 0), "Particles/Alpha Blended");
  // The system emits along the object's +z, which the turn of -90 degrees about x points straight
  // up.
  flame->shape = ParticleShape::Cone;
  flame->shapeRadius = 0.4f;
  flame->shapeAngle = 15;
  flame->startLifetime = FloatRange(1.2f, 2.0f);
  flame->startSpeed = FloatRange(1.5f, 2.5f);
  flame->startSize = FloatRange(0.6f, 1.0f);
  flame->rateOverTime = 20;
  // Twelve particles at time 0, on top of the steady 20 a second.
  flame->bursts = {{0, 12}};
  // A factor on the start size over the particle's life: one of start size 1 is born 0.5 wide and
  // dies 1.8 wide.
  flame->sizeOverLifetime = AnimationCurve::Linear(0, 0.5f, 1, 1.8f);
  flame->colorOverLifetime = Gradient({{0, Color(1, 0.85f, 0.3f, 1)},
                                       {0.5f, Color(0.9f, 0.3f, 0.1f, 0.8f)},
                                       {1, Color(0.35f, 0.35f, 0.35f, 0)}});

  // Sparks thrown out all round, adding light where they cross.
  ParticleSystem* sparks =
      AddSystem("Sparks", Vector3(1.1f, 0.6f, 0), Vector3(0), "Particles/Additive");
  sparks->shape = ParticleShape::Sphere;
  sparks->shapeRadius = 0.2f;
  sparks->startLifetime = FloatRange(0.8f, 1.6f);
  sparks->startSpeed = FloatRange(1.5f, 2.5f);
  sparks->startSize = FloatRange(0.5f, 0.8f);
  sparks->gravityModifier = 0.2f;
  sparks->rateOverTime = 10;
  sparks->bursts = {{0, 30}, {0.8f, 20}};
  sparks->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0.3f);
  sparks->colorOverLifetime =
      Gradient({{0, Color(0.8f, 1, 1, 1)}, {0.6f, Color(0.2f, 0.5f, 1, 0.8f)}, {1, Color::CLEAR}});

  // Seeded after the set-up and right before playing. Both systems draw from this one generator,
  // so the order of the Play and Simulate calls below is part of the picture: swapping flame and
  // sparks would give each of them other numbers.
  Random::InitState(1234);
  flame->Play();
  sparks->Play();
  // Stepped by hand with no frame run, so real frame times add nothing to the 1.5 s.
  for (int i = 0; i < STEPS; ++i) {
    flame->Simulate(STEP);
    sparks->Simulate(STEP);
  }

  GameObject* eye = GameObject::Create("Camera");
  eye->GetTransform()->SetPosition(Vector3(0, 0, -7));
  auto* camera = eye->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  // Not quite black, so the blended smoke can darken or tint the background as well as the
  // additive sparks brighten it.
  camera->backgroundColor = Color(0.05f, 0.05f, 0.1f, 1);
  camera->targetTexture = std::make_shared<RenderTexture>(IMAGE_SIZE, IMAGE_SIZE);
  render->Render(*camera);
  const std::shared_ptr<Texture2D> image = camera->targetTexture->ReadPixels();
  ASSERT_NE(image, nullptr);
  // The folder and the name together identify the committed picture, so renaming either here means
  // moving the file too.
  GoldenImage::ExpectMatches(*image, "tests/engine/effects/golden", "particles_blended_additive");
}

}  // namespace
}  // namespace engine::testing
