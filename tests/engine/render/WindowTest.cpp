#include "RenderTestScene.h"
#include "engine/base/LogCapture.h"
#include "engine/input/Screen.h"
#include "engine/render/Window.h"

namespace engine::testing {
namespace {

class WindowTest : public RenderTestScene {};

// The off-screen driver keeps its surface at the first size, so only the reported size is
// checked here; desktop windows resize their surface with the window.
TEST_F(WindowTest, ResizingReachesTheScreen) {
  Window* window = SharedWindow();
  window->SetSize(320, 200);
  EXPECT_EQ(Screen::Width(), 320);
  EXPECT_EQ(Screen::Height(), 200);
  window->SetSize(SIZE, SIZE);
  EXPECT_EQ(Screen::Width(), SIZE);
  EXPECT_EQ(Screen::Height(), SIZE);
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
