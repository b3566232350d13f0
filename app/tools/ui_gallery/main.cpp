// vantu-ui-gallery --out <file.png>: draws the interface toolkit's sample screen off-screen and
// saves it as a PNG.

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/tools/ui_gallery/UiGallery.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace {

constexpr const char* USAGE =
    "usage: vantu-ui-gallery --out <file.png>\n"
    "Draws the interface sample screen (720 x 1280, portrait) without a display and saves it.\n";

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fputs(USAGE, stderr);
      return 2;
    }
  }
  if (out.empty()) {
    std::fputs(USAGE, stderr);
    return 2;
  }

  static engine::Window* window =
      engine::Window::OpenOffscreen(UiGallery::WIDTH, UiGallery::HEIGHT);
  if (!window) {
    engine::Log::Error("[ui-gallery] no GL context to draw in");
    return 1;
  }
  engine::Engine engine;
  engine.GetOrAddSystem<engine::RenderSystem>().SetWindow(window);
  auto picture = UiGallery::Render(engine);
  if (!picture || !engine::PngImage::Write(*picture, out)) {
    engine::Log::Error("[ui-gallery] could not write " + out.string());
    return 1;
  }
  engine::Log::Info("[ui-gallery] wrote " + out.string());
  return 0;
}
