/*
 * Builds small interface scenes, renders one frame of each with the real render system and checks
 * the colours of chosen pixels. Box and Picture place rectangles by their lower left corner in
 * canvas units, which match screen pixels on the unscaled screen canvases here, so a sample point
 * can be worked out from the layout. Draw runs the frame and reads the screen back; the scene has
 * to be complete before it is called. The first test also compares the whole picture with a stored
 * image. Without a GL window the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "tests/support/gl/GoldenImage.h"
#include "tests/support/gl/TestWindow.h"

namespace engine::testing {
namespace {

// The window size, and so the size of the picture Draw reads back. The sample points and the
// stored golden image depend on it.
constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;

// A white square with a darker 4-pixel frame, for sliced panels.
std::shared_ptr<Sprite> FramedSprite() {
  auto texture = std::make_shared<Texture2D>(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The centre is the 8 x 8 block from 4 to 11 on both axes: x 3 and x 12 are still frame, x 4
      // and x 11 are not.
      bool frame = x < 4 || y < 4 || x >= 12 || y >= 12;
      uint8_t v = frame ? 120 : 255;
      texture->SetPixel(x, y, Color32(v, v, v, 255));
    }
  }
  // Point sampling keeps the two greys from blending where the panel stretches the sprite.
  texture->filterMode = FilterMode::Point;
  texture->Apply();
  auto sprite = Sprite::Whole(texture, "framed");
  // The border equals the painted frame, 4 pixels on each side, so slicing stretches the white
  // centre and leaves the frame's thickness alone.
  sprite->border = Vector4(4, 4, 4, 4);
  return sprite;
}

// A disc, opaque inside and clear outside: the shape of a round mask.
std::shared_ptr<Sprite> DiscSprite() {
  auto texture = std::make_shared<Texture2D>(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Measured from the pixel's centre to the texture's centre at (16, 16). Pixel (1, 16) is
      // about 14.5 away and opaque, (0, 16) is about 15.5 away and clear, so the disc stops just
      // short of the edge and the corners are clear.
      float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16);
      texture->SetPixel(x, y, Color32(255, 255, 255, d < 15 ? 255 : 0));
    }
  }
  texture->Apply();
  return Sprite::Whole(texture, "disc");
}

std::shared_ptr<Texture2D> Checker() {
  auto texture = std::make_shared<Texture2D>(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Integer division groups the pixels into 2 x 2 cells: (0, 0) and (1, 1) give 0 and are
      // dark, (2, 0) gives 1 and is light.
      bool dark = (x / 2 + y / 2) % 2 == 0;
      texture->SetPixel(x, y, dark ? Color32(40, 40, 160, 255) : Color32(240, 200, 40, 255));
    }
  }
  texture->filterMode = FilterMode::Point;
  texture->Apply();
  return texture;
}

// Hands a progress bar's colours and fill to its shader through the vertex channels, the way
// the game's angled bars do: rectangle size in uv1, fill and fill alpha in uv2, background in the
// tangent and the fill colour in the normal, scaled by canvas scale / element scale.
class ProgressChannels : public BaseMeshEffect {
 public:
  // A quarter of the bar's 100 units is 25, which is 50 pixels on screen once its holder has
  // doubled it.
  float fill = 0.25f;
  Color background{0.2f, 0.4f, 0.6f, 1};
  Color fillColor{1, 0.5f, 0, 1};

  // Reads each vertex, replaces the extra channels and writes it back, so position, colour and the
  // first texture coordinates stay as the image made them. Every vertex gets the same values,
  // which keeps them constant across the bar after interpolation.
  void ModifyMesh(VertexHelper& vertices) override {
    // The effect needs a Canvas on or above its object, since the scale ratio is taken from it.
    Transform* canvas = GetGameObject()->GetComponentInParent<Canvas>()->GetTransform();
    // Cancels the element's own scale: with the canvas at 1 and the holder at 2, k is 0.5. Only x
    // is read, so this fits elements scaled equally in x and y.
    float k = canvas->GetLossyScale().x / GetTransform()->GetLossyScale().x;
    for (int i = 0; i < vertices.CurrentVertCount(); ++i) {
      UiVertex v;
      vertices.PopulateUIVertex(v, i);
      // The bar's own size before scaling. It is fixed here and has to agree with the rectangle
      // the test gives the bar.
      v.uv1 = Vector4(100, 20, 0, 0);
      v.uv2 = Vector4(fill, fillColor.a, 0, 0);
      // With k at 0.5 the background (0.2, 0.4, 0.6) is stored as (0.1, 0.2, 0.3). Alpha goes in
      // unscaled, and so do the values in uv1 and uv2.
      v.tangent = Vector4(k * background.r, k * background.g, k * background.b, background.a);
      v.normal = Vector3(k * fillColor.r, k * fillColor.g, k * fillColor.b);
      vertices.SetUIVertex(v, i);
    }
  }
};

class UiRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here leaves render null, but the test body then does not run. TearDown still does.
    if (!TestWindow(WIDTH, HEIGHT)) GTEST_SKIP() << "no GL context";
    render = &engine.GetOrAddSystem<RenderSystem>();
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    // In bytes this is about (26, 31, 51), the colour the tests expect wherever nothing was drawn.
    camera->backgroundColor = Color(0.1f, 0.12f, 0.2f, 1);
    eye->GetTransform()->SetPosition(Vector3(0, 0, -10));
  }
  // Screen state is static and outlives the engine of one test, so it is reset for the next.
  void TearDown() override { Screen::Reset(); }

  // With anchors and pivot at the lower left, (x, y) is the offset from the parent's lower left
  // corner, and offsets of nested boxes add up: a box at 60 inside one at 20 starts at x 80.
  RectTransform* Box(const char* name, Component* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({w, h});
    return rect;
  }
  Image* Picture(const char* name, Component* parent, float x, float y, float w, float h,
                 const Color& color) {
    auto* image = Box(name, parent, x, y, w, h)->GetGameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }

  std::shared_ptr<Texture2D> Draw() {
    engine.RunFrame();
    return render->ReadScreen();
  }

  Engine engine;
  RenderSystem* render = nullptr;
  Camera* camera = nullptr;
};

// Gathers many features in one frame, each in its own part of the screen. The single pixel checks
// tell which feature broke; the golden image covers the rest.
TEST_F(UiRenderTest, CanvasesDrawImagesMasksAndEffects) {
  Canvas* overlay = GameObject::Create("Overlay")->AddComponent<Canvas>();
  Image* panel = Picture("Panel", overlay, 10, 130, 140, 100, Color(0.9f, 0.6f, 0.3f, 1));
  panel->SetSprite(FramedSprite());
  panel->SetType(Image::Type::Sliced);
  // Halving the multiplier doubles the sprite's 4-pixel border. The frame then covers x 10..18,
  // where the check at x 13 samples it.
  panel->SetPixelsPerUnitMultiplier(0.5f);  // frame 8 pixels wide

  Picture("BarBack", overlay, 10, 100, 140, 20, Color(0.3f, 0.3f, 0.3f, 1));
  Image* bar = Picture("Bar", overlay, 10, 100, 140, 20, Color(0.2f, 0.9f, 0.3f, 1));
  bar->SetType(Image::Type::Filled);
  bar->SetFillMethod(Image::FillMethod::Horizontal);
  // 0.6 of 140 is 84, so the green ends at x 94. The sample at x 20 is green, and the one at x 140
  // shows the grey BarBack, created earlier and so drawn beneath.
  bar->SetFillAmount(0.6f);

  Image* dial = Picture("Dial", overlay, 170, 150, 70, 70, Color(1, 0.85f, 0.2f, 1));
  dial->SetType(Image::Type::Filled);
  dial->SetFillAmount(0.7f);
  // The origin is a plain int because its meaning depends on the fill method. None is set here, so
  // the dial relies on the Image default.
  dial->SetFillOrigin(static_cast<int>(Image::Origin360::Top));

  Image* round = Picture("Round", overlay, 250, 150, 60, 60, Color(1, 1, 1, 1));
  round->SetSprite(DiscSprite());
  round->GetGameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  // Spans x 230..330 and y 130..230, beyond the disc on every side. The corner sample (252, 152)
  // is inside the mask's rectangle but outside the disc, so it shows that the sprite's alpha does
  // the cutting.
  auto* checker =
      Box("Checker", round, -20, -20, 100, 100)->GetGameObject()->AddComponent<RawImage>();
  checker->SetTexture(Checker());

  RectTransform* view = Box("View", overlay, 170, 60, 60, 60);
  view->GetGameObject()->AddComponent<RectMask2D>();
  // Covers x 200..260 and y 90..150, while the view ends at x 230 and y 120. The samples at x 215
  // and x 235 lie on either side of the cut.
  Picture("Cut", view, 30, 30, 60, 60, Color(0.8f, 0.2f, 0.8f, 1));

  Image* outlined = Picture("Outlined", overlay, 250, 70, 40, 40, Color(1, 1, 1, 1));
  auto* outline = outlined->GetGameObject()->AddComponent<Outline>();
  outline->SetEffectColor(Color(1, 0, 0, 1));
  // The image covers x 250..290 and y 70..110. A copy shifted by (4, -4) reaches x 294 and y 66,
  // so (292, 68) is red.
  outline->SetEffectDistance({4, -4});

  RectTransform* faded = Box("Faded", overlay, 10, 10, 140, 70);
  // Half white over the background: (255 + 26) / 2 is about 140, and likewise 143 and 153 for
  // green and blue.
  faded->GetGameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Picture("White", faded, 0, 0, 140, 70, Color(1, 1, 1, 1));

  // A label in the world, seen by the camera and drawn under the overlay.
  Canvas* world = GameObject::Create("World")->AddComponent<Canvas>();
  world->renderMode = RenderMode::WorldSpace;
  world->GetRectTransform()->SetSizeDelta({100, 100});
  world->GetTransform()->SetPosition(Vector3(-1, -2.6f, 0));
  // Shrinks the 100-unit canvas to one world unit on each side.
  world->GetTransform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
  world->GetTransform()->SetLocalEulerAngles(Vector3(0, 30, 0));
  Picture("Sign", world, 0, 0, 100, 100, Color(0.3f, 0.7f, 1, 1));

  std::shared_ptr<Texture2D> screen = Draw();
  ASSERT_NE(screen, nullptr);
  auto at = [&](int x, int y) { return screen->GetPixel(x, y); };
  // The bar is filled up to 60 % of its width.
  EXPECT_TRUE(GoldenImage::Near(at(20, 110), Color32(51, 230, 77, 255), 2));
  EXPECT_TRUE(GoldenImage::Near(at(140, 110), Color32(77, 77, 77, 255), 2));
  // The panel's frame is darker than its centre.
  EXPECT_LT(at(13, 180).r, at(80, 180).r);
  // The checker shows inside the disc only.
  EXPECT_NE(at(280, 180), at(252, 152));
  EXPECT_TRUE(GoldenImage::Near(at(252, 152), Color32(26, 31, 51, 255), 2));
  // The rect mask cuts the square at the view's corner.
  EXPECT_TRUE(GoldenImage::Near(at(215, 105), Color32(204, 51, 204, 255), 2));
  EXPECT_TRUE(GoldenImage::Near(at(235, 105), Color32(26, 31, 51, 255), 2));
  // Half-transparent white over the background.
  EXPECT_TRUE(GoldenImage::Near(at(80, 40), Color32(140, 143, 153, 255), 3));
  // The outline shows beside the image.
  EXPECT_TRUE(GoldenImage::Near(at(292, 68), Color32(255, 0, 0, 255), 2));
  // The only check on the dial and the world-space sign, which no pixel above samples.
  GoldenImage::ExpectMatches(*screen, "tests/engine/ui/golden", "ui_core_canvases");
}

TEST_F(UiRenderTest, CameraCanvasIsDepthTestedAgainstNothingAndFillsTheView) {
  Canvas* canvas = GameObject::Create("Hud")->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  // The canvas is fitted to the camera's view at this distance, so its units still match pixels:
  // Corner covers x 0..32, which makes (2, 2) red and (34, 2) background.
  canvas->planeDistance = 5;
  Picture("Corner", canvas, 0, 0, 32, 16, Color(1, 0, 0, 1));
  Picture("Far", canvas, WIDTH - 32, HEIGHT - 16, 32, 16, Color(0, 1, 0, 1));
  // A popup sorting on its own still draws on its parent's camera plane.
  RectTransform* popup = Box("Popup", canvas, 100, 100, 40, 40);
  // No render mode or camera is set on the nested canvas; it has to take both from its parent to
  // appear at (120, 120).
  auto* popupCanvas = popup->GetGameObject()->AddComponent<Canvas>();
  popupCanvas->overrideSorting = true;
  popupCanvas->sortingOrder = 5;
  Picture("PopupFace", popup, 0, 0, 40, 40, Color(0, 0, 1, 1));
  std::shared_ptr<Texture2D> screen = Draw();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(120, 120), Color32(0, 0, 255, 255), 2));
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(2, 2), Color32(255, 0, 0, 255), 2));
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(34, 2), Color32(26, 31, 51, 255), 2));
  EXPECT_TRUE(
      GoldenImage::Near(screen->GetPixel(WIDTH - 2, HEIGHT - 2), Color32(0, 255, 0, 255), 2));
  EXPECT_GT(render->GetStats().drawCalls, 0);
}

TEST_F(UiRenderTest, NestedMasksShowOnlyWhereBothShapesAre) {
  Canvas* overlay = GameObject::Create("Overlay")->AddComponent<Canvas>();
  // Outer x 20..120, inner x 80..180 (y 20..120 both): the fill shows in x 80..120 only.
  Image* outer = Picture("Outer", overlay, 20, 20, 100, 100, Color(1, 1, 1, 1));
  outer->GetGameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  Image* inner = Picture("Inner", outer, 60, 0, 100, 100, Color(1, 1, 1, 1));
  inner->GetGameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  Picture("Fill", inner, -100, -50, 300, 200, Color(0, 1, 0, 1));
  // Drawn after the masks have been taken out again: not masked.
  Picture("After", overlay, 200, 20, 40, 40, Color(1, 0, 0, 1));
  std::shared_ptr<Texture2D> screen = Draw();
  ASSERT_NE(screen, nullptr);
  // The point x 100 lies in both masks, x 50 in Outer alone, x 150 in Inner alone, and y 130 is
  // above both. Fill spans x -20..280 and y -30..170, so only the masks can keep it from a sample.
  const Color32 green(0, 255, 0, 255), background(26, 31, 51, 255);
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(100, 70), green, 2));
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(50, 70), background, 2));
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(150, 70), background, 2));
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(100, 130), background, 2));
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(220, 40), Color32(255, 0, 0, 255), 2));
}

TEST_F(UiRenderTest, RewrittenVertexChannelsReachACustomShader) {
  Canvas* overlay = GameObject::Create("Overlay")->AddComponent<Canvas>();
  auto material = std::make_shared<Material>("UI/Angled Progress");
  // Drawn at twice its size, as in a pop-in scale of (v, v, 1): the channels still arrive as
  // the effect meant them.
  RectTransform* holder = Box("Holder", overlay, 20, 20, 100, 20);
  holder->GetTransform()->SetLocalScale(Vector3(2, 2, 1));
  Image* bar = Picture("Bar", holder, 0, 0, 100, 20, Color(1, 1, 1, 1));
  bar->SetMaterial(material);
  bar->GetGameObject()->AddComponent<ProgressChannels>();
  std::shared_ptr<Texture2D> screen = Draw();
  ASSERT_NE(screen, nullptr);
  // The bar spans x 20..220 on screen; a quarter of it shows the fill colour.
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(40, 40), Color32(255, 128, 0, 255), 2));
  // The fill ends near x 70. The samples at 40 and 150 stay well away from that edge, and 230 is
  // past the bar's end.
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(150, 40), Color32(51, 102, 153, 255), 2));
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(230, 40), Color32(26, 31, 51, 255), 2));
}

TEST_F(UiRenderTest, RawImageShowsWhatACameraDrewIntoATexture) {
  GameObject* eye = GameObject::Create("Mirror");
  auto* mirror = eye->AddComponent<Camera>();
  mirror->clearFlags = CameraClearFlags::SolidColor;
  mirror->backgroundColor = Color(1, 0.5f, 0, 1);
  // The mirror camera shows nothing but its clear colour, so stretching 32 x 32 pixels to 50 x 50
  // cannot change the result.
  mirror->targetTexture = std::make_shared<RenderTexture>(32, 32);
  Canvas* overlay = GameObject::Create("Overlay")->AddComponent<Canvas>();
  auto* view = Box("View", overlay, 100, 100, 50, 50)->GetGameObject()->AddComponent<RawImage>();
  view->SetTexture(*mirror->targetTexture);
  std::shared_ptr<Texture2D> screen = Draw();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(125, 125), Color32(255, 128, 0, 255), 2));
  // Beside the image the main camera's background must remain, which shows that the mirror cleared
  // its texture and not the screen.
  EXPECT_TRUE(GoldenImage::Near(screen->GetPixel(90, 125), Color32(26, 31, 51, 255), 2));
}

}  // namespace
}  // namespace engine::testing
