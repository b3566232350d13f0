// The effect renderers through the real pipeline, off screen: each must show where it stands.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/DebugDraw.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/gl/TestWindow.h"

namespace engine {
namespace {

// Used for both the window and the render target. The target is square, so a world unit covers as
// many pixels across as it does up.
constexpr int SIZE = 128;

class EffectsRender : public ::testing::Test {
 protected:
  // Where there is no GL context the ASSERT leaves SetUp early. The test body is then skipped, but
  // TearDown still runs, with engine still null.
  void SetUp() override {
    ASSERT_NE(testing::TestWindow(SIZE, SIZE), nullptr)
        << "no GL 3.3 context (offscreen video driver)";
    engine = std::make_unique<Engine>();
    RenderSettings::Reset();
    render = &engine->GetOrAddSystem<RenderSystem>();
    GameObject* eye = GameObject::Create("Camera");
    // Ten units back and unrotated, the camera looks along +z, so the plane z = 0 faces it with +x
    // to the right.
    eye->GetTransform()->SetPosition(Vector3(0, 0, -10));
    camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::BLACK;
    camera->targetTexture = std::make_shared<RenderTexture>(SIZE, SIZE);
  }
  void TearDown() override {
    // The debug switch is static and would outlive this engine, so it goes off while the engine
    // still exists.
    DebugDraw::SetVisible(false);
    engine.reset();
    RenderSettings::Reset();
  }

  // Finds the pixel through the camera's own projection, so the checks hold no screen coordinates.
  // The fraction is cut off and no bounds are checked: the point must lie within the picture.
  Color32 PixelOf(const Texture2D& image, const Vector3& world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return image.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;
  Camera* camera = nullptr;
};

TEST_F(EffectsRender, ParticlesLinesSpritesAndDebugLinesShow) {
  GameObject* fx = GameObject::Create("fx");
  fx->GetTransform()->SetPosition(Vector3(-2.5f, 0, 0));
  auto* particles = fx->AddComponent<ParticleSystem>();
  // Empties the system, so Emit(1) leaves a single particle. Zero speed and radius keep it at the
  // object's position.
  particles->Stop(true);
  particles->startSpeed = 0;
  particles->shapeRadius = 0;
  particles->startSize = 1.5f;
  particles->startColor = Color::RED;
  particles->Emit(1);

  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  const Vector3 ends[] = {Vector3(0, -2, 0), Vector3(0, 2, 0)};
  line->SetPositions(ends);
  line->SetWidth(0.6f, 0.6f);
  line->startColor = line->endColor = Color::GREEN;

  GameObject* picture = GameObject::Create("sprite");
  picture->GetTransform()->SetPosition(Vector3(2.5f, 0, 0));
  auto* sprite = picture->AddComponent<SpriteRenderer>();
  auto texture = std::make_shared<Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color32(255, 255, 255, 255));
  }
  texture->Apply();
  auto whole = Sprite::Whole(texture);
  // 4 pixels at 3 per unit make a square 1.33 units wide.
  whole->pixelsPerUnit = 3;
  sprite->SetSprite(whole);
  sprite->color = Color::BLUE;

  DebugDraw::SetVisible(true);
  DebugDraw::DrawLine(Vector3(-4, 3, 0), Vector3(4, 3, 0), Color::YELLOW, 1);

  // No frame is run first: this renders the scene as it was set up, with no time passed.
  render->Render(*camera);
  const std::shared_ptr<Texture2D> image = camera->targetTexture->ReadPixels();
  ASSERT_NE(image, nullptr);
  const Color32 red = PixelOf(*image, Vector3(-2.5f, 0, 0));
  EXPECT_GT(red.r, 200);
  EXPECT_LT(red.g, 40);
  const Color32 green = PixelOf(*image, Vector3(0, 1, 0));
  EXPECT_GT(green.g, 200);
  EXPECT_LT(green.r, 40);
  const Color32 blue = PixelOf(*image, Vector3(2.5f, 0, 0));
  EXPECT_GT(blue.b, 200);
  EXPECT_LT(blue.r, 40);
  // The particle reaches right to -2.5 + 0.75 = -1.75 and the line left to -0.3, so x = -1.2 falls
  // in the gap.
  EXPECT_EQ(PixelOf(*image, Vector3(-1.2f, -2, 0)).g, 0);  // between them, nothing

  // The one-pixel debug line: somewhere in a short column around its height.
  const Vector3 at = camera->WorldToScreenPoint(Vector3(1, 3, 0));
  bool yellow = false;
  // Five pixels are tried and one match is enough, since rounding may put the line a pixel off the
  // truncated height.
  for (int dy = -2; dy <= 2; ++dy) {
    const Color32 c = image->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y) + dy);
    yellow = yellow || (c.r > 200 && c.g > 180 && c.b < 60);
  }
  EXPECT_TRUE(yellow);
}

}  // namespace
}  // namespace engine
