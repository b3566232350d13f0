#pragma once

#include <memory>

#include "engine/resources/Texture2D.h"

namespace engine {
class Engine;
}

namespace vantu {

// The gallery's page of obstacle skins: two skinable kinds to a row (box and crate, wall and
// spike, hammer and propeller, barrier and slider), each kind's looks in value order from the
// neutral one, each loaded by name as the obstacles load it, put on the obstacle layer
// and sized with a level's usual values:
//   box 1; crate (1, 1); wall 3 wide; hammer lenght 2, head 1; propeller 2 blades of length 2 on
//   a hub of 1; barrier scale 1, length 2 (two spikes after the first); slider 1; spike 1.
// Drawn at WIDTH x HEIGHT.
class ObstaclesPage {
 public:
  // No larger than the balls page, so both draw into one test window.
  static constexpr int COLUMNS = 8;
  static constexpr int ROWS = 4;
  static constexpr int CELL_WIDTH = 210;
  static constexpr int CELL_HEIGHT = 276;
  static constexpr int WIDTH = COLUMNS * CELL_WIDTH;
  static constexpr int HEIGHT = ROWS * CELL_HEIGHT;
  // Frames drawn before the picture; the saw blades turn meanwhile.
  static constexpr int FRAMES = 10;

  // Builds the page in the engine's live scene and draws it; the picture, or null when nothing
  // could be drawn (no GL context).
  static std::shared_ptr<engine::Texture2D> Render(engine::Engine& engine);
};

}  // namespace vantu
