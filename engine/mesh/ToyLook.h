#pragma once

#include "engine/math/Color.h"
#include "engine/mesh/Mesh.h"

namespace engine {

// The flat-shaded, vertex-coloured look the game uses while it has no art: every triangle gets
// its own three vertices with the face normal, and a colour near the base colour so neighbouring
// facets read apart under a single light.
struct ToyLookOptions {
  // Used where the source mesh has no vertex colours; otherwise the colour of each face's
  // corners (averaged) is the base.
  Color color = Color(0.85f, 0.85f, 0.85f, 1);
  // Largest brightness change of a face, as a fraction of its base colour.
  float variation = 0.08f;
  // The same seed gives the same facets, so a level looks the same on every run.
  int seed = 1;
};

class ToyLook {
 public:
  // Sub-meshes stay sub-meshes; uv0 is carried over; other channels are dropped. Line and point
  // sub-meshes are refused (empty mesh, logged).
  static Mesh Apply(const Mesh& source, const ToyLookOptions& options = {});
};

}  // namespace engine
