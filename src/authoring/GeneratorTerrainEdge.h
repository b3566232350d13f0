#pragma once

#include <optional>
#include <vector>

#include "src/authoring/Edge2D.h"
#include "src/authoring/Edge3D.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/MeshStats.h"
#include "src/authoring/Slice3D.h"
#include "src/authoring/TerrainCapGenerator.h"

namespace engine {
class Mesh;
}

namespace game {

// The rounded cap that closes a terrain end: the terrain's section from the joint (z = 0) to a
// flat front face at z = cornerRadius, its outer corners rounded in plan with that radius. Built
// in its own frame (x across, y up, z forward) with the terrain's profile edges, so it has the
// same submeshes and continues the terrain's texture.
//
// The settings are class-wide: a caller resets them, fills them and generates, one generation at
// a time on the main thread.
class GeneratorTerrainEdge : public TerrainCapGenerator<GeneratorTerrainEdge> {
 public:
  // Must equal the width of the terrain end it closes.
  static inline float width = 8.0f;

  static void ResetSettings();

  // The mesh is overwritten; slice0 gets the section at the joint (left empty for the collider).
  // Nothing (logged, mesh and slice untouched) when cornerRezolution is 0 or less.
  static std::optional<MeshStats> GenerateMesh(bool isCollider, engine::Mesh& mesh,
                                               Slice3D& slice0);

  static void GenerateRenderer(EditableMesh& editMesh, Slice3D& slice0);
  static void GenerateCollider(EditableMesh& editMesh);

  // Rows from the joint towards the front; the side and margin strips go on along the front
  // face to the centre line.
  static std::vector<Edge3D> GenerateStripSide(const Edge2D& edge2D, float xSign);
  static std::vector<Edge3D> GenerateStripTopSide(const Edge2D& edge2D, float xSign);
  static std::vector<Edge3D> GenerateStripTop(const Edge2D& edge2D);
  static std::vector<Edge3D> GenerateStripBottom(const Edge2D& edge2D);
  static std::vector<Edge3D> GenerateStripCollider(const Edge2D& edge2D);
  static void CreateColliderLid(EditableMesh& editMesh);
};

}  // namespace game
