// The angled graphics drawn by their shaders off screen, probed pixel by pixel: the slant of each
// cut direction, and a bar and a progress bar drawn at half size inside a scaled parent (where
// the scale factor k must cancel the renderer's scaling of the channels, or the cut flips and
// the colours darken), and a window's pattern with its ignored colour.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIAngledImage.h"
#include "src/ui/UIAngledProgress.h"
#include "src/ui/UIAngledWindow.h"
#include "tests/support/gl/GoldenImage.h"
#include "tests/support/gl/TestWindow.h"

namespace game {
namespace {

using engine::Color;
using engine::Color32;
using engine::testing::GoldenImage;

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;

class UIAngledRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::testing::TestWindow(WIDTH, HEIGHT)) GTEST_SKIP() << "no GL context";
    render = &engine.GetOrAddSystem<engine::RenderSystem>();
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 0, 1);
    canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  }
  void TearDown() override { engine::Screen::Reset(); }

  // A rectangle with its lower left corner at (x, y) of its parent's lower left, in pixels.
  template <class T>
  T* Place(const char* name, engine::Component* parent, float x, float y, float w, float h) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({w, h});
    return go->AddComponent<T>();
  }

  std::shared_ptr<engine::Texture2D> Draw() {
    engine.RunFrame();
    engine.RunFrame();  // the window pushes its properties on its first frame
    return render->ReadScreen();
  }

  static void ExpectPixel(const engine::Texture2D& screen, int x, int y, Color32 expected,
                          const char* what) {
    const Color32 actual = screen.GetPixel(x, y);
    EXPECT_TRUE(GoldenImage::Near(actual, expected, 3))
        << what << " at " << x << ", " << y << ": " << int(actual.r) << " " << int(actual.g) << " "
        << int(actual.b);
  }

  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
  engine::Canvas* canvas = nullptr;
};

TEST_F(UIAngledRenderTest, CutsLeanTheirWayAndScaledBarsKeepTheirColours) {
  const Color32 black(0, 0, 0, 255);
  const Color32 orange(250, 70, 16, 255);
  // Full size, both cuts from the corners, slashing right: "/" at both ends.
  auto* bar = Place<UIAngledImage>("Bar", canvas, 20, 160, 200, 60);
  bar->backgroundColor = Color(250 / 255.0f, 70 / 255.0f, 16 / 255.0f, 1);
  // Half size inside a parent scaled by 0.5, its left cut slashing the other way: "\".
  auto* half = Place<engine::RectTransform>("Half", canvas, 20, 20, 400, 200);
  half->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
  auto* flipped = Place<UIAngledImage>("Flipped", half, 0, 160, 200, 60);
  flipped->backgroundColor = bar->backgroundColor;
  flipped->cutLeftSlashRight = false;
  // Half size too: the left half filled.
  auto* progress = Place<UIAngledProgress>("Progress", half, 0, 40, 400, 60);
  progress->fillValue = 0.5f;
  progress->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
  progress->fillColor = Color(1, 0.5f, 0, 1);

  std::shared_ptr<engine::Texture2D> screen = Draw();
  ASSERT_NE(screen, nullptr);
  ExpectPixel(*screen, 120, 190, orange, "bar centre");
  ExpectPixel(*screen, 30, 163, orange, "bar lower left: the cut leans right");
  ExpectPixel(*screen, 24, 216, black, "bar upper left: cut away");
  ExpectPixel(*screen, 210, 217, orange, "bar upper right");
  ExpectPixel(*screen, 216, 164, black, "bar lower right: cut away");

  // The half-size bar spans x 20..120, y 100..130 on screen.
  ExpectPixel(*screen, 70, 115, orange, "half bar centre");
  ExpectPixel(*screen, 23, 129, orange, "half bar upper left: the flipped cut leans left");
  ExpectPixel(*screen, 22, 102, black, "half bar lower left: cut away");

  // The half-size progress spans x 20..220, y 40..70.
  ExpectPixel(*screen, 60, 55, Color32(255, 128, 0, 255), "fill");
  ExpectPixel(*screen, 180, 55, Color32(51, 102, 153, 255), "background");
}

TEST_F(UIAngledRenderTest, AWindowTintsItsPictureWithThePatternExceptTheIgnoredColour) {
  // A 32-pixel pattern: its left half dark blue, its right half the colour to ignore. It repeats
  // every 16 screen pixels (two repeats per pattern width of window), so the 64-pixel window
  // shows four 8-pixel dark stripes.
  auto pattern = std::make_shared<engine::Texture2D>(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      pattern->SetPixel(x, y, x < 16 ? Color32(64, 64, 255, 255) : Color32(255, 255, 0, 255));
    }
  }
  pattern->filterMode = engine::FilterMode::Point;
  pattern->wrapMode = engine::WrapMode::Repeat;
  pattern->Apply();
  auto picture = std::make_shared<engine::Texture2D>(2, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) picture->SetPixel(x, y, Color32(200, 200, 200, 255));
  }
  picture->Apply();
  auto* window = Place<UIAngledWindow>("Window", canvas, 100, 100, 64, 64);
  window->backgroundTexture = engine::Sprite::Whole(picture, "picture");
  window->patternTexture = pattern;
  window->patternIgnoreColor = Color(1, 1, 0, 1);

  std::shared_ptr<engine::Texture2D> screen = Draw();
  ASSERT_NE(screen, nullptr);
  const Color32 tinted(50, 50, 200, 255);  // 200 x (64, 64, 255) / 255
  const Color32 plain(200, 200, 200, 255);
  for (int repeat = 0; repeat < 4; ++repeat) {
    const int left = 100 + 16 * repeat;
    ExpectPixel(*screen, left + 4, 130, tinted, "dark half of the pattern");
    ExpectPixel(*screen, left + 12, 130, plain, "ignored half of the pattern");
  }
  ExpectPixel(*screen, 96, 130, Color32(0, 0, 0, 255), "outside");
}

}  // namespace
}  // namespace game
