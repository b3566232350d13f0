#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/resources/Texture2D.h"

namespace engine {
class Engine;
}

namespace vantu {

// The gallery's page of worlds: the same little stretch of course under each of the 21 worlds,
// put on by the environment setter as the game puts a world on (sky, ambient light, fog, sun, the
// snow of the snow world and the pipes' Christmas look), labelled with the world's id. The course
// runs far enough into the fog for it to show. Drawn at WIDTH x HEIGHT.
class WorldsPage {
 public:
  static constexpr std::array<int32_t, 21> WORLDS = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                     12, 13, 14, 15, 16, 17, 18, 19, 20, 806};
  static constexpr int COLUMNS = 7;
  static constexpr int ROWS = 3;
  static constexpr int CELL_WIDTH = 240;
  static constexpr int CELL_HEIGHT = 230;
  static constexpr int WIDTH = COLUMNS * CELL_WIDTH;
  static constexpr int HEIGHT = ROWS * CELL_HEIGHT;
  // Frames drawn under each world before its cell is taken.
  static constexpr int FRAMES = 2;
  // Seconds of snowfall run ahead, so the snow world's cell shows it falling.
  static constexpr float SNOW_PREWARM = 6;

  // Builds the page in the engine's live scene and draws it; the picture, or null when nothing
  // could be drawn (no GL context).
  static std::shared_ptr<engine::Texture2D> Render(engine::Engine& engine);
};

}  // namespace vantu
