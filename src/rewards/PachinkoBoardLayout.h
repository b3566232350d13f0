#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/math/Color.h"

namespace engine {
class Transform;
}

namespace game {

class PachinkoBehaviour;

// Where the board's parts stand, read from "Settings/PachinkoBoard": the board is built from it
// under the machine's board object, so the layout can be tuned without touching the code. The
// board stands in its local x-y plane, centred on its object; balls fall along -y.
struct PachinkoBoardLayout {
  static constexpr std::string_view RESOURCE = "Settings/PachinkoBoard";

  struct Diamond {
    float x = 0;
    float y = 0;
    float size = 0.3f;
    engine::Color tint{0.3f, 0.8f, 1, 1};
    static constexpr auto Fields() {
      return std::make_tuple(engine::Field("x", &Diamond::x), engine::Field("y", &Diamond::y),
                             engine::Field("size", &Diamond::size),
                             engine::Field("tint", &Diamond::tint));
    }
  };
  struct Prize {
    float x = 0;
    float y = 0;
    float radius = 0.3f;
    static constexpr auto Fields() {
      return std::make_tuple(engine::Field("x", &Prize::x), engine::Field("y", &Prize::y),
                             engine::Field("radius", &Prize::radius));
    }
  };

  float width = 6;
  float height = 9;
  float depth = 0.5f;
  float wall = 0.2f;
  float ballRadius = 0.16f;
  float ballY = 4;
  // Bounce of the balls and everything they touch: enough that no ball comes to rest on a needle.
  float bounciness = 0.5f;
  float friction = 0.05f;
  float needleRadius = 0.07f;
  float needleTop = 3.2f;
  int needleRows = 9;
  int needleColumns = 9;
  float needleSpacingX = 0.62f;
  float needleSpacingY = 0.6f;
  // Needles closer than this to a diamond or prize are left out.
  float needleClearance = 0.25f;
  std::vector<Diamond> diamonds;
  std::vector<Prize> prizes;
  float binHeight = 1;
  float dividerWidth = 0.1f;
  engine::Color boardColor{0.16f, 0.2f, 0.42f, 1};
  engine::Color needleColor{0.92f, 0.86f, 0.6f, 1};
  engine::Color ballColor{0.95f, 0.95f, 0.98f, 1};
  engine::Color prizeColor{1, 0.55f, 0.2f, 1};

  static constexpr auto Fields() {
    using L = PachinkoBoardLayout;
    return std::make_tuple(
        engine::Field("width", &L::width), engine::Field("height", &L::height),
        engine::Field("depth", &L::depth), engine::Field("wall", &L::wall),
        engine::Field("ballRadius", &L::ballRadius), engine::Field("ballY", &L::ballY),
        engine::Field("bounciness", &L::bounciness), engine::Field("friction", &L::friction),
        engine::Field("needleRadius", &L::needleRadius), engine::Field("needleTop", &L::needleTop),
        engine::Field("needleRows", &L::needleRows),
        engine::Field("needleColumns", &L::needleColumns),
        engine::Field("needleSpacingX", &L::needleSpacingX),
        engine::Field("needleSpacingY", &L::needleSpacingY),
        engine::Field("needleClearance", &L::needleClearance),
        engine::Field("diamonds", &L::diamonds), engine::Field("prizes", &L::prizes),
        engine::Field("binHeight", &L::binHeight), engine::Field("dividerWidth", &L::dividerWidth),
        engine::Field("boardColor", &L::boardColor), engine::Field("needleColor", &L::needleColor),
        engine::Field("ballColor", &L::ballColor), engine::Field("prizeColor", &L::prizeColor));
  }

  // The stored layout; the built-in values when it is missing or does not read (logged).
  static PachinkoBoardLayout Load();
  // Nullopt with the reason when the text does not read or the layout cannot stand: a
  // non-positive size, fewer than two prizes, needles that leave no room for the ball.
  static std::optional<PachinkoBoardLayout> Read(std::string_view text, std::string& error);

  // The whole board under `root`: the physical board (walls, needles, diamonds, the two prizes,
  // five bins with "Targets" triggers), the visible prizes, the progress bar, the hammer on its
  // mount, the hidden ball template, and the sound player. Returns the board's behaviour, added
  // to root's object disabled so the caller enables it when it is shown.
  PachinkoBehaviour* Build(engine::Transform& root) const;

  float BinWidth() const { return width / 5; }
  float FloorY() const { return -height / 2; }
};

}  // namespace game
