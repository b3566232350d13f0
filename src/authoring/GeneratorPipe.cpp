/*
 * Builds a round section from a point count, sweeps it along the backbone frames and can close
 * each end with a fan of triangles. The renderer and collider entry points differ only in the
 * section they build, and both go on through GenerateMesh. In Extrude the sweep has to run before
 * the lids, since a lid takes its texture position from the slice the sweep hands back. Alignment,
 * lid and connection flags are class-wide and are read while the work runs, so they must not
 * change during a generation.
 */
#include "src/authoring/GeneratorPipe.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vec2.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/Edge2D.h"
#include "src/authoring/ProfileSweep.h"
#include "src/authoring/UVMapping.h"

namespace game {
namespace {

constexpr const char* GENERATOR = "GeneratorPipe";
constexpr float PI = 3.1415927f;

}  // namespace

void GeneratorPipe::ResetSettings() { ResetSweepSettings(); }

std::optional<MeshStats> GeneratorPipe::GenerateRendererMesh(int outsideResolution,
                                                             Backbone& backbone, engine::Mesh& mesh,
                                                             Slice3D& slice0, Slice3D& slice1) {
  return GenerateMesh(backbone, GetRendererSlice(outsideResolution), mesh, slice0, slice1);
}

std::optional<MeshStats> GeneratorPipe::GenerateColliderMesh(int outsideResolution,
                                                             Backbone& backbone, engine::Mesh& mesh,
                                                             Slice3D& slice0, Slice3D& slice1) {
  return GenerateMesh(backbone, GetColliderSlice(outsideResolution), mesh, slice0, slice1);
}

std::optional<MeshStats> GeneratorPipe::GenerateMesh(Backbone& backbone, const Slice2D& shape,
                                                     engine::Mesh& mesh, Slice3D& slice0,
                                                     Slice3D& slice1) {
  return Generate(GENERATOR, backbone, shape, mesh, slice0, slice1);
}

Slice2D GeneratorPipe::GetRendererSlice(int pointsCount) { return GetSlice(pointsCount, false); }

Slice2D GeneratorPipe::GetColliderSlice(int pointsCount) { return GetSlice(pointsCount, true); }

// The radius is 0.5, so scaling by the frame width makes that width the diameter. A pointsCount of
// 4 gives bottom (0, -0.5), left (-0.5, 0), top (0, 0.5), right (0.5, 0) and bottom again: five
// points for four segments. A count of 0 or less skips the loop, and with it the division, and
// leaves the single bottom point.
Slice2D GeneratorPipe::GetSlice(int pointsCount, bool collider) {
  Edge2D edge = collider ? Edge2D(Edge2D::LOOP_TAG, 0, UVMapping::None, 1.0f, 1.0f, -1)
                         : Edge2D("", 0, UVMapping::LengthwiseCenter, 0.99f, 0.99f, -1);
  // Sine drives x and cosine drives y, so theta is measured from the top and PI is the bottom.
  auto addPoint = [&](float theta) {
    const engine::Vector2 relative(0.5f * std::sin(theta), 0.5f * std::cos(theta));
    // The collider keeps the half-length radius as its normal; nothing shades it.
    const engine::Vector2 normal =
        collider ? relative
                 : engine::Vec2::Normalize(engine::Vector2(std::sin(theta), std::cos(theta)));
    edge.AddPoint(Point2D(relative, engine::Vector2(0.0f, 0.0f), normal));
  };
  for (int i = 0; i < pointsCount; ++i) {
    addPoint(PI + 2.0f * PI * static_cast<float>(i) / static_cast<float>(pointsCount));
  }
  // The ring closes on a repeat of the first point, so the texture's u wraps once round it.
  addPoint(PI);
  Slice2D slice;
  slice.subMeshCount = 1;
  slice.SetEdges({edge});
  return slice;
}

void GeneratorPipe::Extrude(const Slice2D& shape, const std::vector<BackboneNode>& frames,
                            EditableMesh& editMesh, Slice3D& slice0, Slice3D& slice1) {
  ProfileSweep::Extrude(shape, frames, Sweep(), editMesh, slice0, slice1);
  // front() and back() are undefined on an empty vector. Each lid needs the frame and the slice of
  // the same end: the first frame goes with slice0, the last with slice1.
  if (frames.empty()) return;
  if (fadeRearBottom) CreateLidRear(frames.front(), shape, slice0, editMesh);
  if (fadeFrontBottom) CreateLidFront(frames.back(), shape, slice1, editMesh);
}

// At a width of 2 the lowest ring point, ry = -0.5, gets y = -1 for Center, 0 for Bottom and -2
// for Top, so Bottom rests the pipe on the backbone and Top hangs it below. Offsets are added
// after the scaling and do not grow with the width.
engine::Vector3 GeneratorPipe::TransformPoint2D(const Point2D& point, const BackboneNode& frame) {
  const float w = frame.width;
  const float rx = point.relativePosition.x;
  const float ry = point.relativePosition.y;
  float x = rx;
  float y = ry;
  switch (backboneAlign) {
    case VerticalAlign::Center:
      x = rx * w;
      y = ry * w;
      break;
    case VerticalAlign::Bottom:
      x = rx * w;
      y = (ry + 0.5f) * w;
      break;
    case VerticalAlign::Top:
      x = rx * w;
      y = (ry - 0.5f) * w;
      break;
  }
  return frame.TransformPoint(
      engine::Vector3(x + point.offsetPosition.x, y + point.offsetPosition.y, 0.0f));
}

void GeneratorPipe::CreateLidRear(const BackboneNode& frame, const Slice2D& shape,
                                  const Slice3D& slice, EditableMesh& editMesh) {
  CreateLid(frame, shape, slice, editMesh, true);
}

void GeneratorPipe::CreateLidFront(const BackboneNode& frame, const Slice2D& shape,
                                   const Slice3D& slice, EditableMesh& editMesh) {
  CreateLid(frame, shape, slice, editMesh, false);
}

// Ring positions are worked out again from the profile, while the placed slice supplies only the
// texture values. This relies on point k of the profile matching point k of the placed edge, and
// the shorter of the two sets the count.
void GeneratorPipe::CreateLid(const BackboneNode& frame, const Slice2D& shape, const Slice3D& slice,
                              EditableMesh& editMesh, bool rear) {
  if (shape.edges.empty() || slice.edges.empty() || slice.edges[0].points.empty()) return;
  const Edge3D& placed = slice.edges[0];
  const Edge2D& profile = shape.edges[0];
  const int count = std::min(profile.GetPointsCount(), placed.GetPointsCount());
  // The lid's u continues the side's centred mapping; its v reaches half a width past the end.
  const float v = placed.points[0].uv.y;
  const float dir = static_cast<float>(placed.textureDirection) * (inverseConnect ? -1.0f : 1.0f);
  const float su = profile.uvScale.x;
  const float sv = profile.uvScale.y;
  const float w = frame.width;
  const float sign = rear ? -1.0f : 1.0f;
  const engine::Vector3 normal = frame.TransformDirection(engine::Vector3(0, 0, sign));
  // The centre takes the same transform as the ring, so it follows backboneAlign; with Bottom it
  // sits half a width above the backbone.
  const engine::Vector3 center = TransformPoint2D(Point2D(0, 0, 0, 0, 0, 0), frame);
  // With a width of 2, sv = 0.99 and dir = 1, the centre gets v - 0.99 on the rear lid and v +
  // 0.99 on the front one.
  const float vCenter = v + sign * (sv * dir * w / 2.0f);
  auto u = [&](int k) {
    return su * (placed.GetPoint(k).lengthwisePosition - placed.length / 2.0f) + 0.5f;
  };
  // Starting at 1 gives one triangle per segment, and none for a ring with a single point.
  for (int k = 1; k < count; ++k) {
    const float u1 = u(k - 1);
    const float u2 = u(k);
    // Each triangle owns its three vertices, so the flat lid normal is not shared with the side
    // and the centre can take the u midway between its two ring points.
    const int r1 = editMesh.AddVertex(TransformPoint2D(profile.GetPoint(k - 1), frame), normal,
                                      engine::Vector2(u1, v));
    const int r2 = editMesh.AddVertex(TransformPoint2D(profile.GetPoint(k), frame), normal,
                                      engine::Vector2(u2, v));
    const int c = editMesh.AddVertex(center, normal, engine::Vector2((u1 + u2) / 2.0f, vCenter));
    // The lids face opposite ways, so the ring order is reversed for the front one.
    if (rear) {
      editMesh.AddTriangle(r1, r2, c, 0);
    } else {
      editMesh.AddTriangle(r2, r1, c, 0);
    }
  }
}

}  // namespace game
