#include <string>
#include <utility>

#include "RenderTestScene.h"
#include "engine/base/LogCapture.h"
#include "engine/input/Screen.h"
#include "engine/render/Window.h"

namespace engine::testing {
namespace {

class WindowTest : public RenderTestScene {};

// The screen follows the size, and so does the drawing surface: a window grown past its first
// size draws its corners (an off-screen surface used to keep its first size, so the upper part of
// a taller frame was never drawn and a program's later, taller pictures were cut off).
TEST_F(WindowTest, ResizingReachesTheScreenAndTheSurface) {
  Window* window = SharedWindow();
  Camera* camera = AddCamera(Vector3(0, 0, -5), Vector3(0, 0, 0));
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color(0.2f, 0.6f, 0.2f, 1);
  for (const auto& [width, height] :
       {std::pair{48, 32}, std::pair{320, 600}, std::pair{640, 90}, std::pair{SIZE, SIZE}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    window->SetSize(width, height);
    EXPECT_EQ(Screen::Width(), width);
    EXPECT_EQ(Screen::Height(), height);
    engine->RunFrame();
    const std::shared_ptr<Texture2D> screen = render->ReadScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Width(), width);
    ASSERT_EQ(screen->Height(), height);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{width - 1, height - 1},
                               std::pair{0, height - 1}, std::pair{width - 1, 0}}) {
      EXPECT_TRUE(Near(PixelAt(*screen, x, y), Color32(51, 153, 51, 255)))
          << "pixel " << x << ", " << y;
    }
  }
}

TEST_F(WindowTest, ASecondWindowIsRefused) {
  LogCapture log;
  WindowOptions options;
  options.hidden = true;
  options.rememberInPrefs = false;
  EXPECT_EQ(Window::Open(options), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine::testing
