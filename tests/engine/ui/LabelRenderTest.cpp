/*
 * Draws a panel of atlas icons and labels through the real render path and compares the picture
 * with a stored golden image. The fixture opens a window, starts an engine with a camera and a
 * canvas, and offers helpers that place elements by their lower-left corner. The test fills the
 * canvas, runs frames, reads the screen back and hands it to the comparison. A change in layout,
 * text or blending can therefore fail it, even where no single setting is checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "tests/support/gl/GoldenImage.h"
#include "tests/support/gl/TestWindow.h"

namespace engine {
namespace {

// The layout uses absolute coordinates made for this size: the panel of 340 x 220 at (10, 10)
// leaves a margin of 10 on all sides. Changing either number also changes the golden image.
constexpr int WIDTH = 360;
constexpr int HEIGHT = 240;

class LabelRender : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window has to exist before the engine, since rendering needs its GL context. A fatal
    // failure here skips the test body, while TearDown still runs and resets an engine pointer
    // that is merely null.
    ASSERT_NE(testing::TestWindow(WIDTH, HEIGHT), nullptr)
        << "no GL 3.3 context (offscreen video driver)";
    engine = std::make_unique<Engine>();
    render = &engine->GetOrAddSystem<RenderSystem>();
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // A fixed clear colour makes the pixels outside the panel predictable, as they are compared
    // too.
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.12f, 0.16f, 0.24f, 1);
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }
  void TearDown() override { engine.reset(); }

  // Lower-left corner at (x, y) on the screen.
  GameObject* Area(float x, float y, float w, float h) {
    GameObject* go = GameObject::Create("Element");
    go->GetTransform()->SetParent(canvas->GetTransform(), false);
    auto* rect = go->AddComponent<RectTransform>();
    // Both anchors share one point, so the size delta is the element's full size and does not
    // depend on the canvas.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({w, h});
    return go;
  }
  Label* MakeLabel(float x, float y, float w, float h, const std::string& text, int size) {
    auto* label = Area(x, y, w, h)->AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(size);
    return label;
  }
  Image* MakeImage(float x, float y, float w, float h, const char* sprite, Color color) {
    auto* image = Area(x, y, w, h)->AddComponent<Image>();
    image->SetSprite(SpriteAtlas::Default().Get(sprite));
    image->SetColor(color);
    return image;
  }

  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(LabelRender, LabelsAndAtlasIconsLookAsCommitted) {
  // The panel is created first, ahead of its siblings, because everything else lies within its
  // area.
  MakeImage(10, 10, 340, 220, "panel", Color(0.95f, 0.95f, 1, 0.95f))->SetType(Image::Type::Sliced);
  MakeImage(24, 176, 40, 40, "coin", Color(1, 0.8f, 0.1f, 1));
  MakeImage(70, 176, 40, 40, "star", Color(1, 0.85f, 0.2f, 1));
  MakeImage(116, 176, 40, 40, "ball", Color(0.3f, 0.6f, 1, 1));
  MakeImage(162, 176, 40, 40, "lock", Color(0.3f, 0.3f, 0.35f, 1));
  MakeImage(208, 176, 40, 40, "ring", Color(0.2f, 0.8f, 0.4f, 1));

  Label* counter = MakeLabel(250, 176, 90, 40, "1 250", 26);
  counter->SetAlignment(TextAnchor::MiddleRight);
  counter->SetFontStyle(FontStyle::Bold);
  counter->SetColor(Color(0.15f, 0.15f, 0.2f, 1));

  // One label mixes three styles: the number has its own colour, and the tail is drawn at 60% of
  // 34, about 20.
  Label* title =
      MakeLabel(20, 120, 320, 50, "LEVEL <color=#E0301E>12</color> <size=60%>of 40</size>", 34);
  title->SetAlignment(TextAnchor::MiddleCenter);
  title->SetColor(Color(0.1f, 0.1f, 0.15f, 1));

  Label* body = MakeLabel(24, 60, 200, 56, "Wrapped text keeps to its box and aligns left.", 16);
  body->SetColor(Color(0.25f, 0.25f, 0.3f, 1));

  Label* name = MakeLabel(230, 60, 110, 56, "<b>Bob</b>", 15);
  // With markup off, the tags must appear in the picture as plain characters.
  name->SetSupportRichText(false);
  name->SetAlignment(TextAnchor::UpperRight);
  name->SetColor(Color(0.2f, 0.3f, 0.7f, 1));

  Label* fit = MakeLabel(24, 20, 312, 34, "Best fit shrinks a long line to its box", 40);
  // The line is too long for 312 units at size 40, so a size between the two limits has to be
  // found.
  fit->SetResizeTextForBestFit(true);
  fit->SetResizeTextMinSize(8);
  fit->SetResizeTextMaxSize(40);
  fit->SetAlignment(TextAnchor::MiddleCenter);
  fit->SetColor(Color(0.1f, 0.45f, 0.2f, 1));

  engine->RunFrame();
  engine->RunFrame();
  auto screen = render->ReadScreen();
  // Stops the test before the null pointer would be dereferenced below.
  ASSERT_NE(screen, nullptr);
  testing::GoldenImage::ExpectMatches(*screen, "tests/engine/ui/golden", "label_panel");
}

}  // namespace
}  // namespace engine
