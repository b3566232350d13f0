#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"

namespace game {

// Where the road-trip ball's stickers go: position i holds the place of the i-th sticker of a
// list. A data asset.
struct StickerLocations {
  struct StickerDetails {
    // The texture face: 1 or 2; any other value places nothing.
    int32_t face = 0;
    // The sticker's centre in texture coordinates, 0..1 across and up.
    engine::Vector2 location{0, 0};
    // Degrees, counter-clockwise.
    int32_t angle = 0;

    static constexpr auto Fields() {
      return std::make_tuple(engine::Field("face", &StickerDetails::face),
                             engine::Field("location", &StickerDetails::location),
                             engine::Field("angle", &StickerDetails::angle));
    }
  };

  std::vector<StickerDetails> stickers;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("stickers", &StickerLocations::stickers));
  }
};

}  // namespace game
