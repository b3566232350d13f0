#include "src/authoring/GeneratorTerrainLink.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/GeneratorCommon.h"
#include "src/authoring/GeneratorTerrain.h"
#include "src/authoring/LevelEditorConfig.h"
#include "src/authoring/TerrainCapStrips.h"
#include "src/authoring/Triangulation.h"

namespace game {
namespace {

using engine::Vector3;

constexpr float H = LevelEditorConfig::terrainHeight;
constexpr float M = LevelEditorConfig::terrainMargin;
const Vector3 UP(0, 1, 0);
const Vector3 DOWN(0, -1, 0);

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
  widthIn = 8.0f;
  widthOut = 5.0f;
  cornerRadius = 1.0f;
  cornerRezolution = 3;
  connectSlice.reset();
  stripAdvanceForward = true;
  inverseConnect = false;
  connectDisplacement = 0.0f;
}

std::optional<MeshStats> GeneratorTerrainLink::GenerateMesh(bool isCollider, engine::Mesh& mesh,
                                                            Slice3D& slice0, Slice3D& slice1) {
  if (cornerRezolution <= 0) {
    engine::Log::Error("GeneratorTerrainLink: corner resolution " +
                       engine::Text::ToString(cornerRezolution) +
                       " cannot divide the corners (it must be at least 1); no mesh generated");
    return std::nullopt;
  }
  Slice3D first;
  Slice3D last;
  EditableMesh editMesh(isCollider ? 1 : 4);
  if (isCollider) {
    GenerateCollider(editMesh);
  } else {
    GenerateRenderer(editMesh, first, last);
  }
  if (!editMesh.ExportTo(mesh)) return std::nullopt;
  slice0 = std::move(first);
  slice1 = std::move(last);
  return editMesh.stats();
}

void GeneratorTerrainLink::GenerateRenderer(EditableMesh& editMesh, Slice3D& slice0,
                                            Slice3D& slice1) {
  const std::vector<Edge2D> edges = GeneratorTerrain::GetRendererSliceEdges();
  std::array<std::vector<Edge3D>, 6> strips{GenerateStripSide(edges[0], -1.0f),
                                            GenerateStripSide(edges[1], 1.0f),
                                            GenerateStripTopSide(edges[2], -1.0f),
                                            GenerateStripTopSide(edges[3], 1.0f),
                                            GenerateStripTop(edges[4]),
                                            GenerateStripBottom(edges[5])};
  const TerrainCapStrips::Continuation continuation{connectSlice ? &*connectSlice : nullptr,
                                                    stripAdvanceForward, inverseConnect,
                                                    connectDisplacement};
  TerrainCapStrips::AddRendererStrips(strips, edges, continuation, editMesh, slice0, &slice1);
}

void GeneratorTerrainLink::GenerateCollider(EditableMesh& editMesh) {
  const std::vector<Edge2D> edges = GeneratorTerrain::GetColliderSliceEdges();
  GeneratorCommon::AddStripToMesh(editMesh, GenerateStripCollider(edges[0]), Triangulation::None,
                                  1.0f);
}

std::vector<Edge3D> GeneratorTerrainLink::GenerateStripSide(const Edge2D& edge2D, float xSign) {
  std::vector<Edge3D> rows;
  for (int row = 0; row < RowCount(); ++row) {
    const OutlineRow o = RowAt(row);
    const Vector3 normal(xSign * o.normalX, 0.0f, o.normalZ);
    const Vector3 top(xSign * o.outerX, 0.0f, o.outerZ);
    const Vector3 bottom(xSign * o.outerX, -H, o.outerZ);
    const Point3D first = TerrainCapStrips::Point(xSign < 0 ? bottom : top, normal, 0.0f, 0.0f);
    const Point3D second = TerrainCapStrips::Point(xSign < 0 ? top : bottom, normal, H, 0.0f);
    rows.push_back(TerrainCapStrips::Row(edge2D, {first, second}, H, 0.0f, 0.0f));
  }
  SetArcAdvancements(rows);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainLink::GenerateStripTopSide(const Edge2D& edge2D, float xSign) {
  std::vector<Edge3D> rows;
  for (int row = 0; row < RowCount(); ++row) {
    const OutlineRow o = RowAt(row);
    const Vector3 outer(xSign * o.outerX, 0.0f, o.outerZ);
    const Vector3 inner(xSign * o.innerX, 0.0f, o.innerZ);
    const Point3D first = TerrainCapStrips::Point(xSign < 0 ? outer : inner, UP, 0.0f, 0.0f);
    const Point3D second = TerrainCapStrips::Point(xSign < 0 ? inner : outer, UP, M, 0.0f);
    rows.push_back(TerrainCapStrips::Row(edge2D, {first, second}, M, 0.0f, 0.0f));
  }
  SetArcAdvancements(rows);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainLink::GenerateStripTop(const Edge2D& edge2D) {
  std::vector<Edge3D> rows;
  for (int row = 0; row < RowCount(); ++row) {
    const OutlineRow o = RowAt(row);
    rows.push_back(TerrainCapStrips::CenteredRow(
        edge2D, TerrainCapStrips::Point(Vector3(-o.innerX, 0.0f, o.innerZ), UP, 0.0f, -o.innerX),
        TerrainCapStrips::Point(Vector3(o.innerX, 0.0f, o.innerZ), UP, 0.0f, o.innerX)));
  }
  SetDepthAdvancements(rows);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainLink::GenerateStripBottom(const Edge2D& edge2D) {
  std::vector<Edge3D> rows;
  for (int row = 0; row < RowCount(); ++row) {
    const OutlineRow o = RowAt(row);
    rows.push_back(TerrainCapStrips::CenteredRow(
        edge2D, TerrainCapStrips::Point(Vector3(o.outerX, -H, o.outerZ), DOWN, 0.0f, -o.outerX),
        TerrainCapStrips::Point(Vector3(-o.outerX, -H, o.outerZ), DOWN, 0.0f, o.outerX)));
  }
  SetDepthAdvancements(rows);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainLink::GenerateStripCollider(const Edge2D& edge2D) {
  std::vector<Edge3D> rows;
  for (int row = 0; row < RowCount(); ++row) {
    const OutlineRow o = RowAt(row);
    const float x = o.outerX;
    const float z = o.outerZ;
    rows.push_back(TerrainCapStrips::Row(edge2D,
                                         {TerrainCapStrips::Point(Vector3(-x, -H, z), DOWN, 0, 0),
                                          TerrainCapStrips::Point(Vector3(-x, 0, z), UP, 0, 0),
                                          TerrainCapStrips::Point(Vector3(x, 0, z), UP, 0, 0),
                                          TerrainCapStrips::Point(Vector3(x, -H, z), DOWN, 0, 0)},
                                         0.0f, 0.0f, 0.0f));
  }
  return rows;
}

}  // namespace game
