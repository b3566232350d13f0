// Front faces of the generated meshes agree with the pipeline's culling: a quad shows from the
// side it faces and vanishes from behind; a toy cube shows its facets in different shades.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/primitives/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/gl/TestWindow.h"

namespace engine {
namespace {

// Side of the square target in pixels, so SIZE / 2 is the pixel that looks at the origin once View
// has aimed the camera there.
constexpr int SIZE = 64;

class PrimitivesRender : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(testing::TestWindow(SIZE, SIZE), nullptr)
        << "no GL 3.3 context (offscreen video driver)";
    engine = std::make_unique<Engine>();
    RenderSettings::Reset();
    render = &engine->GetOrAddSystem<RenderSystem>();
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles(Vector3(50, 30, 0));
    sun->AddComponent<Light>()->shadowStrength = 0;
    camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::BLACK;
    camera->targetTexture = std::make_shared<RenderTexture>(SIZE, SIZE);
  }
  void TearDown() override {
    engine.reset();
    RenderSettings::Reset();
  }

  // Moves the fixture's one camera, renders at once and reads its texture back. The position is
  // set before LookAt because the direction to the origin depends on it.
  std::shared_ptr<Texture2D> View(const Vector3& from) {
    camera->GetTransform()->SetPosition(from);
    camera->GetTransform()->LookAt(Vector3(0));
    render->Render(*camera);
    return camera->targetTexture->ReadPixels();
  }

  // render and camera point at things that live in this engine, so they must not be used once
  // TearDown has reset it.
  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;
  Camera* camera = nullptr;
};

TEST_F(PrimitivesRender, QuadShowsOnlyFromTheSideItFaces) {
  Primitives::CreatePrimitive(PrimitiveType::Quad);
  const Color32 front = View(Vector3(0, 0, -3))->GetPixel(SIZE / 2, SIZE / 2);
  EXPECT_GT(front.r + front.g + front.b, 30);
  const Color32 back = View(Vector3(0, 0, 3))->GetPixel(SIZE / 2, SIZE / 2);
  // An exact zero is the black clear colour: the quad must leave no trace, not merely look dark.
  EXPECT_EQ(back.r + back.g + back.b, 0);
}

TEST_F(PrimitivesRender, ToyCubeShowsFacetsInDifferentShades) {
  ToyLookOptions look;
  look.color = Color(0.9f, 0.5f, 0.2f, 1);
  look.variation = 0;
  Primitives::CreateToy(PrimitiveType::Cube, look);
  // With x and y positive and z negative the camera sees the +x, +y and -z faces, the three whose
  // centres are sampled below.
  const std::shared_ptr<Texture2D> image = View(Vector3(1.2f, 1.5f, -1.8f));
  // Three visible faces lit from three angles: three distinct shades, none of them black.
  std::set<int> shades;
  for (const Vector3& faceCentre :
       {Vector3(0, 0.5f, 0), Vector3(0.5f, 0, 0), Vector3(0, 0, -0.5f)}) {
    const Vector3 at = camera->WorldToScreenPoint(faceCentre);
    const Color32 c = image->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(c.r, 20);
    // Dividing by 8 groups close reds: 100 and 103 both give 12 and count as one shade, while 120
    // gives 15. Rounding noise inside a group therefore cannot pass as a third shade.
    shades.insert(c.r / 8);
  }
  EXPECT_EQ(shades.size(), 3u);
}

}  // namespace
}  // namespace engine
