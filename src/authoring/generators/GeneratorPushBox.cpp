/*
 * Builds the bevelled box in a local EditableMesh, which BoxGeometry::Export turns into the
 * caller's mesh once cornerSize has passed its test. GenerateFace runs for each of the six faces
 * and adds the flat cells plus two bevel strips; GenerateCorners then closes the eight holes left
 * where three bevels meet. Both work from the same class-wide size and edgeSize, and the pieces
 * share positions but no vertices, so a change to the inset in one must be made in the other.
 */
#include "src/authoring/generators/GeneratorPushBox.h"

#include <array>
#include <cmath>

#include "src/authoring/generators/BoxGeometry.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr const char* GENERATOR = "GeneratorPushBox";
constexpr float PX = 1.0f / 512.0f;

// The frames are chosen so that the +Y and −X edges of the six faces are twelve different box
// edges: each face bevels those two and every edge is bevelled once.
PatchFrame FaceFrame(int face) {
  const Vector3 s = GeneratorPushBox::size;
  const Vector3 normal = BoxGeometry::GetFaceNormal(face);
  const Vector3 right(1.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f), forward(0.0f, 0.0f, 1.0f);
  switch (face) {
    case 0:
      // Here +Y leads to the world +x side and −X to the −z side, while face 1 takes +z and −x.
      // Changing the axes of one face would bevel some edge twice and leave another open.
      return PatchFrame{normal * (s.y * 0.5f), forward, right, normal};
    case 1:
      return PatchFrame{normal * (s.y * 0.5f), right, forward, normal};
    case 2:
      return PatchFrame{normal * (s.z * 0.5f), up, right, normal};
    case 3:
      return PatchFrame{normal * (s.z * 0.5f), right, up, normal};
    case 4:
      return PatchFrame{normal * (s.x * 0.5f), forward, up, normal};
    default:
      return PatchFrame{normal * (s.x * 0.5f), up, forward, normal};
  }
}

// Width and height along the x and y axes that FaceFrame gives the same face: face 2 has x
// pointing up, so its width is size.y.
Vector2 FaceSize(int face) {
  const Vector3 s = GeneratorPushBox::size;
  switch (face) {
    case 0:
      return {s.z, s.x};
    case 1:
      return {s.x, s.z};
    case 2:
      return {s.y, s.x};
    case 3:
      return {s.x, s.y};
    case 4:
      return {s.z, s.y};
    default:
      return {s.y, s.z};
  }
}

void GenerateFace(EditableMesh& mesh, int face) {
  const PatchFrame frame = FaceFrame(face);
  const Vector2 size = FaceSize(face);
  const float w = size.x, h = size.y;
  const float e = GeneratorPushBox::edgeSize;
  const float c = GeneratorPushBox::cornerSize;
  // Half sizes of the flat part inside the bevels. Size 1 with e = 0.1 gives 0.4, and c = 0.2 then
  // puts the inner points at ±0.2.
  const float W = w / 2 - e, H = h / 2 - e;
  // Four points per corner cell, clockwise from its outermost point, so index 4k + 2 is always the
  // inner one that the borders and the middle share.
  const std::array<Vector2, 16> q = {{
      {-W, H},
      {-W + c, H},
      {-W + c, H - c},
      {-W, H - c},  // top-left
      {W, H},
      {W, H - c},
      {W - c, H - c},
      {W - c, H},  // top-right
      {W, -H},
      {W - c, -H},
      {W - c, -H + c},
      {W, -H + c},  // bottom-right
      {-W, -H},
      {-W, -H + c},
      {-W + c, -H + c},
      {-W + c, -H},  // bottom-left
  }};
  const Vector3 normal = frame.normal;
  auto point = [&](int i) { return frame.Point(q[i].x, q[i].y); };

  // The same uv order on every corner turns the square cell a quarter turn from one to the next.
  const std::array<Vector2, 4> cornerUvs = {
      Vector2(5.0f * PX, 456.0f * PX), Vector2(205.0f * PX, 456.0f * PX),
      Vector2(5.0f * PX, 56.0f * PX), Vector2(205.0f * PX, 56.0f * PX)};
  for (int k = 0; k < 4; ++k) {
    const int i = 4 * k;
    // i + 3 comes before i + 2 because the quad is given as two matching pairs, not as a loop.
    BoxGeometry::AddQuad(mesh, {point(i), point(i + 1), point(i + 3), point(i + 2)}, cornerUvs,
                         normal, 0);
  }

  // One cornerSize of length covers 400 pixels of v. With the default sizes the strip ends lie at
  // ±0.2, so v runs from -0.28 to 1.28 and needs a texture that repeats.
  const float vScale = 400.0f * PX / c;
  const float uEdge = 215.0f * PX, uInner = 415.0f * PX;
  auto border = [&](int i0, int i1, int i2, int i3, auto along) {
    BoxGeometry::AddQuad(mesh, {point(i0), point(i1), point(i2), point(i3)},
                         {Vector2(uEdge, 0.5f + vScale * along(q[i0])),
                          Vector2(uInner, 0.5f + vScale * along(q[i1])),
                          Vector2(uEdge, 0.5f + vScale * along(q[i2])),
                          Vector2(uInner, 0.5f + vScale * along(q[i3]))},
                         normal, 0);
  };
  border(7, 6, 1, 2, [](const Vector2& v) { return v.x; });
  border(11, 10, 5, 6, [](const Vector2& v) { return -v.y; });
  border(15, 14, 9, 10, [](const Vector2& v) { return -v.x; });
  border(3, 2, 13, 14, [](const Vector2& v) { return v.y; });

  // The middle repeats its texture 3.125 times per cornerSize, counted from the face's centre:
  // 6.25 times over the 0.4 wide middle of the default box.
  const float tile = 3.125f / c;
  auto middleUv = [&](int i) { return Vector2(0.5f + tile * q[i].x, 0.5f + tile * q[i].y); };
  BoxGeometry::AddQuad(mesh, {point(2), point(6), point(14), point(10)},
                       {middleUv(2), middleUv(6), middleUv(14), middleUv(10)}, normal, 1);

  // Bevel strips: their first two points lie on the neighbouring face; the normals are the sum
  // of both faces' normals, left unnormalised.
  const float bevelU0 = 425.0f * PX, bevelU1 = 508.0f * PX;
  // This scale ignores cornerSize and edgeSize: v advances 512/83, about 6.17, per unit of length,
  // so W = 0.4 gives 0.5 ± 2.47.
  const float spanW = W * 512.0f / 83.0f;
  // The third coordinate is the depth below the face, so (h / 2, e) is where the neighbour's flat
  // part begins. The strip stops at ±W, leaving the ends to GenerateCorners.
  BoxGeometry::AddQuad(
      mesh,
      {frame.Point(-W, h / 2, e), frame.Point(W, h / 2, e), frame.Point(-W, H), frame.Point(W, H)},
      {Vector2(bevelU0, 0.5f - spanW), Vector2(bevelU0, 0.5f + spanW),
       Vector2(bevelU1, 0.5f - spanW), Vector2(bevelU1, 0.5f + spanW)},
      frame.y + normal, 0);
  const float spanH = H * 512.0f / 83.0f;
  BoxGeometry::AddQuad(mesh,
                       {frame.Point(-w / 2, -H, e), frame.Point(-w / 2, H, e), frame.Point(-W, -H),
                        frame.Point(-W, H)},
                       {Vector2(bevelU0, 0.5f - spanH), Vector2(bevelU0, 0.5f + spanH),
                        Vector2(bevelU1, 0.5f - spanH), Vector2(bevelU1, 0.5f + spanH)},
                       -frame.x + normal, 0);
}

void GenerateCorners(EditableMesh& mesh) {
  const Vector3 half = GeneratorPushBox::size * 0.5f;
  const float e = GeneratorPushBox::edgeSize;
  const float rt3 = std::sqrt(3.0f);
  // An equilateral triangle in the atlas, 64 pixels high with sides of 73.9, matching the corner
  // cut, whose three sides are all e * √2 long.
  const Vector2 uv1(434.0f * PX, 0.5f), uv2(498.0f * PX, 0.5f + 0.125f / rt3),
      uv3(498.0f * PX, 0.5f - 0.125f / rt3);
  for (int k = 0; k < 8; ++k) {
    const float sx = (k & 1) ? 1.0f : -1.0f;
    const float sy = (k & 2) ? 1.0f : -1.0f;
    const float sz = (k & 4) ? 1.0f : -1.0f;
    // One point on each of the three faces that meet here: p1 on the y face, p2 on the z face, p3
    // on the x face. They coincide with the ends of the bevel strips.
    const Vector3 p1(sx * (half.x - e), sy * half.y, sz * (half.z - e));
    const Vector3 p2(sx * (half.x - e), sy * (half.y - e), sz * half.z);
    const Vector3 p3(sx * half.x, sy * (half.y - e), sz * (half.z - e));
    const Vector3 normal = Vector3(sx, sy, sz) / rt3;
    // Each negative sign mirrors the corner once, so the winding flips with the sign parity.
    const int positives = ((k & 1) ? 1 : 0) + ((k & 2) ? 1 : 0) + ((k & 4) ? 1 : 0);
    // With all signs positive (k = 7) the order p1, p2, p3 has its cross product pointing outward.
    // k = 3 has two positives, one mirroring away, so p2 and p3 swap, and their uvs with them.
    if (positives % 2 == 0) {
      BoxGeometry::AddTriangle(mesh, {p1, p3, p2}, {uv1, uv3, uv2}, normal, 0);
    } else {
      BoxGeometry::AddTriangle(mesh, {p1, p2, p3}, {uv1, uv2, uv3}, normal, 0);
    }
  }
}

}  // namespace

void GeneratorPushBox::ResetSettings() {
  size = {1.0f, 1.0f, 1.0f};
  edgeSize = 0.1f;
  cornerSize = 0.2f;
}

std::optional<MeshStats> GeneratorPushBox::GenerateMesh(engine::Mesh& mesh) {
  // Later steps divide by cornerSize, so it is tested before the builder is filled.
  if (!BoxGeometry::RequirePositive(GENERATOR, "cornerSize", cornerSize)) return std::nullopt;
  EditableMesh editMesh(SUB_MESH_COUNT);
  Generate(editMesh);
  return BoxGeometry::Export(GENERATOR, "size", editMesh, mesh);
}

// Runs without the cornerSize test, which a direct caller must make; the builder needs both
// sub-meshes.
void GeneratorPushBox::Generate(EditableMesh& editMesh) {
  for (int face = 0; face <= 5; ++face) GenerateFace(editMesh, face);
  GenerateCorners(editMesh);
}

}  // namespace game
