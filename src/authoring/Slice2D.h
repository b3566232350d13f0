#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "src/authoring/Edge2D.h"

namespace game {

// A profile: the edges a generator sweeps along the frames, and how many submeshes they need.
class Slice2D {
 public:
  int32_t subMeshCount = 0;
  std::vector<Edge2D> edges;

  std::vector<Edge2D> GetEdges() const { return edges; }
  void SetEdges(std::vector<Edge2D> value) { edges = std::move(value); }
};

}  // namespace game
