// vantu-gallery <page> --out <file.png>: draws one page of the game's content off-screen and
// saves it as a PNG. Pages: balls, obstacles.

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/tools/gallery/BallsPage.h"
#include "app/tools/gallery/ObstaclesPage.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace {

constexpr const char* USAGE =
    "usage: vantu-gallery <page> --out <file.png>\n"
    "Draws a page of the game's content without a display and saves it.\n"
    "  balls      every ball skin and the Generic ball, labelled, as the ball-view pool shows "
    "them\n"
    "  obstacles  every obstacle skin, labelled, loaded and sized as a level sizes it\n";

}  // namespace

int main(int argc, char** argv) {
  std::string page;
  std::filesystem::path out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (page.empty() && arg.rfind("--", 0) != 0) {
      page = arg;
    } else {
      std::fputs(USAGE, stderr);
      return 2;
    }
  }
  if ((page != "balls" && page != "obstacles") || out.empty()) {
    std::fputs(USAGE, stderr);
    return 2;
  }

  const bool balls = page == "balls";
  static engine::Window* window = engine::Window::OpenOffscreen(
      balls ? vantu::BallsPage::WIDTH : vantu::ObstaclesPage::WIDTH,
      balls ? vantu::BallsPage::HEIGHT : vantu::ObstaclesPage::HEIGHT);
  if (!window) {
    engine::Log::Error("[gallery] no GL context to draw in");
    return 1;
  }
  engine::Engine engine;
  engine.GetOrAddSystem<engine::RenderSystem>().SetWindow(window);
  auto picture = balls ? vantu::BallsPage::Render(engine) : vantu::ObstaclesPage::Render(engine);
  if (!picture || !engine::PngImage::Write(*picture, out)) {
    engine::Log::Error("[gallery] could not write " + out.string());
    return 1;
  }
  engine::Log::Info("[gallery] wrote " + out.string());
  return 0;
}
