#pragma once

#include <vector>

#include "src/authoring/Edge3D.h"

namespace game {

// The placed edges at one end of a generated element, one per profile edge in profile order. A
// neighbouring element continues its texture from the edge with the same index.
class Slice3D {
 public:
  std::vector<Edge3D> edges;

  void AddEdge(const Edge3D& edge) { edges.push_back(edge); }
  const Edge3D& GetEdge(int index) const { return edges[static_cast<size_t>(index)]; }
  Edge3D& GetEdge(int index) { return edges[static_cast<size_t>(index)]; }
  int GetEdgesCount() const { return static_cast<int>(edges.size()); }
};

}  // namespace game
