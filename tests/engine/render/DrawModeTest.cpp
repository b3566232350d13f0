// Which frames the render system draws: every frame, only those something reads (a screenshot, a
// frame asked for), or none; the passes' per-frame work in the frames left undrawn; and the window
// opened only once a frame is drawn.
#include <filesystem>
#include <optional>

#include "RenderTestScene.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

struct CountingPass : RenderPass {
  int drawn = 0;
  int notDrawn = 0;
  void AfterCameras(int, int) override { ++drawn; }
  void FrameNotDrawn(int width, int height) override {
    ++notDrawn;
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
  }
};

// Slides along x by a step each frame, so a picture tells which frame it shows.
struct Slider : Component {
  void Update() override {
    GetTransform()->SetPosition(GetTransform()->GetPosition() + Vector3(0.05f, 0, 0));
  }
};

class DrawModeTest : public RenderTestScene {
 protected:
  // The window is opened by the tests that want it from the start; the others open it through
  // the render system.
  void SetUp() override { NewEngine(); }
  void TearDown() override {
    render->RemovePass(&pass);
    RenderTestScene::TearDown();
  }

  void NewEngine() {
    if (render) render->RemovePass(&pass);
    engine.reset();
    engine = std::make_unique<Engine>();
    RenderSettings::Reset();
    render = &engine->GetOrAddSystem<RenderSystem>();
    pass = CountingPass{};
    render->AddPass(&pass);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
  }

  // A floor, a box sliding over it and the sun casting the box's shadow, seen from above.
  void SlidingBoxInTheSun(LightShadows shadows) {
    AddMesh("Floor", ProceduralMeshes::Plane(Vector2(20, 20), 1), Colored("Standard", Color::WHITE),
            Vector3(0));
    GameObject* box = AddMesh("Box", ProceduralMeshes::Box(), Colored("Standard", Color::RED),
                              Vector3(-2, 1.5f, 0));
    box->AddComponent<Slider>();
    AddSun(Vector3(60, 30, 0))->shadows = shadows;
    Camera* camera = AddCamera(Vector3(0, 12, -6), Vector3(0, 0, 0));
    camera->clearFlags = CameraClearFlags::SolidColor;
  }

  CountingPass pass;
};

TEST_F(DrawModeTest, OnlyTheFramesTheModeAsksForAreDrawn) {
  ASSERT_NE(SharedWindow(), nullptr) << "no GL 3.3 context (offscreen video driver)";
  struct Case {
    const char* name;
    DrawMode mode;
    bool askForFrame;
    bool screenshot;
    int drawn;  // of the three frames run
  };
  const Case cases[] = {
      {"all", DrawMode::All, false, false, 3},
      {"all, shot", DrawMode::All, false, true, 3},
      {"read", DrawMode::Read, false, false, 0},
      {"read, asked", DrawMode::Read, true, false, 1},
      {"read, shot", DrawMode::Read, false, true, 1},
      {"none, asked", DrawMode::None, true, false, 0},
      {"none, shot", DrawMode::None, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewEngine();
    AddCamera(Vector3(0, 0, -5), Vector3(0));
    TempFolder folder;
    render->SetDrawMode(c.mode);
    LogCapture log;
    if (c.askForFrame) render->DrawNextFrame();
    if (c.screenshot) render->CaptureScreenshot(folder.Path() / "shot.png");
    Frames(3);
    EXPECT_EQ(render->FramesDrawn(), static_cast<uint64_t>(c.drawn));
    EXPECT_EQ(pass.drawn, c.drawn);
    EXPECT_EQ(pass.notDrawn, 3 - c.drawn);
    if (!c.screenshot) continue;
    const bool saved = c.mode != DrawMode::None;
    EXPECT_EQ(render->LastScreenshotResult(), std::optional<bool>(saved));
    EXPECT_EQ(std::filesystem::exists(folder.Path() / "shot.png"), saved);
    EXPECT_EQ(log.Contains(LogLevel::Error, "not taken"), !saved);
  }
}

TEST_F(DrawModeTest, AFrameDrawnAloneLooksAsWhenEveryFrameIsDrawn) {
  ASSERT_NE(SharedWindow(), nullptr) << "no GL 3.3 context (offscreen video driver)";
  constexpr int FRAMES = 30;
  auto play = [&](DrawMode mode, LightShadows shadows) {
    NewEngine();
    SlidingBoxInTheSun(shadows);
    render->SetDrawMode(mode);
    Frames(FRAMES - 1);
    render->DrawNextFrame();
    Frames(1);
    return render->ReadScreen();
  };
  auto everyFrame = play(DrawMode::All, LightShadows::Hard);
  EXPECT_EQ(render->FramesDrawn(), static_cast<uint64_t>(FRAMES));
  auto unshaded = play(DrawMode::Read, LightShadows::None);
  auto lastOnly = play(DrawMode::Read, LightShadows::Hard);
  EXPECT_EQ(render->FramesDrawn(), 1u);
  ASSERT_NE(everyFrame, nullptr);
  ASSERT_NE(unshaded, nullptr);
  ASSERT_NE(lastOnly, nullptr);
  int different = 0;
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x)
      different += everyFrame->GetPixel(x, y) != lastOnly->GetPixel(x, y);
  }
  EXPECT_EQ(different, 0);
  // The frame drawn alone has its shadow map, and shows where the box is in that frame.
  EXPECT_NE(lastOnly->Data(), unshaded->Data());
  render->DrawNextFrame();
  Frames(1);
  auto next = render->ReadScreen();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next->Data(), lastOnly->Data());
}

TEST_F(DrawModeTest, TheWindowOpensWhenTheFirstFrameIsDrawnAndIsAskedForOnce) {
  if (GraphicsContext::IsCurrent()) {
    GTEST_SKIP() << "another test of this program opened the window first (ctest runs each "
                    "test on its own)";
  }
  AddCamera(Vector3(0, 0, -5), Vector3(0));
  render->SetDrawMode(DrawMode::Read);
  int asked = 0;
  render->SetWindowOpener([&]() -> Window* {
    ++asked;
    return nullptr;  // no context to be had
  });
  Frames(3);
  EXPECT_EQ(asked, 0);
  TempFolder folder;
  render->CaptureScreenshot(folder.Path() / "shot.png");
  Frames(3);
  render->DrawNextFrame();
  Frames(1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(render->FramesDrawn(), 0u);
  EXPECT_EQ(pass.notDrawn, 7);
  EXPECT_FALSE(render->LastScreenshotResult());

  // A later opener that finds a context: the waiting screenshot is taken in the next frame.
  render->SetWindowOpener([&]() -> Window* {
    ++asked;
    return SharedWindow();
  });
  Frames(1);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(GraphicsContext::IsCurrent());
  EXPECT_EQ(render->FramesDrawn(), 1u);
  EXPECT_EQ(render->LastScreenshotResult(), std::optional<bool>(true));
  Frames(2);
  render->DrawNextFrame();
  Frames(1);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(render->FramesDrawn(), 2u);
  EXPECT_EQ(pass.drawn, 2);
  EXPECT_EQ(pass.notDrawn, 9);
}

}  // namespace
}  // namespace engine::testing
