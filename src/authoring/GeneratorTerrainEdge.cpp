#include "src/authoring/GeneratorTerrainEdge.h"

#include <array>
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
const Vector3 FORWARD(0, 0, 1);

// Corner sample i: the outer point's inset from the side line and its depth.
struct Corner {
  float c;
  float s;
  float inset;
  float z;
};

Corner CornerAt(int i) {
  const float r = GeneratorTerrainEdge::cornerRadius;
  const auto sample = TerrainCapStrips::Sample(GeneratorTerrainEdge::cornerRezolution, i);
  return Corner{sample.c, sample.s, r * (1.0f - sample.c), r * sample.s};
}

}  // namespace

void GeneratorTerrainEdge::ResetSettings() {
  width = 8.0f;
  cornerRadius = 1.0f;
  cornerRezolution = 3;
  connectSlice.reset();
  stripAdvanceForward = true;
  inverseConnect = false;
  connectDisplacement = 0.0f;
}

std::optional<MeshStats> GeneratorTerrainEdge::GenerateMesh(bool isCollider, engine::Mesh& mesh,
                                                            Slice3D& slice0) {
  if (cornerRezolution <= 0) {
    engine::Log::Error("GeneratorTerrainEdge: corner resolution " +
                       engine::Text::ToString(cornerRezolution) +
                       " cannot divide the corners (it must be at least 1); no mesh generated");
    return std::nullopt;
  }
  Slice3D first;
  EditableMesh editMesh(isCollider ? 1 : 4);
  if (isCollider) {
    GenerateCollider(editMesh);
  } else {
    GenerateRenderer(editMesh, first);
  }
  if (!editMesh.ExportTo(mesh)) return std::nullopt;
  slice0 = std::move(first);
  return editMesh.stats();
}

void GeneratorTerrainEdge::GenerateRenderer(EditableMesh& editMesh, Slice3D& slice0) {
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
  TerrainCapStrips::AddRendererStrips(strips, edges, continuation, editMesh, slice0, nullptr);
}

void GeneratorTerrainEdge::GenerateCollider(EditableMesh& editMesh) {
  const std::vector<Edge2D> edges = GeneratorTerrain::GetColliderSliceEdges();
  GeneratorCommon::AddStripToMesh(editMesh, GenerateStripCollider(edges[0]), Triangulation::None,
                                  1.0f);
  CreateColliderLid(editMesh);
}

std::vector<Edge3D> GeneratorTerrainEdge::GenerateStripSide(const Edge2D& edge2D, float xSign) {
  const int n = cornerRezolution;
  const float r = cornerRadius;
  const float half = width / 2.0f;
  const float step = TerrainCapStrips::ArcStep(r, n);
  std::vector<Edge3D> rows;
  auto add = [&](const Vector3& top, const Vector3& normal, float forward, float backwards) {
    const Vector3 bottom(top.x, -H, top.z);
    const Point3D first = TerrainCapStrips::Point(xSign < 0 ? bottom : top, normal, 0.0f, 0.0f);
    const Point3D second = TerrainCapStrips::Point(xSign < 0 ? top : bottom, normal, H, 0.0f);
    rows.push_back(TerrainCapStrips::Row(edge2D, {first, second}, H, forward, backwards));
  };
  for (int i = 0; i <= n; ++i) {
    const Corner k = CornerAt(i);
    add(Vector3(xSign * (half - k.inset), 0.0f, k.z), Vector3(xSign * k.c, 0.0f, k.s),
        i == 0 ? 0.0f : step, i == n ? half - r : step);
  }
  // Along the front face to the centre line, where the two halves meet.
  add(Vector3(0.0f, 0.0f, r), FORWARD, half - r, 0.0f);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainEdge::GenerateStripTopSide(const Edge2D& edge2D, float xSign) {
  const int n = cornerRezolution;
  const float r = cornerRadius;
  const float half = width / 2.0f;
  const float step = TerrainCapStrips::ArcStep(r, n);
  std::vector<Edge3D> rows;
  auto add = [&](const Vector3& outer, const Vector3& inner, float forward, float backwards) {
    const Point3D first = TerrainCapStrips::Point(xSign < 0 ? outer : inner, UP, 0.0f, 0.0f);
    const Point3D second = TerrainCapStrips::Point(xSign < 0 ? inner : outer, UP, M, 0.0f);
    rows.push_back(TerrainCapStrips::Row(edge2D, {first, second}, M, forward, backwards));
  };
  for (int i = 0; i <= n; ++i) {
    const Corner k = CornerAt(i);
    // The band keeps a constant inset: its inner curve has radius r - 0.4.
    add(Vector3(xSign * (half - k.inset), 0.0f, k.z),
        Vector3(xSign * (half - k.inset - M * k.c), 0.0f, (r - M) * k.s), i == 0 ? 0.0f : step,
        i == n ? half - r : step);
  }
  add(Vector3(0.0f, 0.0f, r), Vector3(0.0f, 0.0f, r - M), half - r, 0.0f);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainEdge::GenerateStripTop(const Edge2D& edge2D) {
  const int n = cornerRezolution;
  const float r = cornerRadius;
  const float half = width / 2.0f;
  std::vector<Edge3D> rows;
  for (int i = 0; i <= n; ++i) {
    const Corner k = CornerAt(i);
    const float x = half - k.inset - M * k.c;
    const float z = (r - M) * k.s;
    rows.push_back(TerrainCapStrips::CenteredRow(
        edge2D, TerrainCapStrips::Point(Vector3(-x, 0.0f, z), UP, 0.0f, -x),
        TerrainCapStrips::Point(Vector3(x, 0.0f, z), UP, 0.0f, x)));
  }
  TerrainCapStrips::AdvanceByZ(rows, 0, rows.size() - 1);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainEdge::GenerateStripBottom(const Edge2D& edge2D) {
  const int n = cornerRezolution;
  const float half = width / 2.0f;
  std::vector<Edge3D> rows;
  for (int i = 0; i <= n; ++i) {
    const Corner k = CornerAt(i);
    const float x = half - k.inset;
    rows.push_back(TerrainCapStrips::CenteredRow(
        edge2D, TerrainCapStrips::Point(Vector3(x, -H, k.z), DOWN, 0.0f, -x),
        TerrainCapStrips::Point(Vector3(-x, -H, k.z), DOWN, 0.0f, x)));
  }
  TerrainCapStrips::AdvanceByZ(rows, 0, rows.size() - 1);
  return rows;
}

std::vector<Edge3D> GeneratorTerrainEdge::GenerateStripCollider(const Edge2D& edge2D) {
  const int n = cornerRezolution;
  const float half = width / 2.0f;
  std::vector<Edge3D> rows;
  for (int i = 0; i <= n; ++i) {
    const Corner k = CornerAt(i);
    const float x = half - k.inset;
    rows.push_back(TerrainCapStrips::Row(edge2D,
                                         {TerrainCapStrips::Point(Vector3(-x, -H, k.z), DOWN, 0, 0),
                                          TerrainCapStrips::Point(Vector3(-x, 0, k.z), UP, 0, 0),
                                          TerrainCapStrips::Point(Vector3(x, 0, k.z), UP, 0, 0),
                                          TerrainCapStrips::Point(Vector3(x, -H, k.z), DOWN, 0, 0)},
                                         0.0f, 0.0f, 0.0f));
  }
  return rows;
}

void GeneratorTerrainEdge::CreateColliderLid(EditableMesh& editMesh) {
  const float r = cornerRadius;
  const float x = width / 2.0f - r;
  const engine::Vector2 uv(0.5f, 0.5f);
  const int p0 = editMesh.AddVertex(Vector3(-x, 0.0f, r), FORWARD, uv);
  const int p1 = editMesh.AddVertex(Vector3(-x, -H, r), FORWARD, uv);
  const int p2 = editMesh.AddVertex(Vector3(x, 0.0f, r), FORWARD, uv);
  const int p3 = editMesh.AddVertex(Vector3(x, -H, r), FORWARD, uv);
  editMesh.AddTriangle(p0, p3, p2, 0);
  editMesh.AddTriangle(p0, p1, p3, 0);
}

}  // namespace game
