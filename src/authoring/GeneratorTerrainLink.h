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

// The transition that narrows a wide terrain end into a narrower terrain: the terrain's section,
// each side narrowing in an S (a convex quarter circle, a straight step across, a concave quarter
// circle), from widthIn at z = 0 to widthOut at z = 2 * cornerRadius whatever the widths. Built
// in its own frame (x across, y up, z forward) with the terrain's profile edges.
//
// The settings are class-wide: a caller resets them, fills them and generates, one generation at
// a time on the main thread.
class GeneratorTerrainLink : public TerrainCapGenerator<GeneratorTerrainLink> {
 public:
  static inline float widthIn = 8.0f;
  static inline float widthOut = 5.0f;

  static void ResetSettings();

  // The mesh is overwritten; slice0 and slice1 get the sections at the wide and the narrow end
  // (left empty for the collider). Nothing (logged, mesh and slices untouched) when
  // cornerRezolution is 0 or less.
  static std::optional<MeshStats> GenerateMesh(bool isCollider, engine::Mesh& mesh, Slice3D& slice0,
                                               Slice3D& slice1);

  static void GenerateRenderer(EditableMesh& editMesh, Slice3D& slice0, Slice3D& slice1);
  static void GenerateCollider(EditableMesh& editMesh);

  // Rows from z = 0 to z = 2 * cornerRadius: the rows of the convex arc, then those of the
  // concave arc; the step between them is not sampled.
  static std::vector<Edge3D> GenerateStripSide(const Edge2D& edge2D, float xSign);
  static std::vector<Edge3D> GenerateStripTopSide(const Edge2D& edge2D, float xSign);
  static std::vector<Edge3D> GenerateStripTop(const Edge2D& edge2D);
  static std::vector<Edge3D> GenerateStripBottom(const Edge2D& edge2D);
  static std::vector<Edge3D> GenerateStripCollider(const Edge2D& edge2D);
};

}  // namespace game
