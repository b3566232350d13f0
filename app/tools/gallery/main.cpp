// vantu-gallery <page> --out <file.png>: draws one page of the game's content off-screen and
// saves it as a PNG. Pages: balls, obstacles, worlds, ui-elements, ui-widgets.
// vantu-gallery icons [--out <content folder>]: writes the interface's ball icons, world previews
// and particle pictures into the content folder.

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/tools/OffscreenPicture.h"
#include "app/tools/gallery/InterfacePictures.h"
#include "app/tools/gallery/Pages.h"
#include "engine/resources/Resources.h"

namespace {

constexpr const char* USAGE =
    "usage: vantu-gallery <page> --out <file.png>\n"
    "Draws a page of the game's content without a display and saves it.\n"
    "  balls      every ball skin and the Generic ball, labelled, as the ball-view pool shows "
    "them\n"
    "  obstacles  every obstacle skin, labelled, loaded and sized as a level sizes it\n"
    "  worlds     a stretch of course under each of the 21 worlds, labelled with its id\n"
    "  ui-elements  the game's interface elements in its style: displays, timers, buttons,\n"
    "             toggles, bars, a connector and a dialog over its underlay\n"
    "  ui-widgets   the small widgets, streams, check mark, 3D ticket, glasses, ball icons and\n"
    "             world previews\n"
    "usage: vantu-gallery icons [--out <content folder>]\n"
    "Writes the ball icons, world previews and particle pictures into the content folder\n"
    "(UI/BallIcons, UI/WorldPreviews, UI/Particles; the source tree's content/ by default).\n";

int WriteIcons(const std::filesystem::path& root) {
  // Without a GL context there is no window, so the run ends with exit 1 before an engine is
  // built.
  static engine::Window* window = engine::Window::OpenOffscreen(vantu::InterfacePictures::WIDTH,
                                                                vantu::InterfacePictures::HEIGHT);
  if (!window) {
    engine::Log::Error("[gallery] no GL context to draw in");
    return 1;
  }
  // The window goes into the render system before Write is called, because Write draws through
  // this engine.
  engine::Engine engine;
  engine.GetOrAddSystem<engine::RenderSystem>().SetWindow(window);
  if (!vantu::InterfacePictures::Write(engine, root)) return 1;
  engine::Log::Info("[gallery] wrote the interface pictures into " + root.string());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string page;
  std::filesystem::path out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // "--out" takes the argument after it and steps i past it. As the last argument it has no
    // value, so it fails this test and ends in the usage branch: "worlds --out" exits with 2.
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (page.empty() && arg.rfind("--", 0) != 0) {
      // Only the first argument that does not begin with "--" becomes the page; rfind with
      // position 0 matches at the very start alone. A second page name or an unknown option prints
      // the usage.
      page = arg;
    } else {
      std::fputs(USAGE, stderr);
      return 2;
    }
  }
  // Icons are handled before the page lookup because their output folder is optional, while a page
  // must be given a file to write to.
  if (page == "icons") return WriteIcons(out.empty() ? engine::Resources::Root() : out);
  const vantu::GalleryPage* chosen = vantu::FindGalleryPage(page);
  if (!chosen || out.empty()) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  return vantu::WriteOffscreenPicture("gallery", chosen->width, chosen->height, out,
                                      chosen->render);
}
