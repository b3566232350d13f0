#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/Field.h"

namespace game {

// Size of a generated mesh; triangles counts indices (three per triangle).
struct MeshStats {
  int32_t vertices = 0;
  int32_t triangles = 0;

  bool operator==(const MeshStats&) const = default;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("vertices", &MeshStats::vertices),
                           engine::Field("triangles", &MeshStats::triangles));
  }
};

}  // namespace game
