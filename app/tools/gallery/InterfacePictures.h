#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace vantu {

// The interface's pictures made from the game's own content, written into the content folder
// (committed; no run draws them): a 128 px icon of every ball skin in the icon-order table's
// order (UI/BallIcons/<skin>.png, lit as the garage shows the ball, on a clear background), a
// preview of every world as the gradient of its sky's colours (UI/WorldPreviews/Environment_<id>
// .png) and the pictures of the interface's particles cut from the generated atlas
// (UI/Particles/<name>.png).
class InterfacePictures {
 public:
  static constexpr int ICON = 128;
  static constexpr int COLUMNS = 8;
  static constexpr int ROWS = 7;
  static constexpr int WIDTH = COLUMNS * ICON;
  static constexpr int HEIGHT = ROWS * ICON;
  static constexpr int PREVIEW_WIDTH = 256;
  static constexpr int PREVIEW_HEIGHT = 160;
  // Frames drawn before the icons are read: the part loads land and the effects get going.
  static constexpr int FRAMES = 30;

  // Writes every picture below `contentRoot`; false (logged) when one could not be written.
  static bool Write(engine::Engine& engine, const std::filesystem::path& contentRoot);
  // The file of a skin's icon and of a world's preview, relative to the content folder.
  static std::filesystem::path IconFile(int skin);
  static std::filesystem::path PreviewFile(int environmentId);
};

}  // namespace vantu
