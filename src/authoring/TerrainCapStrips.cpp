/*
 * Builds strip rows from explicit points and lengths, then maps finished strips and adds them to
 * the mesh. The row makers choose positions, normals and point order and pass them through Point
 * and Row; AdvanceByZ can fill in the advancements once the rows stand in sequence.
 * AddRendererStrips comes last, as it needs complete rows. Heights run from 0 at the top to -H at
 * the bottom.
 */
#include "src/authoring/TerrainCapStrips.h"

#include <cmath>

#include "engine/math/Vec3.h"
#include "src/authoring/GeneratorCommon.h"
#include "src/authoring/LevelEditorConfig.h"
#include "src/authoring/Triangulation.h"

namespace game {
namespace {

constexpr float DEG2RAD = 0.017453292f;
constexpr float PI = 3.1415927f;
constexpr float H = LevelEditorConfig::terrainHeight;
constexpr float M = LevelEditorConfig::terrainMargin;
const engine::Vector3 UP(0, 1, 0);
const engine::Vector3 DOWN(0, -1, 0);

}  // namespace

// Needs steps of at least 1. With 3 steps, k = 1 is 30 degrees: c is about 0.866 and s 0.5. At k =
// steps c is only close to 0 because of float rounding, so do not compare it with 0 exactly.
TerrainCapStrips::CornerSample TerrainCapStrips::Sample(int steps, int k) {
  const float degrees = 90.0f / static_cast<float>(steps) * static_cast<float>(k);
  return CornerSample{std::cos(degrees * DEG2RAD), std::sin(degrees * DEG2RAD)};
}

// A radius of 2 in 3 steps gives 2 * 2 * PI * 30 / 360, about 1.047.
float TerrainCapStrips::ArcStep(float radius, int steps) {
  return radius * 2.0f * PI * (90.0f / static_cast<float>(steps)) / 360.0f;
}

Point3D TerrainCapStrips::Point(const engine::Vector3& position, const engine::Vector3& normal,
                                float lengthwisePosition, float centerwisePosition) {
  Point3D point;
  point.position = position;
  point.normal = normal;
  point.lengthwisePosition = lengthwisePosition;
  point.centerwisePosition = centerwisePosition;
  return point;
}

// Length and advancements are stored as given; nothing here checks them against the points.
Edge3D TerrainCapStrips::Row(const Edge2D& profile, std::initializer_list<Point3D> points,
                             float length, float advancementForward, float advancementBackwards) {
  Edge3D row(profile);
  row.points.assign(points.begin(), points.end());
  row.length = length;
  row.advancementForward = advancementForward;
  row.advancementBackwards = advancementBackwards;
  return row;
}

Edge3D TerrainCapStrips::CenteredRow(const Edge2D& profile, const Point3D& first,
                                     const Point3D& second) {
  // Any lengthwise position the caller put in the points is replaced. The advancements start at 0
  // and have to be set afterwards, for example by AdvanceByZ.
  Point3D end = second;
  end.lengthwisePosition = engine::Vec3::Distance(first.position, second.position);
  Point3D start = first;
  start.lengthwisePosition = 0.0f;
  return Row(profile, {start, end}, end.lengthwisePosition, 0.0f, 0.0f);
}

Edge3D TerrainCapStrips::SideRow(const Edge2D& profile, const engine::Vector3& outer,
                                 const engine::Vector3& normal, float xSign,
                                 float advancementForward, float advancementBackwards) {
  const engine::Vector3 bottom(outer.x, -H, outer.z);
  // H is entered as the length without measuring, which holds because outline points lie at y = 0.
  const Point3D first = Point(xSign < 0 ? bottom : outer, normal, 0.0f, 0.0f);
  const Point3D second = Point(xSign < 0 ? outer : bottom, normal, H, 0.0f);
  return Row(profile, {first, second}, H, advancementForward, advancementBackwards);
}

Edge3D TerrainCapStrips::MarginRow(const Edge2D& profile, const engine::Vector3& outer,
                                   const engine::Vector3& inner, float xSign,
                                   float advancementForward, float advancementBackwards) {
  // The length is M whatever the real distance between outer and inner, so lengthwise positions
  // stay the same from row to row even where the margin changes width.
  const Point3D first = Point(xSign < 0 ? outer : inner, UP, 0.0f, 0.0f);
  const Point3D second = Point(xSign < 0 ? inner : outer, UP, M, 0.0f);
  return Row(profile, {first, second}, M, advancementForward, advancementBackwards);
}

// For x = 3 the lengthwise positions are 0 and 6, the centrewise ones -3 and 3.
Edge3D TerrainCapStrips::TopRow(const Edge2D& profile, float x, float z) {
  return CenteredRow(profile, Point(engine::Vector3(-x, 0.0f, z), UP, 0.0f, -x),
                     Point(engine::Vector3(x, 0.0f, z), UP, 0.0f, x));
}

// The points run from x to -x, opposite to the top, as this face looks down. Centrewise positions
// still rise with the point order.
Edge3D TerrainCapStrips::BottomRow(const Edge2D& profile, float x, float z) {
  return CenteredRow(profile, Point(engine::Vector3(x, -H, z), DOWN, 0.0f, -x),
                     Point(engine::Vector3(-x, -H, z), DOWN, 0.0f, x));
}

// Left wall, top and right wall in one row; no segment joins the last point to the first, so the
// underside stays open. The lengths stay 0 because AddColliderStrip adds the strip without a uv
// pass.
Edge3D TerrainCapStrips::ColliderRow(const Edge2D& profile, float x, float z) {
  return Row(
      profile,
      {Point(engine::Vector3(-x, -H, z), DOWN, 0, 0), Point(engine::Vector3(-x, 0, z), UP, 0, 0),
       Point(engine::Vector3(x, 0, z), UP, 0, 0), Point(engine::Vector3(x, -H, z), DOWN, 0, 0)},
      0.0f, 0.0f, 0.0f);
}

void TerrainCapStrips::AdvanceByZ(std::vector<Edge3D>& rows, size_t first, size_t last) {
  // A corner without steps, built directly rather than through GenerateMesh, has no rows here.
  if (first > last || last >= rows.size()) return;
  rows[first].advancementForward = 0.0f;
  // Rows at z 0, 1, 3 get forward 0, 1, 2 and backwards 1, 2, 0. The step is signed, so falling z
  // gives negative values. Only point 0 is read, so every row in the range needs at least one
  // point.
  for (size_t i = first + 1; i <= last; ++i) {
    const float step = rows[i].points[0].position.z - rows[i - 1].points[0].position.z;
    rows[i].advancementForward = step;
    rows[i - 1].advancementBackwards = step;
  }
  // Both outer ends of the range are reset to 0, so a caller that joins it to other rows must set
  // the advancements at the seam afterwards.
  rows[last].advancementBackwards = 0.0f;
}

void TerrainCapStrips::AddRendererStrips(std::array<std::vector<Edge3D>, 6>& strips,
                                         const std::vector<Edge2D>& profiles,
                                         const Continuation& continuation, EditableMesh& editMesh,
                                         Slice3D& slice0, Slice3D* slice1) {
  const Slice3D* connect = continuation.connectSlice;
  // Needs a profile for each strip and at least one row in each. The slices are appended to, not
  // cleared, so they should arrive empty for edge k to match profile k.
  for (size_t k = 0; k < strips.size(); ++k) {
    std::vector<Edge3D>& strip = strips[k];
    const Edge3D* connectEdge = connect && k < connect->edges.size() ? &connect->edges[k] : nullptr;
    GeneratorCommon::CalculateStripUVs(
        strip, profiles[k], connectEdge, continuation.stripAdvanceForward,
        continuation.inverseConnect, continuation.connectDisplacement);
    slice0.AddEdge(strip.front());
    if (slice1) slice1->AddEdge(strip.back());
    GeneratorCommon::AddStripToMesh(editMesh, strip, Triangulation::None, 1.0f);
  }
}

}  // namespace game
