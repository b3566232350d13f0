#include "src/authoring/GeneratorTerrainLink.h"

#include <cmath>
#include <utility>

#include "engine/mesh/Mesh.h"
#include "src/authoring/LevelEditorConfig.h"
#include "src/authoring/TerrainCapStrips.h"

namespace game {
namespace {

using engine::Vector3;

constexpr float M = LevelEditorConfig::terrainMargin;

// One row of the right-hand outline: the outer point, the margin's inner point 0.4 m inside it
// and the outward plan normal (x for the right side; the left mirrors it).
struct OutlineRow {
  float outerX;
  float outerZ;
  float innerX;
  float innerZ;
  float normalX;
  float normalZ;
};

// Rows 0..n follow the convex arc off the wide side, rows n+1..2n+1 the concave arc onto the
// narrow side.
OutlineRow RowAt(int row) {
  const int n = GeneratorTerrainLink::cornerRezolution;
  const float r = GeneratorTerrainLink::cornerRadius;
  const bool convex = row <= n;
  const auto k = TerrainCapStrips::Sample(n, convex ? row : row - n - 1);
  if (convex) {
    const float x = GeneratorTerrainLink::widthIn / 2.0f - r * (1.0f - k.c);
    return OutlineRow{x, r * k.s, x - M * k.c, (r - M) * k.s, k.c, k.s};
  }
  const float half = GeneratorTerrainLink::widthOut / 2.0f;
  const float z = r + r * (1.0f - k.c);
  return OutlineRow{half + r - r * k.s, z, half + r - (r + M) * k.s, z - M * k.c, k.s, k.c};
}

int RowCount() { return 2 * (GeneratorTerrainLink::cornerRezolution + 1); }

// One row per outline row; makeRow(outlineRow).
template <typename MakeRow>
std::vector<Edge3D> OutlineRows(MakeRow makeRow) {
  std::vector<Edge3D> rows;
  for (int row = 0; row < RowCount(); ++row) rows.push_back(makeRow(RowAt(row)));
  return rows;
}

// The straight step between the arcs; negative when the arcs overlap, and still used as the
// distance advanced across it.
float StepLength() {
  using G = GeneratorTerrainLink;
  return std::abs(G::widthIn - G::widthOut) / 2.0f - 2.0f * G::cornerRadius;
}

// Side and margin strips advance by the arc step, and by the step's length across it.
void SetArcAdvancements(std::vector<Edge3D>& rows) {
  const int n = GeneratorTerrainLink::cornerRezolution;
  const float arc = TerrainCapStrips::ArcStep(GeneratorTerrainLink::cornerRadius, n);
  const float step = StepLength();
  for (int row = 0; row < RowCount(); ++row) {
    const bool convex = row <= n;
    const int k = convex ? row : row - n - 1;
    Edge3D& edge = rows[static_cast<size_t>(row)];
    edge.advancementForward = k == 0 ? (convex ? 0.0f : step) : arc;
    edge.advancementBackwards = k == n ? (convex ? step : 0.0f) : arc;
  }
}

// Top and bottom advance by the change of z within each arc; the step between them adds
// nothing.
void SetDepthAdvancements(std::vector<Edge3D>& rows) {
  const size_t n = static_cast<size_t>(GeneratorTerrainLink::cornerRezolution);
  TerrainCapStrips::AdvanceByZ(rows, 0, n);
  TerrainCapStrips::AdvanceByZ(rows, n + 1, 2 * n + 1);
}

}  // namespace

void GeneratorTerrainLink::ResetSettings() {
  ResetCapSettings();
  widthIn = 8.0f;
  widthOut = 5.0f;
}

std::optional<MeshStats> GeneratorTerrainLink::GenerateMesh(bool isCollider, engine::Mesh& mesh,
                                                            Slice3D& slice0, Slice3D& slice1) {
  Slice3D first;
  Slice3D last;
  const std::optional<MeshStats> stats =
      Generate("GeneratorTerrainLink", isCollider, mesh, [&](EditableMesh& editMesh) {
        if (isCollider) {
          GenerateCollider(editMesh);
        } else {
          GenerateRenderer(editMesh, first, last);
        }
      });
  if (stats) {
    slice0 = std::move(first);
    slice1 = std::move(last);
  }
  return stats;
}

void GeneratorTerrainLink::GenerateRenderer(EditableMesh& editMesh, Slice3D& slice0,
                                            Slice3D& slice1) {
  AddRendererStrips(editMesh, slice0, &slice1);
}

void GeneratorTerrainLink::GenerateCollider(EditableMesh& editMesh) { AddColliderStrip(editMesh); }

std::vector<Edge3D> GeneratorTerrainLink::GenerateStripSide(const Edge2D& edge2D, float xSign) {
  std::vector<Edge3D> rows = OutlineRows([&](const OutlineRow& o) {
    return TerrainCapStrips::SideRow(edge2D, Vector3(xSign * o.outerX, 0.0f, o.outerZ),
                                     Vector3(xSign * o.normalX, 0.0f, o.normalZ), xSign, 0.0f,
                                     0.0f);
  });
  SetArcAdvancements(rows);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainLink::GenerateStripTopSide(const Edge2D& edge2D, float xSign) {
  std::vector<Edge3D> rows = OutlineRows([&](const OutlineRow& o) {
    return TerrainCapStrips::MarginRow(edge2D, Vector3(xSign * o.outerX, 0.0f, o.outerZ),
                                       Vector3(xSign * o.innerX, 0.0f, o.innerZ), xSign, 0.0f,
                                       0.0f);
  });
  SetArcAdvancements(rows);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainLink::GenerateStripTop(const Edge2D& edge2D) {
  std::vector<Edge3D> rows = OutlineRows(
      [&](const OutlineRow& o) { return TerrainCapStrips::TopRow(edge2D, o.innerX, o.innerZ); });
  SetDepthAdvancements(rows);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainLink::GenerateStripBottom(const Edge2D& edge2D) {
  std::vector<Edge3D> rows = OutlineRows(
      [&](const OutlineRow& o) { return TerrainCapStrips::BottomRow(edge2D, o.outerX, o.outerZ); });
  SetDepthAdvancements(rows);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainLink::GenerateStripCollider(const Edge2D& edge2D) {
  return OutlineRows([&](const OutlineRow& o) {
    return TerrainCapStrips::ColliderRow(edge2D, o.outerX, o.outerZ);
  });
}

}  // namespace game
