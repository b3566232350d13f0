/*
 * Describes a slab's cross-section as edges, sweeps it along the backbone frames and can close
 * either end with a flat lid. The renderer section splits the outline into six edges over four
 * submeshes, while the collider section is a single ring; both go on through GenerateMesh. Extrude
 * runs the sweep first, because the lids continue the texture from edge 0 of the slices it hands
 * back. Alignment, lid and connection flags are class-wide and are read during the work, so they
 * must stay fixed until a generation ends.
 */
#include "src/authoring/GeneratorTerrain.h"

#include "engine/math/Vec3.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/LevelEditorConfig.h"
#include "src/authoring/ProfileSweep.h"
#include "src/authoring/UVMapping.h"

namespace game {
namespace {

constexpr const char* GENERATOR = "GeneratorTerrain";
constexpr float H = LevelEditorConfig::terrainHeight;
constexpr float M = LevelEditorConfig::terrainMargin;

// With reverseMirroing true, CalculateStripUVs leaves u unmirrored on a backward walk; the sides
// and margins use that, the top and bottom do not.
Edge2D ProfileEdge(const char* tag, int subMesh, UVMapping mapping, float scaleU, float scaleV,
                   bool reverseMirroing, int virtualCenterIndex) {
  Edge2D edge(tag, subMesh, mapping, scaleU, scaleV, virtualCenterIndex);
  edge.reverseMirroing = reverseMirroing;
  return edge;
}

}  // namespace

void GeneratorTerrain::ResetSettings() { ResetSweepSettings(); }

std::optional<MeshStats> GeneratorTerrain::GenerateRendererMesh(Backbone& backbone,
                                                                engine::Mesh& mesh, Slice3D& slice0,
                                                                Slice3D& slice1) {
  return GenerateMesh(backbone, GetRendererSlice(), mesh, slice0, slice1);
}

std::optional<MeshStats> GeneratorTerrain::GenerateColliderMesh(Backbone& backbone,
                                                                engine::Mesh& mesh, Slice3D& slice0,
                                                                Slice3D& slice1) {
  return GenerateMesh(backbone, GetColliderSlice(), mesh, slice0, slice1);
}

std::optional<MeshStats> GeneratorTerrain::GenerateMesh(Backbone& backbone, const Slice2D& shape,
                                                        engine::Mesh& mesh, Slice3D& slice0,
                                                        Slice3D& slice1) {
  return Generate(GENERATOR, backbone, shape, mesh, slice0, slice1);
}

Slice2D GeneratorTerrain::GetRendererSlice() {
  Slice2D slice;
  // One more than the highest submesh index used by the edges, which is 3 for the bottom. An edge
  // with a higher index needs this raised as well.
  slice.subMeshCount = 4;
  slice.SetEdges(GetRendererSliceEdges());
  return slice;
}

Slice2D GeneratorTerrain::GetColliderSlice() {
  Slice2D slice;
  // The lids also write to submesh 0, so one submesh is enough with or without them.
  slice.subMeshCount = 1;
  slice.SetEdges(GetColliderSliceEdges());
  return slice;
}

// Edge 0 has to stay the left side, since CreateLid reads its v and textureDirection to continue
// the side texture.
std::vector<Edge2D> GeneratorTerrain::GetRendererSliceEdges() {
  // Clockwise round the section seen with x right and y up; every edge runs the way the one
  // before it ends.
  Edge2D leftSide = ProfileEdge("", 0, UVMapping::LengthwiseCenter, 0.825f, 0.825f, true, -1);
  leftSide.AddPoint(Point2D(-1, 0, 0, -H, -1, 0));
  leftSide.AddPoint(Point2D(-1, 0, 0, 0, -1, 0));
  // The negative u scale makes up for this side running top to bottom while the left one runs
  // bottom to top. With a height of 1.2 both get u = 0.825 * 0.6 + 0.5 = 0.995 at the top and
  // 0.005 at the bottom.
  Edge2D rightSide = ProfileEdge("", 0, UVMapping::LengthwiseCenter, -0.825f, 0.825f, true, -1);
  rightSide.AddPoint(Point2D(1, 0, 0, 0, 1, 0));
  rightSide.AddPoint(Point2D(1, 0, 0, -H, 1, 0));
  Edge2D leftMargin =
      ProfileEdge("margin left", 1, UVMapping::LengthwiseCenter, 2.475f, 2.475f, true, -1);
  // The -1 follows the frame width but M is an offset in metres, so the band keeps its width on
  // wide and narrow frames. The top edge starts at the same M, which leaves no gap between them.
  leftMargin.AddPoint(Point2D(-1, 0, 0, 0, 0, 1));
  leftMargin.AddPoint(Point2D(-1, 0, M, 0, 0, 1));
  Edge2D rightMargin =
      ProfileEdge("margin right", 1, UVMapping::LengthwiseCenter, -2.475f, 2.475f, true, -1);
  rightMargin.AddPoint(Point2D(1, 0, -M, 0, 0, 1));
  rightMargin.AddPoint(Point2D(1, 0, 0, 0, 0, 1));
  // The middle points only mark the centre line for the centred uvs; placing drops them.
  Edge2D top = ProfileEdge("top", 2, UVMapping::VirtualCentered, 0.25f, 0.25f, false, 1);
  top.AddPoint(Point2D(-1, 0, M, 0, 0, 1));
  top.AddPoint(Point2D(0, 0, 0, 0, 0, 0));
  top.AddPoint(Point2D(1, 0, -M, 0, 0, 1));
  // Runs right to left to stay clockwise. Its downward normals make the VirtualCentered mapping
  // subtract the connect displacement where the top adds it.
  Edge2D bottom = ProfileEdge("bottom", 3, UVMapping::VirtualCentered, 0.25f, 0.25f, false, 1);
  bottom.AddPoint(Point2D(1, 0, 0, -H, 0, -1));
  bottom.AddPoint(Point2D(0, 0, 0, -H, 0, -1));
  bottom.AddPoint(Point2D(-1, 0, 0, -H, 0, -1));
  return {leftSide, rightSide, leftMargin, rightMargin, top, bottom};
}

std::vector<Edge2D> GeneratorTerrain::GetColliderSliceEdges() {
  // Four points are enough, because AddStripToMesh joins the last point of a loop-tagged edge to
  // its first. The normals point diagonally out of the corners and are not of unit length here.
  Edge2D loop = ProfileEdge(Edge2D::LOOP_TAG, 0, UVMapping::None, 1, 1, false, -1);
  loop.AddPoint(Point2D(-1, 0, 0, 0, -1, 1));
  loop.AddPoint(Point2D(1, 0, 0, 0, 1, 1));
  loop.AddPoint(Point2D(1, 0, 0, -H, 1, -1));
  loop.AddPoint(Point2D(-1, 0, 0, -H, -1, -1));
  return {loop};
}

void GeneratorTerrain::Extrude(const Slice2D& shape, const std::vector<BackboneNode>& frames,
                               EditableMesh& editMesh, Slice3D& slice0, Slice3D& slice1) {
  ProfileSweep::Extrude(shape, frames, Sweep(), editMesh, slice0, slice1);
  // The lids read the first and last frame, which an empty list does not have.
  if (frames.empty()) return;
  if (fadeRearBottom) CreateLidRear(frames.front(), slice0, editMesh);
  if (fadeFrontBottom) CreateLidFront(frames.back(), slice1, editMesh);
}

// At a width of 4 the points rx = -1 and rx = 1 land at x = -2 and 2 for Center, 0 and 4 for Left,
// and -4 and 0 for Right, so Left and Right name the slab edge that lies on the backbone.
engine::Vector3 GeneratorTerrain::TransformPoint2D(const Point2D& point,
                                                   const BackboneNode& frame) {
  const float w = frame.width;
  const float rx = point.relativePosition.x;
  float x = rx;
  switch (backboneAlign) {
    case HorizontalAlign::Left:
      x = (rx + 1.0f) * w * 0.5f;
      break;
    case HorizontalAlign::Right:
      x = (rx - 1.0f) * w * 0.5f;
      break;
    case HorizontalAlign::Center:
      x = rx * w * 0.5f;
      break;
  }
  // The width is not applied to y or to the offsets, so a wider frame does not deepen the slab.
  return frame.TransformPoint(engine::Vector3(
      x + point.offsetPosition.x, point.relativePosition.y + point.offsetPosition.y, 0.0f));
}

void GeneratorTerrain::CreateLidRear(const BackboneNode& frame, const Slice3D& slice,
                                     EditableMesh& editMesh) {
  CreateLid(frame, slice, editMesh, true);
}

void GeneratorTerrain::CreateLidFront(const BackboneNode& frame, const Slice3D& slice,
                                      EditableMesh& editMesh) {
  CreateLid(frame, slice, editMesh, false);
}

// The lid is two quads meeting on the centre line, one for each side, built from the frame and the
// profile constants. The slice supplies only the starting v and the texture direction, so frame
// and slice must belong to the same end.
void GeneratorTerrain::CreateLid(const BackboneNode& frame, const Slice3D& slice,
                                 EditableMesh& editMesh, bool rear) {
  if (slice.edges.empty() || slice.edges[0].points.empty()) return;
  // The side texture (edge 0) continues round the corner, with the side's height as its unit.
  const Edge3D& sideEdge = slice.edges[0];
  const float v = sideEdge.points[0].uv.y;
  const float dir = static_cast<float>(sideEdge.textureDirection) * (inverseConnect ? -1.0f : 1.0f);
  const float sign = rear ? -1.0f : 1.0f;
  const engine::Vector3 normal = frame.TransformDirection(engine::Vector3(0, 0, sign));
  const engine::Vector3 centerTop = TransformPoint2D(Point2D(0, 0, 0, 0, 0, 0), frame);
  const engine::Vector3 centerBottom = TransformPoint2D(Point2D(0, 0, 0, -H, 0, 0), frame);
  // The centre is halfway between the two sides under every alignment, so both halves span the
  // same distance and their v values agree where they meet.
  for (float side : {-1.0f, 1.0f}) {
    const engine::Vector3 top = TransformPoint2D(Point2D(side, 0, 0, 0, 0, 0), frame);
    const engine::Vector3 bottom = TransformPoint2D(Point2D(side, 0, 0, -H, 0, 0), frame);
    const float height = engine::Vec3::Distance(top, bottom);
    // Dividing by the height keeps the texture in proportion, since u covers that height once.
    // With a width of 4, a height of 1.2 and dir = 1, the centre lies 2 / 1.2 = 1.67 past v on the
    // front lid and as far before it on the rear one.
    const float vTop = v + sign * (engine::Vec3::Distance(centerTop, top) * dir / height);
    const float vBottom = v + sign * (engine::Vec3::Distance(centerBottom, bottom) * dir / height);
    // The outer vertices keep the side's own v, so the texture runs on round the corner. The right
    // half starts from the left side's v too, which makes the halves mirror images.
    const int t = editMesh.AddVertex(top, normal, engine::Vector2(1, v));
    const int b = editMesh.AddVertex(bottom, normal, engine::Vector2(0, v));
    const int ct = editMesh.AddVertex(centerTop, normal, engine::Vector2(1, vTop));
    const int cb = editMesh.AddVertex(centerBottom, normal, engine::Vector2(0, vBottom));
    // Both halves face out of the lid: the winding flips with the side and with the end.
    if (rear == (side < 0)) {
      editMesh.AddTriangle(t, ct, cb, 0);
      editMesh.AddTriangle(t, cb, b, 0);
    } else {
      editMesh.AddTriangle(t, cb, ct, 0);
      editMesh.AddTriangle(t, b, cb, 0);
    }
  }
}

}  // namespace game
