/*
 * Builds the platform from flat patches: top and underside first, then each upright side with one
 * chamfer strip. All pieces read the class-wide settings and take their heights from KeelDepth,
 * BorderDrop and FaceCentre, which is what makes neighbouring patches meet without sharing
 * vertices. GenerateMesh checks the settings, collects the patches in a builder and exports them.
 */
#include "src/authoring/generators/GeneratorBalancePlatform.h"

#include <array>
#include <cmath>

#include "src/authoring/generators/BoxGeometry.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr const char* GENERATOR = "GeneratorBalancePlatform";
// One pixel of a 1024-pixel texture, so uvs can be written as pixel positions.
constexpr float PX = 1.0f / 1024.0f;

using G = GeneratorBalancePlatform;

// How far the keel drops below the ends: at the middle of the length, and at the inner edge of
// the end borders.
float KeelDepth() { return G::middleHeight - G::size.y; }
// The underside's slope read at cornerSize from an end. With height 1, middleHeight 1.5,
// cornerSize 0.25 and length 4 the keel depth is 0.5 and the drop 0.0625. It has to agree with the
// drop in GenerateFace, or the sides part from the underside.
float BorderDrop() { return 2.0f * G::cornerSize * KeelDepth() / G::size.z; }

Vector3 FaceCentre(int face) {
  const Vector3 normal = BoxGeometry::GetFaceNormal(face);
  const float extent = face <= 1 ? G::size.y : (face <= 3 ? G::size.z : G::size.x);
  // Raising everything by half the keel depth centres the whole height on the origin: with size.y
  // = 1 and middleHeight = 1.5 the top is at 0.75, the ends' bottom at -0.25 and the keel at
  // -0.75.
  return normal * (extent * 0.5f) + Vector3(0.0f, KeelDepth() * 0.5f, 0.0f);
}

void GenerateFace(EditableMesh& mesh, int face) {
  const Vector3 normal = BoxGeometry::GetFaceNormal(face);
  const Vector3 right(1.0f, 0.0f, 0.0f);
  // The y axis is turned round for the underside so that x, y and normal keep the same handedness;
  // one list of point indices then winds outwards on both faces.
  const PatchFrame frame{FaceCentre(face), right,
                         face == 0 ? Vector3(0.0f, 0.0f, -1.0f) : Vector3(0.0f, 0.0f, 1.0f),
                         normal};
  const float w = G::size.x, l = G::size.z;
  const float e = G::edgeSize, c = G::cornerSize;
  // The calls below use these positions as indices, so the order is fixed. Points 0, 3, 10 and 13
  // lie on the long edges of the middle quads.
  const std::array<Vector2, 16> b = {{
      {-w / 2 + e, l / 2 - c},
      {-w / 2, l / 2 - c},
      {-w / 2 + e, l / 2},  // top-left
      {w / 2 - e, l / 2 - c},
      {w / 2 - e, l / 2},
      {w / 2, l / 2 - c},  // top-right
      {-w / 2, 0.0f},
      {-w / 2 + e, 0.0f},
      {w / 2 - e, 0.0f},
      {w / 2, 0.0f},  // centre line
      {w / 2 - e, -l / 2 + c},
      {w / 2, -l / 2 + c},
      {w / 2 - e, -l / 2},  // bottom-right
      {-w / 2 + e, -l / 2 + c},
      {-w / 2 + e, -l / 2},
      {-w / 2, -l / 2 + c},  // bottom-left
  }};
  const float keel = face == 0 ? KeelDepth() : 0.0f;
  // Only the underside's points drop, linearly from the centre line to the ends.
  auto point = [&](int i) {
    // The drop has to be linear: it keeps points 0, 3, 10 and 13 on the straight edges of the
    // middle quads, so no gap opens. The row at y = 0 is needed because the slope changes there.
    return frame.Point(b[i].x, b[i].y) -
           Vector3(0.0f, keel * (1.0f - 2.0f * std::abs(b[i].y) / l), 0.0f);
  };
  // Scales v by edgeSize: with e = 0.4, l = 4 and c = 0.25, s is 0.5, vBorder 0.875 and vEnd 1.
  const float s = 0.2f / e;
  const float uSide = 499.0f * PX, uInner = 267.0f * PX;
  const float vBorder = s * (l / 2 - c), vEnd = s * l / 2;

  // Corner triangles: the point on the long side first or second, the end point last.
  auto corner = [&](int i0, int i1, int i2, int sidePoint) {
    auto u = [&](int i) { return i == sidePoint ? uSide : uInner; };
    BoxGeometry::AddTriangle(
        mesh, {point(i0), point(i1), point(i2)},
        {Vector2(u(i0), vBorder), Vector2(u(i1), vBorder), Vector2(u(i2), vEnd)}, normal, 0);
  };
  // Whether the side point comes first or second differs by corner so that all four triangles turn
  // the same way.
  corner(0, 1, 2, 1);
  corner(5, 3, 4, 5);
  corner(10, 11, 12, 11);
  corner(15, 13, 14, 15);

  auto border = [&](int i0, int i1, int i2, int i3) {
    auto uv = [&](int i) {
      // Exact comparison works because the table computes these x values as plus or minus w / 2
      // and writes the centre line's y as a literal 0.
      const bool onSide = std::abs(b[i].x) == w / 2;
      return Vector2(onSide ? uSide : uInner, b[i].y == 0.0f ? 0.0f : vBorder);
    };
    BoxGeometry::AddQuad(mesh, {point(i0), point(i1), point(i2), point(i3)},
                         {uv(i0), uv(i1), uv(i2), uv(i3)}, normal, 0);
  };
  border(3, 5, 8, 9);
  border(11, 10, 9, 8);
  border(1, 0, 6, 7);
  border(13, 15, 7, 6);

  // The lower middle is the upper one's mapping turned by 180°, so both meet on v = 0.
  auto upperUv = [&](int i) { return Vector2(0.5f + 0.25f * b[i].x, 0.25f * b[i].y); };
  auto lowerUv = [&](int i) { return Vector2(0.5f - 0.25f * b[i].x, -0.25f * b[i].y); };
  BoxGeometry::AddQuad(mesh, {point(2), point(4), point(7), point(8)},
                       {upperUv(2), upperUv(4), upperUv(7), upperUv(8)}, normal, 1);
  BoxGeometry::AddQuad(mesh, {point(12), point(14), point(8), point(7)},
                       {lowerUv(12), lowerUv(14), lowerUv(8), lowerUv(7)}, normal, 1);
}

// Needs no keel term, since the underside's drop is 0 at the ends.
void GenerateFrontBackSide(EditableMesh& mesh, int face) {
  const Vector3 normal = BoxGeometry::GetFaceNormal(face);
  const PatchFrame frame = BoxGeometry::SideFrame(FaceCentre(face), normal);
  const float l = G::size.x - 2.0f * G::edgeSize;
  const float h = G::size.y;
  // Keeps the texture's proportions by measuring v in units of the height: h = 1 and l = 2 give
  // 0.3125, so v runs from 0.1875 to 0.8125. A height of 0 makes this not finite, which Export
  // refuses.
  const float dv = 0.3125f / h * l / 2;
  const float uTop = 779.0f * PX, uBottom = 1013.0f * PX;
  BoxGeometry::AddQuad(mesh,
                       {frame.Point(l / 2, h / 2), frame.Point(l / 2, -h / 2),
                        frame.Point(-l / 2, h / 2), frame.Point(-l / 2, -h / 2)},
                       {Vector2(uTop, 0.5f + dv), Vector2(uBottom, 0.5f + dv),
                        Vector2(uTop, 0.5f - dv), Vector2(uBottom, 0.5f - dv)},
                       normal, 0);
}

// Two quads meeting under the keel's ridge, so the long sides follow the underside.
void GenerateLeftRightSide(EditableMesh& mesh, int face) {
  const Vector3 normal = BoxGeometry::GetFaceNormal(face);
  const PatchFrame frame = BoxGeometry::SideFrame(FaceCentre(face), normal);
  const float l = G::size.z - 2.0f * G::cornerSize;
  const float h = G::size.y;
  const float d = BorderDrop();
  const float mh = G::middleHeight;
  // a, c and c2 run along the top edge; b, d0 and d2 lie below them. The outer two use the border
  // drop and d0 is the keel, middleHeight below the top.
  const Vector2 a(l / 2, h / 2), b(l / 2, -h / 2 - d), c(0.0f, h / 2), d0(0.0f, h / 2 - mh),
      c2(-l / 2, h / 2), d2(-l / 2, -h / 2 - d);
  const Vector2 top(524.0f * PX, 0.0f);
  auto bottomUv = [&](const Vector2& p) {
    // u follows the depth below the top as a share of middleHeight: the keel reaches pixel 754,
    // and a shallower point stops in proportion. Without this the texture would stretch along the
    // sloping edge.
    return Vector2(524.0f * PX + 230.0f * PX * (h / 2 - p.y) / mh, 0.0f);
  };
  auto at = [&](const Vector2& p) { return frame.Point(p.x, p.y); };
  BoxGeometry::AddQuad(mesh, {at(a), at(b), at(c), at(d0)}, {top, bottomUv(b), top, bottomUv(d0)},
                       normal, 0);
  BoxGeometry::AddQuad(mesh, {at(c), at(d0), at(c2), at(d2)},
                       {top, bottomUv(d0), top, bottomUv(d2)}, normal, 0);
}

// The chamfer strip over the vertical edge at the +X end of the side of `face`; its bottom
// follows the keel on the long side only.
void GenerateCorner(EditableMesh& mesh, int face) {
  const Vector3 normal = BoxGeometry::GetFaceNormal(face);
  const PatchFrame side = BoxGeometry::SideFrame(FaceCentre(face), normal);
  const float e = G::edgeSize, c = G::cornerSize;
  const float h = G::size.y;
  const float d = BorderDrop();
  const bool frontBack = face <= 3;
  // Tilt from the side's normal towards its x axis, square to the chamfer. With edgeSize 0.6 and
  // cornerSize 0.25 it is about 22.6 degrees for front and back and 67.4 for left and right, and
  // the strip is 0.65 wide.
  const float angle = frontBack ? std::atan(c / e) : std::atan(e / c);
  const Vector3 turned = std::cos(angle) * normal + std::sin(angle) * side.x;
  // The middle of the chamfer: half its run in from the side's end and half its depth into the
  // box.
  const Vector3 centre = frontBack ? side.Point((G::size.x - e) / 2, 0.0f, c / 2)
                                   : side.Point((G::size.z - c) / 2, 0.0f, e / 2);
  const PatchFrame frame = BoxGeometry::SideFrame(centre, turned);
  const float g = std::sqrt(e * e + c * c);
  // The strip's +X end touches the long side when built from front or back, and its other end does
  // when built from left or right. Only that end takes the border drop.
  const float dB = frontBack ? d : 0.0f;
  const float dD = frontBack ? 0.0f : d;
  // Swapped likewise, so the edge on the long side is at pixel 241 in both cases.
  const float uA = (frontBack ? 241.0f : 14.0f) * PX;
  const float uC = (frontBack ? 14.0f : 241.0f) * PX;
  BoxGeometry::AddQuad(
      mesh,
      {frame.Point(g / 2, h / 2), frame.Point(g / 2, -h / 2 - dB), frame.Point(-g / 2, h / 2),
       frame.Point(-g / 2, -h / 2 - dD)},
      {Vector2(uA, 32.0f * PX), Vector2(uA, 0.0f), Vector2(uC, 32.0f * PX), Vector2(uC, 0.0f)},
      turned, 0);
}

}  // namespace

void GeneratorBalancePlatform::ResetSettings() {
  size = {1.0f, 1.0f, 1.0f};
  edgeSize = 0.6f;
  cornerSize = 0.25f;
}

std::optional<MeshStats> GeneratorBalancePlatform::GenerateMesh(bool isCollider,
                                                                engine::Mesh& mesh) {
  // The collider would be the very same pieces; nothing asks for a separate one.
  static_cast<void>(isCollider);
  // These two are divisors in the uv and angle formulas. The sizes are divisors as well, but a
  // zero there shows up as a value that is not finite and is refused by Export under the name
  // "size".
  if (!BoxGeometry::RequirePositive(GENERATOR, "edgeSize", edgeSize) ||
      !BoxGeometry::RequirePositive(GENERATOR, "middleHeight", middleHeight)) {
    return std::nullopt;
  }
  // The patches write to sub-meshes 0 and 1, so the builder needs both.
  EditableMesh editMesh(SUB_MESH_COUNT);
  GenerateRenderer(editMesh);
  return BoxGeometry::Export(GENERATOR, "size", editMesh, mesh);
}

// Top and underside take 36 vertices each, front and back 4, left and right 8, and each chamfer 4,
// which adds up to 112.
void GeneratorBalancePlatform::GenerateRenderer(EditableMesh& editMesh) {
  GenerateFace(editMesh, 0);
  GenerateFace(editMesh, 1);
  for (int face = 2; face <= 3; ++face) {
    GenerateFrontBackSide(editMesh, face);
    GenerateCorner(editMesh, face);
  }
  for (int face = 4; face <= 5; ++face) {
    GenerateLeftRightSide(editMesh, face);
    GenerateCorner(editMesh, face);
  }
}

}  // namespace game
