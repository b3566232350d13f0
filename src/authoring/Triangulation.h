#pragma once

#include <cstdint>

namespace game {

// None: two triangles per quad. ZigZag: quads cut across into cells of two triangles.
// XCross: cells with a centre vertex and four triangles.
enum class Triangulation : int32_t {
  None = 0,
  ZigZag = 1,
  XCross = 2,
};

}  // namespace game
