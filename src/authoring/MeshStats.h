#pragma once

#include <cstdint>

namespace game {

// Size of a generated mesh; triangles counts indices (three per triangle).
struct MeshStats {
  int32_t vertices = 0;
  int32_t triangles = 0;

  bool operator==(const MeshStats&) const = default;
};

}  // namespace game
