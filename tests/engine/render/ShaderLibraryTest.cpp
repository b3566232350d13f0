/*
 * Checks shaders in three ways: by name, by comparing single pixels of captured pictures, and by
 * matching a whole picture against a golden one. The fixture adds a quad builder to the shared
 * render scene, and the drawing tests place its quads before an orthographic camera at z = -10.
 * The overlay test draws one panel again and again, swapping only its material, so a changed pixel
 * can come only from the shader or its properties. Where a LogCapture exists, it is made before
 * the work it watches.
 */
#include "RenderTestScene.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderLibrary.h"

namespace engine::testing {
namespace {

class ShaderLibraryTest : public RenderTestScene {
 protected:
  // A w x h rectangle facing the camera (-z), lower left corner at the origin, uv0 across it and
  // the interface's per-vertex channels.
  static Mesh Panel(float w, float h, const Vector4& uv1, const Vector4& uv2,
                    const Vector4& tangent, const Vector3& normal, const Color& color) {
    Mesh mesh;
    // The corners go up the left side, across the top and down the right side; uv0 below lists its
    // corners in the same order, so the two lists must change together.
    std::vector<Vector3> vertices = {{0, 0, 0}, {0, h, 0}, {w, h, 0}, {w, 0, 0}};
    mesh.SetVertices(vertices);
    std::vector<Vector2> uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.SetUVs(0, uv0);
    // Each remaining channel holds one value at all four corners, so interpolation gives every
    // pixel that same value and only uv0 varies over the panel.
    mesh.SetUVs(1, std::vector<Vector4>(4, uv1));
    mesh.SetUVs(2, std::vector<Vector4>(4, uv2));
    mesh.SetTangents(std::vector<Vector4>(4, tangent));
    mesh.SetNormals(std::vector<Vector3>(4, normal));
    mesh.SetColors(std::vector<Color>(4, color));
    // Both triangles share the diagonal from corner 0 to corner 2 and run the same way round, so
    // they face the same side.
    std::vector<uint32_t> triangles = {0, 1, 2, 0, 2, 3};
    mesh.SetTriangles(triangles, 0);
    return mesh;
  }
};

TEST_F(ShaderLibraryTest, EveryNamedShaderBuilds) {
  LogCapture log;
  ShaderLibrary library;
  for (const std::string& name : ShaderLibrary::Names()) {
    EXPECT_NE(library.Find(name), nullptr) << name;
    EXPECT_TRUE(ShaderLibrary::Exists(name));
  }
  // Internal is a separate lookup from Find, so the loop above does not exercise it.
  EXPECT_NE(library.Internal("ShadowCaster"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  // The trailing blank matters: names have to match exactly and are not trimmed.
  EXPECT_FALSE(ShaderLibrary::Exists("Standard "));
}

TEST_F(ShaderLibraryTest, OverlayIsPaintedOverTheLitLookWhereItsOffsetPutsIt) {
  AddSun(Vector3(50, -30, 0), 0);
  // Its lower half opaque red, its upper half clear.
  auto stripe = std::make_shared<Texture2D>(2, 4);
  // Rows 0 and 1 get alpha 255, rows 2 and 3 alpha 0. The clear rows stay red, so blending that
  // ignored alpha would show up as red in the upper half.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 2; ++x) stripe->SetPixel(x, y, Color32(255, 0, 0, y < 2 ? 255 : 0));
  }
  stripe->Apply();
  // With the offset of 0.5 the panel's upper half samples v from 1 to 1.5, which has to wrap to
  // the opaque rows; clamped, it would read the clear top row.
  stripe->wrapMode = WrapMode::Repeat;
  const Color grey(0.6f, 0.6f, 0.6f, 1);
  auto plain = Colored("Standard", grey);
  auto bare = Colored("Standard/Overlay", grey);
  auto painted = Colored("Standard/Overlay", grey);
  painted->SetTexture("_OverlayTex", stripe);
  // The offset goes on a clone so that painted keeps its offset of zero for its own picture.
  auto moved = painted->Clone();
  moved->SetTextureOffset("_OverlayTex", Vector2(0, 0.5f));

  // A 2 x 2 panel over the middle half of the picture: its lower and upper halves.
  GameObject* panel = AddMesh(
      "Panel", Panel(2, 2, Vector4(0), Vector4(0), Vector4(0), Vector3(0, 0, -1), Color::WHITE),
      plain, Vector3(-1, -1, 0));
  Camera* camera = AddCamera(Vector3(0, 0, -10), Vector3(0, 0, 0));
  camera->orthographic = true;
  // The view spans y from -2 to 2, so 3/8 of the height is y = -0.5 and 5/8 is y = 0.5, the
  // centres of the panel's halves.
  camera->orthographicSize = 2;
  auto draw = [&](const std::shared_ptr<Material>& material) {
    panel->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    auto image = Capture(*camera);
    return std::make_pair(PixelAt(*image, SIZE / 2, SIZE * 3 / 8),
                          PixelAt(*image, SIZE / 2, SIZE * 5 / 8));
  };
  LogCapture log;
  const auto [plainLow, plainHigh] = draw(plain);
  // Guards the comparisons below: if nothing were lit or drawn, black would equal black and they
  // would pass.
  ASSERT_GT(plainLow.g, 40);
  const auto [bareLow, bareHigh] = draw(bare);
  EXPECT_TRUE(Near(bareLow, plainLow, 1)) << "no overlay texture draws the plain look";
  EXPECT_TRUE(Near(bareHigh, plainHigh, 1));
  const auto [paintedLow, paintedHigh] = draw(painted);
  EXPECT_GT(paintedLow.r, 40);
  EXPECT_LT(paintedLow.g, 4) << "the opaque part covers the surface, lit";
  EXPECT_TRUE(Near(paintedHigh, plainHigh, 1)) << "the clear part leaves it";
  const auto [movedLow, movedHigh] = draw(moved);
  EXPECT_TRUE(Near(movedLow, plainLow, 1)) << "half a tile on, the halves swap";
  EXPECT_TRUE(Near(movedHigh, paintedLow, 1));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ShaderLibraryTest, InterfaceShadersOverScrolledTintedSky) {
  // Sky: a horizontal-band panorama with a cloud layer moved by its offset, tinted and desaturated.
  auto panorama = std::make_shared<Texture2D>(64, 32);
  auto clouds = std::make_shared<Texture2D>(64, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Red climbs from 60 to 60 + 31 * 5 = 215, so the cast to 8 bits never overflows.
      panorama->SetPixel(x, y, Color32(static_cast<uint8_t>(60 + y * 5), 120, 230, 255));
      // Blocks 0, 3 and 6 of eight columns carry clouds, in rows 19 to 25.
      bool puff = ((x / 8) % 3 == 0) && y > 18 && y < 26;
      clouds->SetPixel(x, y, Color32(255, 255, 255, puff ? 220 : 0));
    }
  }
  panorama->Apply();
  clouds->Apply();
  clouds->wrapMode = WrapMode::Repeat;
  auto sky = std::make_shared<Material>("Skybox/Sky");
  sky->SetTexture("_MainTex", panorama);
  sky->SetTexture("_OverlayTex", clouds);
  sky->SetTextureOffset("_OverlayTex", Vector2(0.05f, 0));
  sky->SetColor("_Tint", Color(0.6f, 0.5f, 0.5f, 1));
  sky->SetFloat("_Saturation", 0.6f);
  RenderSettings::skybox = sky;

  // A bar cut '/' on the left and '\' on the right, a progress bar 65 % full and a window
  // with a tiled pattern and a round mask.
  AddMesh("Bar",
          Panel(3, 0.6f, Vector4(3, 0.6f, 0, 0), Vector4(0.5f, 0.5f, 0, 0), Vector4(0, 1, 0, 0),
                Vector3(0), Color(0.95f, 0.35f, 0.3f, 1)),
          std::make_shared<Material>("UI/Angled Image"), Vector3(-1.5f, 1, 0));
  AddMesh("Progress",
          Panel(3, 0.4f, Vector4(3, 0.4f, 0, 0), Vector4(0.65f, 1, 0, 0),
                Vector4(0.2f, 0.2f, 0.25f, 0.8f), Vector3(0.3f, 0.9f, 0.4f), Color::WHITE),
          std::make_shared<Material>("UI/Angled Progress"), Vector3(-1.5f, 0.2f, 0));
  auto window = std::make_shared<Material>("UI/Angled Window");
  window->SetTexture("_MainTex",
                     Checker(32, Color32(240, 230, 200, 255), Color32(210, 200, 170, 255)));
  auto pattern = Checker(16, Color32(90, 60, 160, 255), Color32(255, 255, 255, 255));
  // The scale of 3 x 1.5 set below takes the coordinates past 1, so the pattern must repeat.
  pattern->wrapMode = WrapMode::Repeat;
  window->SetTexture("_TileTex", pattern);
  window->SetTextureScale("_TileTex", Vector2(3, 1.5f));
  window->SetColor("_IgnoreColor", Color::WHITE);
  auto mask = std::make_shared<Texture2D>(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // 15.5 is the middle of texels 0 to 31. Texel (1, 15) gives 210.25 + 0.25, below 240.25, and
      // is opaque; texel (0, 15) gives 240.5 and is clear.
      float dx = static_cast<float>(x) - 15.5f;
      float dy = static_cast<float>(y) - 15.5f;
      mask->SetPixel(x, y, Color32(255, 255, 255, dx * dx + dy * dy < 15.5f * 15.5f ? 255 : 0));
    }
  }
  mask->Apply();
  window->SetTexture("_MaskTex", mask);
  AddMesh("Window", Panel(2, 1.2f, Vector4(0), Vector4(0), Vector4(0), Vector3(0), Color::WHITE),
          window, Vector3(-1, -1.6f, 0));

  Camera* camera = AddCamera(Vector3(0, 0, -10), Vector3(0, 0, 0));
  camera->orthographic = true;
  camera->orthographicSize = 2;
  ExpectMatchesGolden(*Capture(*camera), "interface_sky");
}

}  // namespace
}  // namespace engine::testing
