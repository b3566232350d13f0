// vantu-gallery <page> --out <file.png>: draws one page of the game's content off-screen and
// saves it as a PNG. Pages: balls, obstacles, ui-elements.

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/tools/OffscreenPicture.h"
#include "app/tools/gallery/BallsPage.h"
#include "app/tools/gallery/ObstaclesPage.h"
#include "app/tools/gallery/UiElementsPage.h"

namespace {

constexpr const char* USAGE =
    "usage: vantu-gallery <page> --out <file.png>\n"
    "Draws a page of the game's content without a display and saves it.\n"
    "  balls      every ball skin and the Generic ball, labelled, as the ball-view pool shows "
    "them\n"
    "  obstacles  every obstacle skin, labelled, loaded and sized as a level sizes it\n"
    "  ui-elements  the game's interface elements in its style: displays, timers, buttons,\n"
    "             toggles, bars, a connector and a dialog over its underlay\n";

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
  if ((page != "balls" && page != "obstacles" && page != "ui-elements") || out.empty()) {
    std::fputs(USAGE, stderr);
    return 2;
  }

  if (page == "ui-elements") {
    return vantu::WriteOffscreenPicture(
        "gallery", vantu::UiElementsPage::WIDTH, vantu::UiElementsPage::HEIGHT, out,
        [](engine::Engine& engine) { return vantu::UiElementsPage::Render(engine); });
  }
  const bool balls = page == "balls";
  return vantu::WriteOffscreenPicture(
      "gallery", balls ? vantu::BallsPage::WIDTH : vantu::ObstaclesPage::WIDTH,
      balls ? vantu::BallsPage::HEIGHT : vantu::ObstaclesPage::HEIGHT, out,
      [balls](engine::Engine& engine) {
        return balls ? vantu::BallsPage::Render(engine) : vantu::ObstaclesPage::Render(engine);
      });
}
