// vantu-gallery <page> --out <file.png>: draws one page of the game's content off-screen and
// saves it as a PNG. Pages: balls, obstacles, worlds, ui-elements.

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/tools/OffscreenPicture.h"
#include "app/tools/gallery/Pages.h"

namespace {

constexpr const char* USAGE =
    "usage: vantu-gallery <page> --out <file.png>\n"
    "Draws a page of the game's content without a display and saves it.\n"
    "  balls      every ball skin and the Generic ball, labelled, as the ball-view pool shows "
    "them\n"
    "  obstacles  every obstacle skin, labelled, loaded and sized as a level sizes it\n"
    "  worlds     a stretch of course under each of the 21 worlds, labelled with its id\n"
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
  const vantu::GalleryPage* chosen = vantu::FindGalleryPage(page);
  if (!chosen || out.empty()) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  return vantu::WriteOffscreenPicture("gallery", chosen->width, chosen->height, out,
                                      chosen->render);
}
