// The registry's template drawn off screen and probed: the main canvas on its camera with the
// top counters where a phone shows them, the black screen covering a portrait and a landscape
// screen alike, and the 3D skip ticket drawn by its own camera over the interface.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/effects/EffectComponents.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/foundation/Single.h"
#include "src/ui/UI.h"
#include "src/ui/UiComponents.h"
#include "tests/support/gl/TestWindow.h"
#include "tests/ui/InterfaceTemplateComponents.h"

namespace game {
namespace {

// The scene's own camera clears to this; the interface cameras only clear depth.
constexpr engine::Color BACKGROUND{0.2f, 0.6f, 0.2f, 1};

class UIRenderTest : public ::testing::Test {
 protected:
  void Open(int width, int height) {
    if (!engine::testing::TestWindow(width, height)) GTEST_SKIP() << "no GL context";
    Singles::ResetForTests();
    testing::RegisterInterfaceTemplateComponents();
    render = &engine.GetOrAddSystem<engine::RenderSystem>();
    auto* world = engine::GameObject::Create("GameCamera")->AddComponent<engine::Camera>();
    world->clearFlags = engine::CameraClearFlags::SolidColor;
    world->backgroundColor = BACKGROUND;
    world->cullingMask = 1;
    const engine::GameObject* original = engine::Resources::LoadTemplate(UI::TEMPLATE_PATH);
    ASSERT_NE(original, nullptr);
    registry = engine::Instantiate(original)->GetComponent<UI>();
    registry->Init();
    // Through the settling pass, however many screens it brings on (ten a frame), and one frame
    // more for the last of them to hide.
    for (int i = 0; i < 30 && !UI::isLoaded; ++i) engine.RunFrame();
    ASSERT_TRUE(UI::isLoaded);
    engine.RunFrame();
  }
  void TearDown() override {
    UI::isLoaded = false;
    engine::Screen::Reset();
  }
  // VANTU_UI_RENDER_DUMP=<folder> keeps the probed pictures for a look.
  static void Dump(const engine::Texture2D& screen, const std::string& name) {
    if (const char* folder = std::getenv("VANTU_UI_RENDER_DUMP")) {
      engine::PngImage::Write(screen, std::string(folder) + "/" + name + ".png");
    }
  }
  std::shared_ptr<engine::Texture2D> Draw() {
    engine.RunFrame();
    return render->ReadScreen();
  }
  // Pixels from the lower left, as fractions of the screen.
  static bool IsBackground(const engine::Texture2D& screen, float x, float y) {
    const engine::Color32 c = screen.GetPixel(static_cast<int>(x * (screen.Width() - 1)),
                                              static_cast<int>(y * (screen.Height() - 1)));
    return std::abs(c.r - 51) < 6 && std::abs(c.g - 153) < 6 && std::abs(c.b - 51) < 6;
  }
  static bool IsBlack(const engine::Texture2D& screen, float x, float y) {
    const engine::Color32 c = screen.GetPixel(static_cast<int>(x * (screen.Width() - 1)),
                                              static_cast<int>(y * (screen.Height() - 1)));
    return c.r < 6 && c.g < 6 && c.b < 6;
  }

  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
  UI* registry = nullptr;
};

TEST_F(UIRenderTest, AfterStartUpTheInterfaceDrawsNothingUntilAScreenShowsIt) {
  Open(270, 480);
  auto screen = Draw();
  for (float x : {0.05f, 0.5f, 0.95f}) {
    for (float y : {0.05f, 0.5f, 0.95f}) {
      EXPECT_TRUE(IsBackground(*screen, x, y)) << x << ", " << y;
    }
  }
}

TEST_F(UIRenderTest, TheCountersSitAtTheTopLeftOfAPortraitScreen) {
  Open(270, 480);
  registry->displayCoins->Show(true);
  registry->SetActiveDisplayRVTickets(true, 3, true);
  auto screen = Draw();
  Dump(*screen, "counters");
  // The coin icon's centre: 90 units in from the left, 90 down from the top of 1080x1920.
  EXPECT_FALSE(IsBackground(*screen, 90.0f / 1080, 1 - 90.0f / 1920)) << "the coin icon";
  EXPECT_FALSE(IsBackground(*screen, 430.0f / 1080, 1 - 90.0f / 1920)) << "the ticket icon";
  EXPECT_TRUE(IsBackground(*screen, 0.5f, 0.5f));
  EXPECT_TRUE(IsBackground(*screen, 0.05f, 0.05f));
}

TEST_F(UIRenderTest, TheBlackScreenCoversPortraitAndLandscapeScreensEdgeToEdge) {
  for (const auto& [width, height] : {std::pair{270, 480}, std::pair{480, 270}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Open(width, height);
    registry->ShowTransitionScreen(0, nullptr, false);
    auto screen = Draw();
    for (float x : {0.01f, 0.5f, 0.99f}) {
      for (float y : {0.01f, 0.5f, 0.99f}) EXPECT_TRUE(IsBlack(*screen, x, y)) << x << ", " << y;
    }
    registry->HideTransitionScreen(0, nullptr);
    screen = Draw();
    EXPECT_TRUE(IsBackground(*screen, 0.5f, 0.5f));
    engine::DestroyImmediate(registry->GetGameObject());
  }
}

TEST_F(UIRenderTest, TheSkipTicketIsDrawnAtTheUpperMiddleOnItsWay) {
  Open(270, 480);
  registry->ConsumeRVTicket(0, nullptr);
  for (int i = 0; i < 30; ++i) engine.RunFrame();  // 0.5 s: at the end of its flight
  auto screen = Draw();
  Dump(*screen, "ticket");
  EXPECT_FALSE(IsBackground(*screen, 0.5f, 0.85f)) << "the ticket";
  EXPECT_TRUE(IsBackground(*screen, 0.5f, 0.4f));
  for (int i = 0; i < 70; ++i) engine.RunFrame();
  screen = Draw();
  EXPECT_TRUE(IsBackground(*screen, 0.5f, 0.85f)) << "gone after 1.5 s";
}

}  // namespace
}  // namespace game
