/*
 * Builds the mesh of a rounded terrain end from rows of edges along the corner arc. CornerAt turns
 * a sample into plan points, CornerRows collects one edge per sample, and the strip methods differ
 * in the points they use and in how far each row advances. GenerateMesh hands Generate a callback
 * that fills either the renderer or the collider mesh. The class-wide settings are read
 * throughout, so they must not change during a run.
 */
#include "src/authoring/GeneratorTerrainEdge.h"

#include <utility>

#include "engine/mesh/Mesh.h"
#include "src/authoring/LevelEditorConfig.h"
#include "src/authoring/TerrainCapStrips.h"

namespace game {
namespace {

using engine::Vector3;

constexpr float H = LevelEditorConfig::terrainHeight;
constexpr float M = LevelEditorConfig::terrainMargin;
const Vector3 FORWARD(0, 0, 1);

// Corner sample i: its cos and sin, the outer point and the margin's inner point 0.4 m inside
// it, as x from the centre line and depth.
struct Corner {
  float c;
  float s;
  float outerX;
  float outerZ;
  float innerX;
  float innerZ;
};

// Works on the right-hand side; strips with an xSign mirror the result. With width 8, radius 1 and
// margin 0.4, c = 1, s = 0 gives outer (4, 0) and inner (3.6, 0), while c = 0, s = 1 gives outer
// (3, 1) and inner (3, 0.6).
Corner CornerAt(int i) {
  const float r = GeneratorTerrainEdge::cornerRadius;
  const float half = GeneratorTerrainEdge::width / 2.0f;
  const auto sample = TerrainCapStrips::Sample(GeneratorTerrainEdge::cornerRezolution, i);
  const float x = half - r * (1.0f - sample.c);
  // The band keeps a constant inset: its inner curve has radius r - 0.4.
  return Corner{sample.c, sample.s, x, r * sample.s, x - M * sample.c, (r - M) * sample.s};
}

// One row per corner sample, from the joint to the front face; makeRow(i, corner).
template <typename MakeRow>
std::vector<Edge3D> CornerRows(MakeRow makeRow) {
  std::vector<Edge3D> rows;
  // Both ends of the arc are sampled, so a resolution of 4 gives 5 rows.
  for (int i = 0; i <= GeneratorTerrainEdge::cornerRezolution; ++i) {
    rows.push_back(makeRow(i, CornerAt(i)));
  }
  return rows;
}

}  // namespace

void GeneratorTerrainEdge::ResetSettings() {
  ResetCapSettings();
  width = 8.0f;
}

std::optional<MeshStats> GeneratorTerrainEdge::GenerateMesh(bool isCollider, engine::Mesh& mesh,
                                                            Slice3D& slice0) {
  Slice3D first;
  const std::optional<MeshStats> stats =
      Generate("GeneratorTerrainEdge", isCollider, mesh, [&](EditableMesh& editMesh) {
        if (isCollider) {
          GenerateCollider(editMesh);
        } else {
          GenerateRenderer(editMesh, first);
        }
      });
  if (stats) slice0 = std::move(first);
  return stats;
}

void GeneratorTerrainEdge::GenerateRenderer(EditableMesh& editMesh, Slice3D& slice0) {
  AddRendererStrips(editMesh, slice0, nullptr);
}

void GeneratorTerrainEdge::GenerateCollider(EditableMesh& editMesh) {
  AddColliderStrip(editMesh);
  CreateColliderLid(editMesh);
}

std::vector<Edge3D> GeneratorTerrainEdge::GenerateStripSide(const Edge2D& edge2D, float xSign) {
  const int n = cornerRezolution;
  const float r = cornerRadius;
  const float half = width / 2.0f;
  const float step = TerrainCapStrips::ArcStep(r, n);
  // A gap is stored in both rows beside it: half - r is the second distance of row n and the first
  // of the front row, 3 for width 8 and radius 1. The strip's two ends get 0.
  std::vector<Edge3D> rows = CornerRows([&](int i, const Corner& k) {
    return TerrainCapStrips::SideRow(edge2D, Vector3(xSign * k.outerX, 0.0f, k.outerZ),
                                     Vector3(xSign * k.c, 0.0f, k.s), xSign, i == 0 ? 0.0f : step,
                                     i == n ? half - r : step);
  });
  // Along the front face to the centre line, where the two halves meet.
  rows.push_back(
      TerrainCapStrips::SideRow(edge2D, Vector3(0.0f, 0.0f, r), FORWARD, xSign, half - r, 0.0f));
  return rows;
}

// Advances exactly as GenerateStripSide does, by the outer arc's step although the inner curve is
// shorter, so both strips keep the same distances along the outline.
std::vector<Edge3D> GeneratorTerrainEdge::GenerateStripTopSide(const Edge2D& edge2D, float xSign) {
  const int n = cornerRezolution;
  const float r = cornerRadius;
  const float half = width / 2.0f;
  const float step = TerrainCapStrips::ArcStep(r, n);
  std::vector<Edge3D> rows = CornerRows([&](int i, const Corner& k) {
    return TerrainCapStrips::MarginRow(edge2D, Vector3(xSign * k.outerX, 0.0f, k.outerZ),
                                       Vector3(xSign * k.innerX, 0.0f, k.innerZ), xSign,
                                       i == 0 ? 0.0f : step, i == n ? half - r : step);
  });
  rows.push_back(TerrainCapStrips::MarginRow(edge2D, Vector3(0.0f, 0.0f, r),
                                             Vector3(0.0f, 0.0f, r - M), xSign, half - r, 0.0f));
  return rows;
}

std::vector<Edge3D> GeneratorTerrainEdge::GenerateStripTop(const Edge2D& edge2D) {
  std::vector<Edge3D> rows = CornerRows(
      [&](int, const Corner& k) { return TerrainCapStrips::TopRow(edge2D, k.innerX, k.innerZ); });
  // Distances come from depth here, not arc length; the last index is inclusive.
  TerrainCapStrips::AdvanceByZ(rows, 0, rows.size() - 1);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainEdge::GenerateStripBottom(const Edge2D& edge2D) {
  std::vector<Edge3D> rows = CornerRows([&](int, const Corner& k) {
    return TerrainCapStrips::BottomRow(edge2D, k.outerX, k.outerZ);
  });
  TerrainCapStrips::AdvanceByZ(rows, 0, rows.size() - 1);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainEdge::GenerateStripCollider(const Edge2D& edge2D) {
  return CornerRows([&](int, const Corner& k) {
    return TerrainCapStrips::ColliderRow(edge2D, k.outerX, k.outerZ);
  });
}

// Closes the front face, which the collider strip leaves open because its rows end at the last
// corner sample. The lid's x equals that sample's outerX: -3 to 3 for width 8 and radius 1.
void GeneratorTerrainEdge::CreateColliderLid(EditableMesh& editMesh) {
  const float r = cornerRadius;
  const float x = width / 2.0f - r;
  const engine::Vector2 uv(0.5f, 0.5f);
  const int p0 = editMesh.AddVertex(Vector3(-x, 0.0f, r), FORWARD, uv);
  const int p1 = editMesh.AddVertex(Vector3(-x, -H, r), FORWARD, uv);
  const int p2 = editMesh.AddVertex(Vector3(x, 0.0f, r), FORWARD, uv);
  const int p3 = editMesh.AddVertex(Vector3(x, -H, r), FORWARD, uv);
  // Both triangles are wound so that (second - first) x (third - first) points along +z, like the
  // vertex normals.
  editMesh.AddTriangle(p0, p3, p2, 0);
  editMesh.AddTriangle(p0, p1, p3, 0);
}

}  // namespace game
