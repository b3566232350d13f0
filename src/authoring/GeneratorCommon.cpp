/*
 * Turns a strip, which is a row of placed edges, into textured triangles in two steps.
 * CalculateStripUVs writes a direction and uvs into the edges in place, carrying v from one edge
 * to the next. AddStripToMesh then appends the points as vertices and joins neighbouring rows with
 * triangles. The uvs have to be written first, because each vertex takes its uv at the moment it
 * is added. Neither step keeps state between calls, so continuity with a neighbouring element
 * comes only through connectEdge.
 */
#include "src/authoring/GeneratorCommon.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/Vec3.h"
#include "src/foundation/FloatExtensions.h"

namespace game {

namespace {

constexpr int MAX_CELLS = 100;

// Stretched mappings spread over the edge length; a collapsed edge (zero width) keeps u and v
// finite instead of dividing by zero.
float PerLength(float value, float edgeLength) {
  return edgeLength == 0.0f ? 0.0f : value / edgeLength;
}

// Cells of about rezolution metres; an infinite or huge ratio saturates before the conversion.
int CellCount(float segmentLength, float rezolution) {
  // The ratio is rounded before the ceiling so that float noise just above a whole number does not
  // add a cell. A 2.5 m segment at a rezolution of 1 gives 3 cells.
  const float cells = std::ceil(FloatExtensions::Round_(segmentLength / rezolution, 5));
  if (cells >= static_cast<float>(MAX_CELLS)) return MAX_CELLS;
  if (cells >= 1.0f) return static_cast<int>(cells);
  // Zero-length segments end here, as does a NaN count, which fails both comparisons, so the
  // caller can divide by the result.
  return 1;
}

}  // namespace

// Each edge reads v from the edge handled just before it, through a pointer into strip, so the
// vector must not be resized during the walk. Without a connectEdge the first edge gets v = 0 and
// its own advance is not used. With sv = 0.5 and advances of 2 and 3 on the next two edges, a
// tiled strip gets v = 0, 1 and 2.5.
void GeneratorCommon::CalculateStripUVs(std::vector<Edge3D>& strip, const Edge2D& edge2D,
                                        const Edge3D* connectEdge, bool advanceForward,
                                        bool inverseConnect, float connectDisplacement) {
  const int sigma = advanceForward ? 1 : -1;
  const float su = edge2D.uvScale.x;
  const float sv = edge2D.uvScale.y;
  const int edgeCount = static_cast<int>(strip.size());
  const Edge3D* previous = connectEdge;

  for (int i = 0; i < edgeCount; ++i) {
    Edge3D& edge = strip[static_cast<size_t>(advanceForward ? i : edgeCount - 1 - i)];
    // Only the first edge of the walk settles the direction; later edges copy it, so one strip
    // never mixes signs.
    int direction = sigma;
    if (i > 0) {
      direction = previous->textureDirection;
    } else if (connectEdge != nullptr) {
      direction =
          sigma * (inverseConnect ? -connectEdge->textureDirection : connectEdge->textureDirection);
    }
    edge.textureDirection = direction;
    const float advance = advanceForward ? edge.advancementForward : edge.advancementBackwards;
    // Without a connectEdge direction equals sigma, the two signs cancel and v grows along the
    // walk either way. With one, the sign of f is that of the connected edge's direction, negated
    // by inverseConnect.
    const float f = static_cast<float>(sigma) * advance * static_cast<float>(direction);

    const int pointCount = edge.GetPointsCount();
    for (int k = 0; k < pointCount; ++k) {
      const int j = advanceForward ? k : pointCount - 1 - k;
      Point3D& point = edge.GetPoint(j);
      float lengthwise = point.lengthwisePosition;
      float centerwise = point.centerwisePosition;
      // A backward walk mirrors the edge: on a length of 4, a point at 1 is mapped as if it were
      // at 3. reverseMirroing switches this off, so u comes out the same for both walks.
      if (!edge2D.reverseMirroing && !advanceForward) {
        lengthwise = edge.length - lengthwise;
        centerwise = -centerwise;
      }
      // Point j continues from point j of the previous edge; where that edge has no such point, v
      // restarts at 0.
      const bool chained = previous != nullptr && j < previous->GetPointsCount();
      const float previousV = chained ? previous->GetPoint(j).uv.y : 0.0f;

      float u = 0.0f;
      float v = 0.0f;
      switch (edge2D.uvMapping) {
        case UVMapping::None:
          break;
        case UVMapping::Tiled:
          if (chained) v = previousV + f * sv;
          break;
        case UVMapping::LengthwiseStreched:
          u = PerLength(lengthwise, edge.length);
          // Here v counts edge lengths, so an advance of 3 past an edge 2 long adds 1.5, and sv
          // plays no part.
          if (chained) v = previousV + PerLength(f, edge.length);
          break;
        case UVMapping::LengthwiseLeft:
          u = lengthwise * su;
          if (chained) v = previousV + f * sv;
          break;
        case UVMapping::LengthwiseRight:
          u = (edge.length - lengthwise) * su;
          if (chained) v = previousV + f * sv;
          break;
        case UVMapping::LengthwiseCenter:
          // The middle of the edge lands on u = 0.5 whatever its length, and a negative su mirrors
          // the texture about that point.
          u = su * (lengthwise - edge.length / 2.0f) + 0.5f;
          if (chained) v = previousV + f * sv;
          break;
        case UVMapping::VirtualCentered: {
          // The side is taken from the profile point at the processing step, as the profiles
          // were authored against it.
          const bool below = k < edge2D.GetPointsCount() && edge2D.GetPoint(k).normal2D.y < 0.0f;
          const float g = below ? -1.0f : 1.0f;
          u = (su * (centerwise + g * connectDisplacement) + 0.5f) * static_cast<float>(direction) *
              static_cast<float>(sigma);
          if (chained) v = previousV + f * sv;
          break;
        }
        case UVMapping::FixedU:
          u = point.fixedUV.x;
          if (chained) v = previousV + PerLength(f, edge.length);
          break;
      }
      point.uv = engine::Vector2(u, v);
    }
    previous = &edge;
  }
}

bool GeneratorCommon::AddStripToMesh(EditableMesh& editMesh, const std::vector<Edge3D>& strip,
                                     Triangulation triangulation, float rezolution) {
  // The negated comparison also catches NaN.
  if (triangulation != Triangulation::None && !(rezolution > 0.0f)) {
    engine::Log::Error("GeneratorCommon: strip resolution must be above 0, got " +
                       engine::Text::ToString(rezolution) + "; strip not meshed");
    return false;
  }

  // The subdivision of each segment in the last row, shared with the next row when it matches.
  std::vector<std::vector<int>> rungs;
  std::vector<int> previous;
  std::vector<int> current;
  std::vector<int> rungA;
  std::vector<int> rungB;
  for (size_t row = 0; row < strip.size(); ++row) {
    const Edge3D& edge = strip[row];
    current.clear();
    for (const Point3D& point : edge.points) {
      current.push_back(editMesh.AddVertex(point.position, point.normal, point.uv));
    }
    // The first index is repeated, not the vertex, so a four-point ring gets its fourth segment
    // back to the start without a duplicate corner.
    if (edge.tag == Edge2D::LOOP_TAG && !current.empty()) current.push_back(current[0]);
    if (rungs.size() < current.size()) rungs.resize(current.size());

    if (row > 0) {
      const size_t segments = std::min(current.size(), previous.size());
      for (size_t j = 0; j + 1 < segments; ++j) {
        const int a = current[j];
        const int b = current[j + 1];
        const int d = previous[j];
        const int e = previous[j + 1];
        const int subMesh = edge.subMeshIndex;
        if (triangulation == Triangulation::None) {
          editMesh.AddTriangle(a, b, e, subMesh);
          editMesh.AddTriangle(a, e, d, subMesh);
          continue;
        }
        // The cell count is measured on the current row alone and used for both rows, so that
        // rungA and rungB pair up index by index.
        const int m = CellCount(
            engine::Vec3::Distance(editMesh.GetVertex(b), editMesh.GetVertex(a)), rezolution);
        rungA.assign(1, a);
        for (int i = 1; i < m; ++i) {
          rungA.push_back(
              editMesh.AddVertexLerp(a, b, static_cast<float>(i) / static_cast<float>(m)));
        }
        rungA.push_back(b);
        // A rung of m cells holds m + 1 indices. Row 0 stores no rungs, and a different count
        // cannot be paired, so in both cases the previous row's segment is cut afresh between d
        // and e.
        if (rungs[j].size() == static_cast<size_t>(m) + 1) {
          rungB = rungs[j];
        } else {
          rungB.assign(1, d);
          for (int i = 1; i < m; ++i) {
            rungB.push_back(
                editMesh.AddVertexLerp(d, e, static_cast<float>(i) / static_cast<float>(m)));
          }
          rungB.push_back(e);
        }
        // Kept for the next row, which would otherwise cut this same segment again with duplicate
        // vertices.
        rungs[j] = rungA;
        for (size_t i = 0; i < static_cast<size_t>(m); ++i) {
          if (triangulation == Triangulation::ZigZag) {
            editMesh.AddTriangle(rungA[i], rungA[i + 1], rungB[i + 1], subMesh);
            editMesh.AddTriangle(rungA[i], rungB[i + 1], rungB[i], subMesh);
          } else {
            // The mean of the four corners becomes the hub of a fan, so a cell costs one more
            // vertex and four triangles instead of two.
            const int corners[] = {rungA[i], rungA[i + 1], rungB[i + 1], rungB[i]};
            const int c = editMesh.AddVertexMedian(corners);
            editMesh.AddTriangle(rungA[i], rungA[i + 1], c, subMesh);
            editMesh.AddTriangle(rungA[i + 1], rungB[i + 1], c, subMesh);
            editMesh.AddTriangle(rungB[i + 1], rungB[i], c, subMesh);
            editMesh.AddTriangle(rungB[i], rungA[i], c, subMesh);
          }
        }
      }
    }
    previous.swap(current);
  }
  return true;
}

}  // namespace game
