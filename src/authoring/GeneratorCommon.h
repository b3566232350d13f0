#pragma once

#include <vector>

#include "src/authoring/Edge2D.h"
#include "src/authoring/Edge3D.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/Triangulation.h"

namespace game {

// The steps every strip goes through: texture coordinates, then triangles.
class GeneratorCommon {
 public:
  // Writes every edge's textureDirection and every point's uv. v chains from connectEdge (the
  // neighbouring element's edge, or null) along the strip; u runs across each edge by the edge's
  // mapping. Walking backwards (advanceForward false) starts from the last edge.
  static void CalculateStripUVs(std::vector<Edge3D>& strip, const Edge2D& edge2D,
                                const Edge3D* connectEdge, bool advanceForward, bool inverseConnect,
                                float connectDisplacement);

  // Appends the strip's vertices and triangles (in each edge's submesh). The subdividing
  // triangulations cut segments into cells of about rezolution metres; a rezolution <= 0 there
  // is refused with a logged error and nothing is added.
  static bool AddStripToMesh(EditableMesh& editMesh, const std::vector<Edge3D>& strip,
                             Triangulation triangulation, float rezolution);
};

}  // namespace game
