// Fixed scenes compared with committed pictures; see RenderTestScene.h for regenerating them.
#include <algorithm>
#include <vector>

#include "RenderTestScene.h"
#include "engine/core/Transform.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/mesh/ToyLook.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"

namespace engine::testing {
namespace {

class GoldenSceneTest : public RenderTestScene {
 protected:
  // Ground, a toy-look box and sphere under an angled sun.
  void BuildCourt() {
    AddMesh("Ground", ProceduralMeshes::Plane(Vector2(20, 20), 4),
            Colored("Standard", Color(0.55f, 0.75f, 0.45f, 1)), Vector3(0));
    ToyLookOptions toy;
    toy.color = Color(0.9f, 0.45f, 0.2f, 1);
    AddMesh("Box", ToyLook::Apply(ProceduralMeshes::Box(), toy), Colored("Standard", Color::WHITE),
            Vector3(-1.2f, 0.5f, 0), Vector3(0, 30, 0));
    AddMesh("Ball", ProceduralMeshes::Sphere(0.6f),
            Colored("Standard", Color(0.3f, 0.5f, 0.95f, 1)), Vector3(1.2f, 0.6f, 0.5f));
    AddSun(Vector3(45, 60, 0));
    RenderSettings::ambientLight = Color(0.35f, 0.35f, 0.4f, 1);
  }
};

TEST_F(GoldenSceneTest, LitMeshesWithShadowsAndFog) {
  BuildCourt();
  // A far box that the fog almost swallows.
  AddMesh("FarBox", ProceduralMeshes::Box(Vector3(3, 3, 3)),
          Colored("Standard", Color(0.9f, 0.2f, 0.2f, 1)), Vector3(2, 1.5f, 18));
  RenderSettings::fog = true;
  RenderSettings::fogColor = Color(0.8f, 0.85f, 0.9f, 1);
  RenderSettings::fogStartDistance = 5;
  RenderSettings::fogEndDistance = 25;
  Camera* camera = AddCamera(Vector3(0, 3, -6), Vector3(0, 0.5f, 0));
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = RenderSettings::fogColor;
  ExpectMatchesGolden(*Capture(*camera), "lit_fog_shadow");
}

// A shadow edge on flat ground: with blended comparisons it ramps over a texel instead of
// stepping, and soft shadows ramp over a wider band than hard ones.
TEST_F(GoldenSceneTest, ShadowEdgesRampAndSoftOnesRampWider) {
  AddMesh("Ground", ProceduralMeshes::Plane(Vector2(20, 20), 4),
          Colored("Standard", Color(0.55f, 0.75f, 0.45f, 1)), Vector3(0));
  AddMesh("Pillar", ProceduralMeshes::Box(Vector3(0.6f, 3, 0.6f)),
          Colored("Standard", Color(0.9f, 0.2f, 0.2f, 1)), Vector3(0, 1.5f, 0), Vector3(0, 20, 0));
  Light* sun = AddSun(Vector3(50, 35, 0));
  RenderSettings::shadowMapSize = 256;  // coarse texels make the edge measurable
  Camera* camera = AddCamera(Vector3(0, 9, -2), Vector3(0, 0, 1.5f));
  camera->clearFlags = CameraClearFlags::SolidColor;

  // Ground pixels between the lit and the shadowed shade, away from both.
  auto rampPixels = [&](LightShadows kind) {
    sun->shadows = kind;
    auto image = Capture(*camera);
    int low = 255, high = 0;
    std::vector<int> ground;
    for (int y = 0; y < image->Height(); ++y) {
      for (int x = 0; x < image->Width(); ++x) {
        Color32 c = PixelAt(*image, x, y);
        if (c.r >= c.g) continue;  // the pillar and the background
        ground.push_back(c.g);
        low = std::min<int>(low, c.g);
        high = std::max<int>(high, c.g);
      }
    }
    EXPECT_GT(high - low, 40) << "no shadow on the ground";
    return std::count_if(ground.begin(), ground.end(),
                         [&](int g) { return g > low + 8 && g < high - 8; });
  };
  const auto hard = rampPixels(LightShadows::Hard);
  const auto soft = rampPixels(LightShadows::Soft);
  EXPECT_GT(hard, 0);
  EXPECT_GT(soft, hard * 3 / 2);
}

TEST_F(GoldenSceneTest, ClipPlaneHidesHalfAndItsShadow) {
  BuildCourt();
  auto clipped = Colored("Standard", Color(0.95f, 0.85f, 0.2f, 1));
  // Keep the part in front of (x = 0, facing +x): the left half and its shadow go.
  clipped->SetVector("_ClipPlane", Vector4(1, 0, 0, 0));
  clipped->SetInt("_Clip", 1);
  AddMesh("Clipped", ProceduralMeshes::Cylinder(0.5f, 2), clipped, Vector3(0, 1.5f, -1.5f),
          Vector3(0, 0, 90));
  Camera* camera = AddCamera(Vector3(0, 3, -6), Vector3(0, 0.5f, 0));
  camera->clearFlags = CameraClearFlags::SolidColor;
  ExpectMatchesGolden(*Capture(*camera), "clip_plane");
}

TEST_F(GoldenSceneTest, RenderTextureShownOnQuad) {
  BuildCourt();
  // A second camera looks down on the court into a texture the quad shows.
  auto picture = std::make_shared<RenderTexture>(128, 128);
  Camera* top = AddCamera(Vector3(0, 8, 0.01f), Vector3(0, 0, 0));
  top->targetTexture = picture;
  top->clearFlags = CameraClearFlags::SolidColor;
  top->backgroundColor = Color(0.1f, 0.1f, 0.1f, 1);
  auto screen = std::make_shared<Material>("Unlit");
  screen->SetTexture("_MainTex", picture->AsTexture());
  AddMesh("Screen", ProceduralMeshes::Quad(Vector2(3, 3)), screen, Vector3(0, 2.5f, 3));
  Camera* camera = AddCamera(Vector3(0, 3, -6), Vector3(0, 1.5f, 0));
  camera->clearFlags = CameraClearFlags::SolidColor;
  render->OnRender();  // cameras with targets first, as in a frame
  ExpectMatchesGolden(*Capture(*camera), "render_texture");
}

TEST_F(GoldenSceneTest, StencilPortalOverGradientSky) {
  auto sky = std::make_shared<Material>("Skybox/Gradient");
  sky->SetColor("_TopColor", Color(0.2f, 0.4f, 0.9f, 1));
  sky->SetColor("_HorizonColor", Color(0.95f, 0.8f, 0.6f, 1));
  RenderSettings::skybox = sky;
  AddMesh("Ground", ProceduralMeshes::Plane(Vector2(20, 20), 2),
          Colored("Unlit", Color(0.4f, 0.4f, 0.45f, 1)), Vector3(0));
  auto opening = std::make_shared<Material>("Stencil/Write");
  opening->SetInt("_StencilRef", 3);
  AddMesh("Opening", ProceduralMeshes::Sphere(1.2f), opening, Vector3(0, 1.5f, 0));
  // Larger than the opening: only the part inside it shows. The other reference never shows.
  auto inside = std::make_shared<Material>("Stencil/Read");
  inside->SetInt("_StencilRef", 3);
  inside->SetTexture("_MainTex",
                     Checker(64, Color32(250, 220, 40, 255), Color32(200, 40, 160, 255)));
  AddMesh("Picture", ProceduralMeshes::Quad(Vector2(6, 6)), inside, Vector3(0, 1.5f, 1.5f));
  auto other = Colored("Stencil/Read", Color::GREEN);
  other->SetInt("_StencilRef", 4);
  AddMesh("OtherPicture", ProceduralMeshes::Quad(Vector2(6, 6)), other, Vector3(0, 1.5f, 1.4f));
  Camera* camera = AddCamera(Vector3(0, 2, -5), Vector3(0, 1.5f, 0));
  ExpectMatchesGolden(*Capture(*camera), "stencil_portal_sky");
}

}  // namespace
}  // namespace engine::testing
