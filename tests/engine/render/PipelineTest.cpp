/*
 * Renders small scenes through the whole render system and compares single pixels with colours
 * worked out by hand. A test adds meshes, materials and cameras, draws either with Capture for one
 * camera or with OnRender for a whole frame, and reads the image back. Changing one setting and
 * drawing again shows that the change, and not the scene, made the difference. Where a picture
 * cannot tell, as with skipped work or repeated errors, the render statistics or the captured log
 * are checked instead. RenderSettings is shared static state that several tests set before they
 * draw.
 */
#include <SDL.h>

#include <filesystem>

#include "RenderTestScene.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Skybox.h"
#include "engine/storage/Files.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

class PipelineTest : public RenderTestScene {
 protected:
  // A camera 10 m above the origin looking straight down, nothing but its clear colour.
  Camera* TopCamera(const Color& background = Color::BLACK) {
    Camera* camera = AddCamera(Vector3(0, 10, 0), Vector3(0, 0, 0));
    // Looking straight down is parallel to the up axis, so a target point alone leaves the roll
    // open. A pitch of 90 degrees settles it: +x is right in the image and +z is up.
    camera->GetTransform()->SetEulerAngles(Vector3(90, 0, 0));
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    return camera;
  }
  Color32 Center(const Texture2D& image) { return image.GetPixel(SIZE / 2, SIZE / 2); }
};

TEST_F(PipelineTest, CamerasDrawInDepthOrderIntoTheirViewportsAndLayers) {
  auto target = std::make_shared<RenderTexture>(SIZE, SIZE);
  Camera* back = TopCamera(Color::RED);
  back->depth = 5;
  Camera* front = TopCamera(Color::BLUE);
  front->depth = 7;
  front->rect = Rect(0.5f, 0, 0.5f, 1);
  front->clearFlags = CameraClearFlags::SolidColor;
  // Both cameras write to one texture, so the one drawn later covers the earlier one where their
  // viewports overlap.
  back->targetTexture = front->targetTexture = target;
  // Layer 9 is seen by the back camera only.
  GameObject* hidden = AddMesh("Marker", ProceduralMeshes::Plane(Vector2(30, 30), 1),
                               Colored("Unlit", Color::GREEN), Vector3(0));
  hidden->SetLayer(9);
  front->cullingMask = ~(1u << 9);
  render->OnRender();
  auto image = target->ReadPixels();
  // Pixel 40 is in the left half. It stays green only if the front camera, drawn later, clears no
  // more than its own right half.
  EXPECT_TRUE(Near(image->GetPixel(40, 128), Color32(0, 255, 0, 255)));   // back, sees layer 9
  EXPECT_TRUE(Near(image->GetPixel(200, 128), Color32(0, 0, 255, 255)));  // front over it
  // Reversed depths: the full-screen camera now covers everything.
  back->depth = 9;
  render->OnRender();
  EXPECT_TRUE(Near(target->ReadPixels()->GetPixel(200, 128), Color32(0, 255, 0, 255)));
}

TEST_F(PipelineTest, SubMeshesTakeTheirOwnMaterialsAndIndicesBeyond16Bits) {
  // Seventy thousand unused vertices first, so the drawn quads need 32-bit indices.
  const uint32_t base = 70000;
  // The unused vertices share one point. An index cut to 16 bits, such as 70000 becoming 4464,
  // would land among them and give triangles without area, so the quad would be missing from the
  // picture.
  std::vector<Vector3> vertices(base, Vector3(0, -100, 0));
  // One quad from x = -5 to 0 and one from 0 to 5. The corners run clockwise seen from above,
  // which makes that the front side.
  for (float x0 : {-5.0f, 0.0f}) {
    vertices.emplace_back(x0, 0, -5);
    vertices.emplace_back(x0, 0, 5);
    vertices.emplace_back(x0 + 5, 0, 5);
    vertices.emplace_back(x0 + 5, 0, -5);
  }
  Mesh mesh;
  mesh.SetVertices(vertices);
  mesh.SetSubMeshCount(2);
  for (uint32_t half = 0; half < 2; ++half) {
    // The first half starts at vertex 70000 and the second at 70004.
    uint32_t v = base + half * 4;
    std::vector<uint32_t> quad = {v, v + 1, v + 2, v, v + 2, v + 3};
    ASSERT_TRUE(mesh.SetTriangles(quad, static_cast<int>(half)));
  }
  GameObject* go = AddMesh("Halves", std::move(mesh), Colored("Unlit", Color::RED), Vector3(0));
  // Replaces the single material AddMesh was given: the material at position i draws submesh i.
  go->GetComponent<MeshRenderer>()->SetSharedMaterials(
      {Colored("Unlit", Color::RED), Colored("Unlit", Color::GREEN)});
  auto image = Capture(*TopCamera());
  // Seen from above with the camera's right along +x: the -x half on the left.
  EXPECT_TRUE(Near(image->GetPixel(64, 128), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(Near(image->GetPixel(192, 128), Color32(0, 255, 0, 255)));
}

TEST_F(PipelineTest, BackFacesAreCulledWithClockwiseFronts) {
  // A plane faces +y: seen from below it is culled, from above it is drawn.
  AddMesh("Floor", ProceduralMeshes::Plane(Vector2(30, 30), 1), Colored("Unlit", Color::WHITE),
          Vector3(0));
  // The view from above is the control: without it, a black picture from below could also mean
  // that the floor is not drawn at all.
  EXPECT_TRUE(Near(Center(*Capture(*TopCamera())), Color32(255, 255, 255, 255)));
  Camera* below = AddCamera(Vector3(0, -10, 0), Vector3(0));
  below->GetTransform()->SetEulerAngles(Vector3(-90, 0, 0));
  below->clearFlags = CameraClearFlags::SolidColor;
  below->backgroundColor = Color::BLACK;
  EXPECT_TRUE(Near(Center(*Capture(*below)), Color32(0, 0, 0, 255)));
}

TEST_F(PipelineTest, CoincidentSurfacesDrawInTheScenesOrderNotInTheOrderEnabled) {
  // Equal depths: the one drawn last shows.
  GameObject* red = AddMesh("Red", ProceduralMeshes::Plane(Vector2(30, 30), 1),
                            Colored("Unlit", Color::RED), Vector3(0));
  GameObject* green = AddMesh("Green", ProceduralMeshes::Plane(Vector2(30, 30), 1),
                              Colored("Unlit", Color::GREEN), Vector3(0));
  Camera* camera = TopCamera();
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(0, 255, 0, 255)));
  // Switching red off and on enables it after green. If drawing followed the order of enabling,
  // red would now be last and show.
  red->SetActive(false);
  red->SetActive(true);
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(0, 255, 0, 255)));
  // Green becomes the first sibling, so red comes later in the scene and covers it.
  green->GetTransform()->SetAsFirstSibling();
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(255, 0, 0, 255)));
}

TEST_F(PipelineTest, SunLightsItsLayersAndShadowsSkipClippedCasters) {
  RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
  AddMesh("Floor", ProceduralMeshes::Plane(Vector2(30, 30), 1), Colored("Standard", Color::WHITE),
          Vector3(0));
  // Sun tilted 30 degrees from straight down, towards +z: a caster 2 m up throws its shadow
  // about 1.15 m towards +z.
  Light* sun = AddSun(Vector3(60, 0, 0), 1.0f);
  auto casterMaterial = Colored("Standard", Color::WHITE);
  GameObject* caster = AddMesh("Caster", ProceduralMeshes::Box(Vector3(1, 0.2f, 1)), casterMaterial,
                               Vector3(0, 2, 0));
  Camera* camera = TopCamera();
  camera->orthographic = true;
  camera->orthographicSize = 4;  // 32 pixels per metre
  // A height of 2 m times tan(30) is 1.155 m, or 37 pixels at 32 per metre. The caster seen from
  // above covers only 16 pixels either side of the centre, so this spot is floor and not the
  // caster.
  auto shadowSpot = [&](const Texture2D& image) { return image.GetPixel(128, 128 + 37); };
  auto lit = Capture(*camera);
  Color32 floorLit = lit->GetPixel(20, 20);
  // Lambert at 60 degrees elevation plus ambient: 0.2 + cos(30) = 1.07, clamped.
  EXPECT_TRUE(Near(floorLit, Color32(255, 255, 255, 255)));
  // 0.2 * 255 = 51: in full shadow only the ambient light is left.
  EXPECT_TRUE(Near(shadowSpot(*lit), Color32(51, 51, 51, 255), 4));

  // The plane cuts the whole caster, which lies near y = 2. The shadow must go with it, so the
  // shadow map has to honour the material's clipping as the visible drawing does.
  casterMaterial->SetVector("_ClipPlane", Vector4(0, 1, 0, -5));  // keep y > 5 only
  casterMaterial->SetInt("_Clip", 1);
  auto clipped = Capture(*camera);
  EXPECT_TRUE(Near(shadowSpot(*clipped), floorLit));
  EXPECT_TRUE(Near(Center(*clipped), floorLit));  // the caster itself is gone

  // Outside the sun's mask the floor gets the ambient light only and the caster throws nothing.
  casterMaterial->SetInt("_Clip", 0);
  caster->SetLayer(4);
  sun->cullingMask = ~(1u << 4);
  auto unlitLayer = Capture(*camera);
  EXPECT_TRUE(Near(shadowSpot(*unlitLayer), floorLit));
  // The centre pixel is the caster's top, which the sun skips because of its layer.
  EXPECT_TRUE(Near(Center(*unlitLayer), Color32(51, 51, 51, 255), 4));
}

TEST_F(PipelineTest, AShadowsOnlyRendererThrowsItsShadowUnseen) {
  RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
  AddMesh("Floor", ProceduralMeshes::Plane(Vector2(30, 30), 1), Colored("Standard", Color::WHITE),
          Vector3(0));
  AddSun(Vector3(60, 0, 0), 1.0f);
  // Unlit red would be plain to see at the centre if the caster were drawn.
  GameObject* caster = AddMesh("Caster", ProceduralMeshes::Box(Vector3(1, 0.2f, 1)),
                               Colored("Unlit", Color::RED), Vector3(0, 2, 0));
  caster->GetComponent<MeshRenderer>()->shadowsOnly = true;
  Camera* camera = TopCamera();
  camera->orthographic = true;
  camera->orthographicSize = 4;
  auto image = Capture(*camera);
  const Color32 floorLit = image->GetPixel(20, 20);
  EXPECT_TRUE(Near(Center(*image), floorLit)) << "the caster itself is not drawn";
  EXPECT_TRUE(Near(image->GetPixel(128, 128 + 37), Color32(51, 51, 51, 255), 4)) << "its shadow is";
  // A copy keeps the setting.
  GameObject* copy = Instantiate(caster);
  // Instantiate must carry the flag over, or a copied shadow caster would become visible.
  EXPECT_TRUE(copy->GetComponent<MeshRenderer>()->shadowsOnly);
}

TEST_F(PipelineTest, TransparentBlendsAndGradingLookUpTableRemapsColours) {
  AddMesh("Floor", ProceduralMeshes::Plane(Vector2(30, 30), 1),
          Colored("Unlit", Color(0.2f, 0.6f, 0.8f, 1)), Vector3(0));
  AddMesh("Veil", ProceduralMeshes::Plane(Vector2(30, 30), 1),
          Colored("Unlit/Transparent", Color(1, 1, 1, 0.5f)), Vector3(0, 1, 0));
  Camera* camera = TopCamera();
  // 0.5 * white over (0.2, 0.6, 0.8).
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(153, 204, 230, 255)));

  // A table that inverts every colour.
  auto lut = std::make_shared<Texture2D>(256, 16);
  // The table is sixteen 16 by 16 tiles side by side: red runs along x within a tile, green along
  // y, and blue picks the tile.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 256; ++x) {
      // Maps step 0 to 255 and step 15 to 255 - 15 * 17 = 0.
      auto level = [](int i) { return static_cast<uint8_t>(255 - i * 17); };
      lut->SetPixel(x, y, Color32(level(x % 16), level(y), level(x / 16), 255));
    }
  }
  lut->Apply();
  camera->colorGradingLut = lut;
  // Each channel becomes 255 minus itself: 153, 204 and 230 turn into 102, 51 and 25.
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(102, 51, 25, 255), 4));
  camera->colorGradingContribution = 0.5f;
  // Half of a colour plus half of its inverse is mid grey whatever the colour: (153 + 102) / 2 =
  // 127.5.
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(128, 128, 128, 255), 4));

  // A table of the wrong shape is reported once and leaves the picture as it is.
  LogCapture log;
  camera->colorGradingLut = std::make_shared<Texture2D>(10, 10);
  Capture(*camera);
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(153, 204, 230, 255)));
  // Two captures were made with the bad table, so a report on each draw would count 2.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(PipelineTest, TexturesReuploadWhenChangedAndRenderTexturesReadBack) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  texture->SetPixels(std::vector<Color32>(16, Color32(255, 0, 0, 255)));
  texture->Apply();
  auto material = std::make_shared<Material>("Unlit");
  material->SetTexture("_MainTex", texture);
  AddMesh("Floor", ProceduralMeshes::Plane(Vector2(30, 30), 1), material, Vector3(0));
  Camera* camera = TopCamera();
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(255, 0, 0, 255)));
  texture->SetPixels(std::vector<Color32>(16, Color32(0, 0, 255, 255)));
  texture->Apply();
  // The first capture has already drawn with the red pixels. Blue shows only if the change after
  // Apply reaches the texture that is drawn with.
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(0, 0, 255, 255)));
  // Odd sizes read back whole rows.
  auto odd = Capture(*camera, 37, 19);
  ASSERT_EQ(odd->Width(), 37);
  ASSERT_EQ(odd->Height(), 19);
  // The last pixel of the last row is checked because an error in the row length adds up from row
  // to row.
  EXPECT_TRUE(Near(odd->GetPixel(36, 18), Color32(0, 0, 255, 255)));
}

TEST_F(PipelineTest, UnknownShaderIsReportedOnceAndDrawsAsStandard) {
  LogCapture log;
  AddMesh("Floor", ProceduralMeshes::Plane(Vector2(30, 30), 1),
          Colored("Custom/DoesNotExist", Color::WHITE), Vector3(0));
  Camera* camera = TopCamera();
  // This image is dropped; the extra draw is there to show that the error is not logged again.
  Capture(*camera);
  auto image = Capture(*camera);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Custom/DoesNotExist"));
  // Standard with no sun: ambient only.
  const Color& a = RenderSettings::ambientLight;
  // A white surface under ambient light alone has the ambient colour itself. Adding 0.5 rounds to
  // the nearest byte instead of cutting down.
  EXPECT_TRUE(Near(Center(*image), Color32(static_cast<uint8_t>(a.r * 255 + 0.5f),
                                           static_cast<uint8_t>(a.g * 255 + 0.5f),
                                           static_cast<uint8_t>(a.b * 255 + 0.5f), 255)));
}

TEST_F(PipelineTest, ScreenshotWritesTheDrawnScreenAsPng) {
  TempFolder folder;
  TopCamera(Color(0, 1, 0, 1));
  auto path = folder.Path() / "shots" / "frame.png";
  // Only files the request; the picture is written during OnRender, so the result is read after
  // that call.
  render->CaptureScreenshot(path);
  render->OnRender();
  ASSERT_EQ(render->LastScreenshotResult(), std::optional<bool>(true));
  auto bytes = Files::ReadAllBytes(path);
  ASSERT_TRUE(bytes);
  std::string error;
  auto image = Texture2D::Decode(*bytes, error);
  ASSERT_NE(image, nullptr) << error;
  EXPECT_EQ(image->Width(), Screen::Width());
  EXPECT_EQ(image->Height(), Screen::Height());
  EXPECT_TRUE(Near(Center(*image), Color32(0, 255, 0, 255)));

  render->CaptureScreenshot(folder.Path() / "missing-parent-is-a-file.png" / "x.png");
  // A plain file now stands where the path needs a folder, so the second screenshot cannot be
  // written. It is put there before OnRender, when the write is tried.
  folder.Write("missing-parent-is-a-file.png", "not a folder");
  LogCapture log;
  render->OnRender();
  EXPECT_EQ(render->LastScreenshotResult(), std::optional<bool>(false));
  EXPECT_GE(log.Count(LogLevel::Error), 1u);
}

TEST_F(PipelineTest, StandardAddsItsEmissionUnlit) {
  // A black plane in the dark shows nothing but what it emits; black emission is none.
  auto material = Colored("Standard", Color::BLACK);
  AddMesh("Floor", ProceduralMeshes::Plane(Vector2(30, 30), 1), material, Vector3(0));
  // The blue background tells a black plane from no plane at all.
  Camera* camera = TopCamera(Color(0, 0, 1, 1));
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(0, 0, 0, 255)));
  material->SetColor("_EmissionColor", Color(0.6f, 0.2f, 0, 1));
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(153, 51, 0, 255)));
}

TEST_F(PipelineTest, ACameraOfItsOwnSkyDrawsItInsteadOfTheScenes) {
  auto sky = [](const Color& color) {
    auto material = std::make_shared<Material>("Skybox/Gradient");
    // All three bands get one colour, so the sky looks the same in whatever direction the sampled
    // pixel points.
    for (const char* band : {"_TopColor", "_HorizonColor", "_BottomColor"}) {
      material->SetColor(band, color);
    }
    return material;
  };
  RenderSettings::skybox = sky(Color::RED);
  Camera* camera = AddCamera(Vector3(0, 0, 0), Vector3(0, 0, 1));
  camera->clearFlags = CameraClearFlags::Skybox;
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(255, 0, 0, 255))) << "the scene's sky";
  auto* own = camera->GetGameObject()->AddComponent<Skybox>();
  own->material = sky(Color::BLUE);
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(0, 0, 255, 255))) << "its own";
  own->SetEnabled(false);
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(255, 0, 0, 255))) << "disabled";
  own->SetEnabled(true);
  // An enabled Skybox with no material counts as none, and the scene's sky is used again.
  own->material = nullptr;
  EXPECT_TRUE(Near(Center(*Capture(*camera)), Color32(255, 0, 0, 255))) << "without a material";

  // A copy of the camera's settings sees the same, from where it stands.
  Camera* copy = AddCamera(Vector3(0, 0, 0), Vector3(0, 0, 1));
  camera->fieldOfView = 35;
  camera->cullingMask = 0x0Fu;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::GREEN;
  copy->GetTransform()->SetPosition(Vector3(5, 0, 0));
  // Takes over lens, mask and clear settings but leaves the transform alone, so the copy stays at
  // x = 5.
  copy->CopyFrom(*camera);
  EXPECT_EQ(copy->fieldOfView, 35);
  EXPECT_EQ(copy->cullingMask, 0x0Fu);
  EXPECT_EQ(copy->GetTransform()->GetPosition(), Vector3(5, 0, 0));
  EXPECT_TRUE(Near(Center(*Capture(*copy)), Color32(0, 255, 0, 255)));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(PipelineTest, StencilMasksWhoseReferencesShareTheirLowBitsStayApart) {
  auto target = std::make_shared<RenderTexture>(SIZE, SIZE);
  Camera* camera = TopCamera();
  camera->targetTexture = target;
  // Two openings, each with a picture larger than both; the pictures must show only in their own.
  auto mask = [this](const char* name, int reference, float x) {
    auto material = std::make_shared<Material>("Stencil/Write");
    material->SetInt("_StencilRef", reference);
    AddMesh(name, ProceduralMeshes::Plane(Vector2(4, 4), 1), material, Vector3(x, 1, 0));
  };
  auto picture = [this](const char* name, int reference, const Color& color, float y) {
    auto material = Colored("Stencil/Read", color);
    material->SetInt("_StencilRef", reference);
    AddMesh(name, ProceduralMeshes::Plane(Vector2(20, 20), 1), material, Vector3(0, y, 0));
  };
  mask("Left", 1, -3);
  // 257 is 256 + 1, so its low eight bits equal those of reference 1. If only these were compared,
  // both openings would count as the same.
  mask("Right", 257, 3);
  // Red lies highest and so nearest the camera: if the references were mixed up, it would cover
  // green in the right opening too.
  picture("Red", 1, Color::RED, 0.5f);
  picture("Green", 257, Color::GREEN, 0.4f);
  // Without a mask of its own this one shows nowhere, not even where no mask was drawn.
  picture("Blue", 256, Color::BLUE, 0.3f);
  render->OnRender();
  auto image = target->ReadPixels();
  auto at = [&](float x) {
    Vector3 screen = camera->WorldToScreenPoint(Vector3(x, 0.5f, 0));
    return image->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  };
  EXPECT_TRUE(Near(at(-3), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(Near(at(3), Color32(0, 255, 0, 255)));
  // x = 0 lies between the openings, which reach from -5 to -1 and from 1 to 5, so the black clear
  // colour must remain.
  EXPECT_TRUE(Near(at(0), Color32(0, 0, 0, 255)));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Two cameras with one pose and lens drawing into textures in one frame, as a portal's do.
class SharedViewTest : public PipelineTest {
 protected:
  void SetUp() override {
    // The base fixture comes first because the meshes and the sun below are added to the scene it
    // prepares.
    PipelineTest::SetUp();
    RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
    AddMesh("Floor", ProceduralMeshes::Plane(Vector2(30, 30), 1), Colored("Standard", Color::WHITE),
            Vector3(0));
    AddSun(Vector3(60, 0, 0), 1.0f);
    AddMesh("Caster", ProceduralMeshes::Box(Vector3(1, 0.2f, 1)), Colored("Standard", Color::RED),
            Vector3(0, 2, 0));
  }
  Camera* Twin() {
    Camera* camera = TopCamera();
    camera->orthographic = true;
    camera->orthographicSize = 4;
    // Each twin has a texture of its own, so their pictures can be compared after one OnRender.
    camera->targetTexture = std::make_shared<RenderTexture>(SIZE, SIZE);
    return camera;
  }
  static Color32 ShadowSpot(const Texture2D& image) { return image.GetPixel(128, 128 + 37); }
};

TEST_F(SharedViewTest, CamerasOfOneViewShareTheShadowMapAndEachDrawsOnlyItsPart) {
  Camera* first = Twin();
  render->OnRender();
  // The count for one map, taken with a single camera, is the unit for the comparisons below.
  const int oneMap = render->GetStats().shadowCasters;
  ASSERT_GT(oneMap, 0);
  const auto alone = first->targetTexture->ReadPixels();

  Camera* second = Twin();
  render->OnRender();
  EXPECT_EQ(render->GetStats().shadowCasters, oneMap) << "the twin draws no map of its own";
  const auto shared = second->targetTexture->ReadPixels();
  EXPECT_TRUE(Near(ShadowSpot(*shared), ShadowSpot(*alone)));
  EXPECT_TRUE(Near(ShadowSpot(*shared), Color32(51, 51, 51, 255), 4));

  // Another lens is another map.
  second->orthographicSize = 5;
  render->OnRender();
  // The views now differ in size, so each camera needs its own map and the count doubles.
  EXPECT_EQ(render->GetStats().shadowCasters, 2 * oneMap);

  // Only the left half is drawn (the floor is gone there); the right keeps what it held.
  second->orthographicSize = 4;
  second->backgroundColor = Color::BLUE;
  second->scissorRect = Rect(0, 0, 0.5f, 1);
  GameObject::Find("Floor")->SetActive(false);
  render->OnRender();
  const auto half = second->targetTexture->ReadPixels();
  EXPECT_TRUE(Near(half->GetPixel(20, 128), Color32(0, 0, 255, 255)));
  // With the floor gone, a redrawn right half would be blue here. The lit floor colour shows that
  // these pixels were neither cleared nor drawn.
  EXPECT_TRUE(Near(half->GetPixel(SIZE - 20, 128), shared->GetPixel(SIZE - 20, 128)));
  second->scissorRect = Rect(0.5f, 0, 0, 1);
  // With the first camera off, only the one with the empty part is left, so any caster counted
  // would be its own.
  first->SetEnabled(false);
  render->OnRender();
  EXPECT_EQ(render->GetStats().shadowCasters, 0) << "an empty part draws nothing, no map either";
}

TEST_F(PipelineTest, ACameraDrawingPartOfItsViewSkipsWhatLiesOutsideIt) {
  Camera* camera = TopCamera();
  camera->targetTexture = std::make_shared<RenderTexture>(SIZE, SIZE);
  for (float x : {-3.0f, 3.0f}) {
    AddMesh("Tile", ProceduralMeshes::Plane(Vector2(2, 2), 1), Colored("Unlit", Color::RED),
            Vector3(x, 0, 0));
  }
  render->OnRender();
  // One draw call per tile while the whole view is drawn.
  EXPECT_EQ(render->GetStats().drawCalls, 2);
  const Vector3 left = camera->WorldToViewportPoint(Vector3(-3, 0, 0));
  // Picks the half that holds the tile at x = -3. The tiles span -4 to -2 and 2 to 4, so neither
  // crosses the middle.
  camera->scissorRect = left.x < 0.5f ? Rect(0, 0, 0.5f, 1) : Rect(0.5f, 0, 0.5f, 1);
  render->OnRender();
  // The picture alone could not show this: a tile outside the part leaves no pixels even when it
  // is submitted, so the draw calls are counted.
  EXPECT_EQ(render->GetStats().drawCalls, 1);
}

}  // namespace
}  // namespace engine::testing
