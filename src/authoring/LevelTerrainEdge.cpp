/*
 * Builds the rendered and collider meshes of the rounded cap by filling the static settings of
 * GeneratorTerrainEdge and then calling GenerateMesh. Since those settings are shared between
 * edges, each builder resets them first and sets what it needs before generating. The renderer
 * build also keeps the first slice, while the collider build throws it away.
 */
#include "src/authoring/LevelTerrainEdge.h"

#include "engine/base/Text.h"
#include "src/authoring/GeneratorTerrainEdge.h"
#include "src/authoring/TerrainVariant.h"

namespace game {

void LevelTerrainEdge::RefreshRendererMesh() {
  engine::Mesh& mesh = RendererMesh(name() + "_renderer");
  // Clears what the last run left, such as a connectSlice, which is set below only when the edge
  // is connected.
  GeneratorTerrainEdge::ResetSettings();
  GeneratorTerrainEdge::width = width;
  GeneratorTerrainEdge::cornerRadius = cornerRadius;
  GeneratorTerrainEdge::cornerRezolution = meshCornerRezolution;
  GeneratorTerrainEdge::stripAdvanceForward = true;
  // The cap continues its neighbour only through its joint.
  const Continuation continuation = ContinuationFor(pivotSurfaceIndex == 0);
  if (continuation.connected) {
    if (continuation.slice) GeneratorTerrainEdge::connectSlice = *continuation.slice;
    GeneratorTerrainEdge::inverseConnect = continuation.inverse;
    GeneratorTerrainEdge::connectDisplacement = continuation.displacement;
  }
  Slice3D first;
  // When nothing is generated, meshStats and slice0 keep their previous values.
  if (auto stats = GeneratorTerrainEdge::GenerateMesh(false, mesh, first)) {
    meshStats = *stats;
    slice0 = std::move(first);
  }
  ShowRendererMesh(false);
}

void LevelTerrainEdge::RefreshColliderMesh() {
  engine::Mesh& mesh = ColliderMesh(name() + "_collider");
  GeneratorTerrainEdge::ResetSettings();
  GeneratorTerrainEdge::width = width;
  GeneratorTerrainEdge::cornerRadius = cornerRadius;
  GeneratorTerrainEdge::cornerRezolution = colliderCornerRezolution;
  Slice3D discarded;
  if (auto stats = GeneratorTerrainEdge::GenerateMesh(true, mesh, discarded)) {
    colliderStats = *stats;
  }
  ShowCollider();
}

std::vector<std::string> LevelTerrainEdge::FoldProblems() const {
  std::vector<std::string> problems;
  // With a width of 4, radius 2 just passes (4 < 4 is false), while radius 2.5 needs 5 and is
  // reported.
  if (width < 2.0f * cornerRadius) {
    problems.push_back("width " + engine::Text::ToString(width) +
                       " is narrower than its two corner radii (" +
                       engine::Text::ToString(2.0f * cornerRadius) + ")");
  }
  if (cornerRadius < MARGIN) {
    problems.push_back("corner radius " + engine::Text::ToString(cornerRadius) +
                       " is below the 0.4 m margin");
  }
  return problems;
}

}  // namespace game
