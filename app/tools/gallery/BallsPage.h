#pragma once

#include <memory>

#include "engine/resources/Texture2D.h"

namespace engine {
class Engine;
}

namespace vantu {

// The gallery's page of ball skins: every skin, in model order, and the "Generic" ball, each in
// its own cell with its name, as the pool hands them out (effects on, shown at the yaw the garage
// adds for them). The ring skin wears three rings and the road-trip skin eight stickers. Drawn at
// WIDTH x HEIGHT.
class BallsPage {
 public:
  static constexpr int COLUMNS = 10;
  static constexpr int ROWS = 6;
  static constexpr int CELL_WIDTH = 168;
  static constexpr int CELL_HEIGHT = 184;
  static constexpr int WIDTH = COLUMNS * CELL_WIDTH;
  static constexpr int HEIGHT = ROWS * CELL_HEIGHT;
  // Frames drawn before the picture: the part loads land, particles and lights get going.
  static constexpr int FRAMES = 45;

  // Builds the page in the engine's live scene and draws it; the picture, or null when nothing
  // could be drawn (no GL context).
  static std::shared_ptr<engine::Texture2D> Render(engine::Engine& engine);
};

}  // namespace vantu
