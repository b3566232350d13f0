// vantu-ui-gallery --out <file.png>: draws the interface toolkit's sample screen off-screen and
// saves it as a PNG.

#include <filesystem>
#include <optional>

#include "app/tools/OffscreenPicture.h"
#include "app/tools/ToolArgs.h"
#include "app/tools/ui_gallery/UiGallery.h"

namespace {

constexpr const char* USAGE =
    "usage: vantu-ui-gallery --out <file.png>\n"
    "Draws the interface sample screen (720 x 1280, portrait) without a display and saves it.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> argument = vantu::OutArgument(argc, argv, USAGE);
  if (!argument) return 2;
  const std::filesystem::path& out = *argument;

  return vantu::WriteOffscreenPicture(
      "ui-gallery", UiGallery::WIDTH, UiGallery::HEIGHT, out,
      [](engine::Engine& engine) { return UiGallery::Render(engine); });
}
