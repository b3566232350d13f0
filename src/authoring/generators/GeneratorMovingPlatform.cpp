/*
 * Builds the slab from flat patches: GenerateMesh tests cornerSize, has GenerateRenderer fill a
 * local EditableMesh and hands that to BoxGeometry::Export, so the caller's mesh is reached only
 * in the last step. GenerateFace lays out the top and bottom from points in a 2D face frame, while
 * GenerateSide and GenerateCorner place the upright quads from SideCentre. The helpers read the
 * class-wide size, edgeSize and cornerSize directly, so these must not change until the call
 * returns.
 */
#include "src/authoring/generators/GeneratorMovingPlatform.h"

#include <array>
#include <cmath>

#include "src/authoring/generators/BoxGeometry.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr const char* GENERATOR = "GeneratorMovingPlatform";
constexpr float PX = 1.0f / 512.0f;
// Border u columns: bottom face at 0 and 1, top face at 2 and 3.
constexpr std::array<float, 5> BORDER_COLUMNS = {87.0f, 173.0f, 256.0f, 343.0f, 429.0f};

// Faces 0 and 1 in their face frame; the box's origin is the centre of the top.
PatchFrame FaceFrame(int face) {
  const Vector3 s = GeneratorMovingPlatform::size;
  const Vector3 normal = BoxGeometry::GetFaceNormal(face);
  // Face 0 looks down and face 1 up, so the two terms cancel for the top and add up to y = -size.y
  // for the bottom.
  const Vector3 centre = normal * (s.y * 0.5f) + Vector3(0.0f, -s.y * 0.5f, 0.0f);
  // In both frames x cross y points against the normal, so a triangle listed clockwise in face
  // coordinates has its cross product along the normal. Swapping the axes of one face would turn
  // it inside out.
  if (face == 0) return PatchFrame{centre, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, normal};
  return PatchFrame{centre, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, normal};
}

// Follows the axes chosen in FaceFrame: face 0 has its x along world z, so its width is size.z.
// The two functions must change together.
Vector2 FaceSize(int face) {
  const Vector3 s = GeneratorMovingPlatform::size;
  return face == 0 ? Vector2(s.z, s.x) : Vector2(s.x, s.z);
}

Vector3 SideCentre(int face) {
  const Vector3 s = GeneratorMovingPlatform::size;
  const Vector3 normal = BoxGeometry::GetFaceNormal(face);
  const float extent = face <= 3 ? s.z : s.x;
  return normal * (extent * 0.5f) + Vector3(0.0f, -s.y * 0.5f, 0.0f);
}

// Along-side length of faces 2 and 3 runs over the width, of 4 and 5 over the length.
float SideExtent(int face) {
  const Vector3 s = GeneratorMovingPlatform::size;
  return face <= 3 ? s.x : s.z;
}

void GenerateFace(EditableMesh& mesh, int face) {
  const PatchFrame frame = FaceFrame(face);
  const Vector2 size = FaceSize(face);
  const float w = size.x, h = size.y;
  const float e = GeneratorMovingPlatform::edgeSize;
  const float c = GeneratorMovingPlatform::cornerSize;
  // Five points per corner, clockwise from the top left. Indices 0, 5, 10 and 15 are the inner
  // points, cornerSize in from both edges; the others lie on the outline, where edgeSize cuts the
  // corner off.
  const std::array<Vector2, 20> p = {{
      {-w / 2 + c, h / 2 - c},  {-w / 2, h / 2 - c},     {-w / 2, h / 2 - e},
      {-w / 2 + e, h / 2},      {-w / 2 + c, h / 2},     {w / 2 - c, h / 2 - c},
      {w / 2 - c, h / 2},       {w / 2 - e, h / 2},      {w / 2, h / 2 - e},
      {w / 2, h / 2 - c},       {w / 2 - c, -h / 2 + c}, {w / 2, -h / 2 + c},
      {w / 2, -h / 2 + e},      {w / 2 - e, -h / 2},     {w / 2 - c, -h / 2},
      {-w / 2 + c, -h / 2 + c}, {-w / 2 + c, -h / 2},    {-w / 2 + e, -h / 2},
      {-w / 2, -h / 2 + e},     {-w / 2, -h / 2 + c},
  }};
  const Vector3 normal = frame.normal;
  const float a = (face == 1 ? 6.0f : 176.0f) * PX;
  auto point = [&](int i) { return frame.Point(p[i].x, p[i].y); };
  // Corner cells map by the distance from the face's vertical and horizontal edges.
  auto cornerUv = [&](int i) {
    // The absolute values mirror one atlas cell onto all four corners. With c = 0.6 and e = 0.25,
    // point 3 has s = 0.25 and t = 0, so u is 3 + 80 * 0.4167 = 36.3 pixels and v is a plus 160
    // pixels.
    const float s = w / 2 - std::abs(p[i].x);
    const float t = h / 2 - std::abs(p[i].y);
    return Vector2(3.0f * PX + 80.0f * PX * s / c, a + 160.0f * PX * (1.0f - t / c));
  };
  auto fan = [&](int i0, int i1, int i2) {
    BoxGeometry::AddTriangle(mesh, {point(i0), point(i1), point(i2)},
                             {cornerUv(i0), cornerUv(i1), cornerUv(i2)}, normal, 0);
  };
  // Each corner is a pentagon, split into three triangles round its inner point.
  constexpr int FANS[12][3] = {{0, 1, 2},    {0, 2, 3},    {0, 3, 4},    {5, 8, 9},
                               {5, 7, 8},    {5, 6, 7},    {10, 11, 12}, {10, 12, 13},
                               {10, 13, 14}, {15, 18, 19}, {15, 17, 18}, {15, 16, 17}};
  for (const auto& f : FANS) fan(f[0], f[1], f[2]);

  // q runs clockwise round the face: top toward +x, right toward −y, bottom toward −x, left +y.
  const float vScale = 160.0f * PX / c;
  // i0 and i2 lie on the outline and take u0; i1 and i3 are inner points, 80 pixels further. v
  // advances 160 pixels per cornerSize of length from the face's centre: w = 4 and c = 0.5 put q
  // at ±1.5 and v at 0.5 ± 0.94, so long strips rely on the texture repeating in v.
  auto border = [&](int i0, int i1, int i2, int i3, float u0, auto q) {
    const float u1 = u0 + 80.0f * PX;
    BoxGeometry::AddQuad(
        mesh, {point(i0), point(i1), point(i2), point(i3)},
        {Vector2(u0, 0.5f + vScale * q(p[i0])), Vector2(u1, 0.5f + vScale * q(p[i1])),
         Vector2(u0, 0.5f + vScale * q(p[i2])), Vector2(u1, 0.5f + vScale * q(p[i3]))},
        normal, 0);
  };
  const float uTopBottom = BORDER_COLUMNS[static_cast<size_t>(2 * face)] * PX;
  const float uRightLeft = BORDER_COLUMNS[static_cast<size_t>(2 * face + 1)] * PX;
  border(6, 5, 4, 0, uTopBottom, [](const Vector2& v) { return v.x; });
  border(11, 10, 9, 5, uRightLeft, [](const Vector2& v) { return -v.y; });
  border(16, 15, 14, 10, uTopBottom, [](const Vector2& v) { return -v.x; });
  border(1, 0, 19, 15, uRightLeft, [](const Vector2& v) { return v.y; });

  const float tile = 3.125f / c;
  auto middleUv = [&](int i) { return Vector2(0.5f + tile * p[i].x, 0.5f + tile * p[i].y); };
  // The corners go in as two matching pairs, top left and right, then bottom left and right, not
  // as a loop round the outline.
  BoxGeometry::AddQuad(mesh, {point(0), point(5), point(15), point(10)},
                       {middleUv(0), middleUv(5), middleUv(15), middleUv(10)}, normal, face + 1);
}

void GenerateSide(EditableMesh& mesh, int face) {
  const Vector3 normal = BoxGeometry::GetFaceNormal(face);
  const PatchFrame frame = BoxGeometry::SideFrame(SideCentre(face), normal);
  const float e = GeneratorMovingPlatform::edgeSize;
  const float l = SideExtent(face) - 2.0f * e;
  const float h = GeneratorMovingPlatform::size.y;
  // Gives v 160 pixels for each stretch of side as long as the slab is high: size 1 with e = 0.25
  // has l = 0.5 and dv = 0.078. A height of 0 leaves no finite value here.
  const float dv = 160.0f * PX / h * l / 2;
  const float uTop = 429.0f * PX, uBottom = 509.0f * PX;
  BoxGeometry::AddQuad(mesh,
                       {frame.Point(l / 2, h / 2), frame.Point(l / 2, -h / 2),
                        frame.Point(-l / 2, h / 2), frame.Point(-l / 2, -h / 2)},
                       {Vector2(uTop, 0.5f + dv), Vector2(uBottom, 0.5f + dv),
                        Vector2(uTop, 0.5f - dv), Vector2(uBottom, 0.5f - dv)},
                       normal, 0);
}

// The chamfer strip over the vertical edge at the +X end of the side of `face`.
void GenerateCorner(EditableMesh& mesh, int face) {
  const Vector3 normal = BoxGeometry::GetFaceNormal(face);
  const PatchFrame side = BoxGeometry::SideFrame(SideCentre(face), normal);
  const float e = GeneratorMovingPlatform::edgeSize;
  const float h = GeneratorMovingPlatform::size.y;
  const Vector3 turned = glm::normalize(normal + side.x);
  // The strip's midpoint is half of edgeSize in from the side's end and half of it deep, as
  // Point's third coordinate counts inward. An extent of 1 with e = 0.25 gives x = 0.375 and depth
  // 0.125.
  const PatchFrame frame =
      BoxGeometry::SideFrame(side.Point((SideExtent(face) - e) / 2, 0.0f, e / 2), turned);
  // The chamfer is the diagonal of a square of side e: 0.354 for e = 0.25.
  const float g = e * std::sqrt(2.0f);
  BoxGeometry::AddQuad(mesh,
                       {frame.Point(g / 2, h / 2), frame.Point(g / 2, -h / 2),
                        frame.Point(-g / 2, h / 2), frame.Point(-g / 2, -h / 2)},
                       {Vector2(3.0f * PX, 506.0f * PX), Vector2(83.0f * PX, 506.0f * PX),
                        Vector2(3.0f * PX, 346.0f * PX), Vector2(83.0f * PX, 346.0f * PX)},
                       turned, 0);
}

}  // namespace

// Repeats the initialisers in the header, so the two must be kept in step.
void GeneratorMovingPlatform::ResetSettings() {
  size = {1.0f, 1.0f, 1.0f};
  edgeSize = 0.25f;
  cornerSize = 0.6f;
}

std::optional<MeshStats> GeneratorMovingPlatform::GenerateMesh(bool isCollider,
                                                               engine::Mesh& mesh) {
  // The collider would be the very same pieces; nothing asks for a separate one.
  static_cast<void>(isCollider);
  // cornerSize is a divisor in the atlas and tile scales, hence the test before any geometry. size
  // and edgeSize are not tested here.
  if (!BoxGeometry::RequirePositive(GENERATOR, "cornerSize", cornerSize)) return std::nullopt;
  EditableMesh editMesh(SUB_MESH_COUNT);
  GenerateRenderer(editMesh);
  return BoxGeometry::Export(GENERATOR, "size", editMesh, mesh);
}

// Tests nothing itself: a direct caller must bring a cornerSize above 0 and a builder with
// SUB_MESH_COUNT sub-meshes, since the middles go to 1 and 2.
void GeneratorMovingPlatform::GenerateRenderer(EditableMesh& editMesh) {
  GenerateFace(editMesh, 0);
  GenerateFace(editMesh, 1);
  for (int face = 2; face <= 5; ++face) {
    GenerateSide(editMesh, face);
    GenerateCorner(editMesh, face);
  }
}

}  // namespace game
