/*
 * Builds coloured triangle meshes for ball skins: lumpy spheres, flat markings wrapped onto the
 * sphere, tubes along it and solid meshes placed on it. The shape methods append triangles to one
 * of three lists, picked by the current finish, so finish must be set before a shape is added.
 * Markings are drawn as 2D points measured in radians around a centre direction, then bent onto
 * the sphere through Frame and OnSphere. Build turns the filled lists into submeshes and Materials
 * yields the matching materials in the same order, and Apply puts both on a game object. The noise
 * functions keep no state and depend only on point and seed.
 */
#include "src/ball/views/SkinMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Color32.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ToyLook.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Texture2D.h"

namespace game {

namespace {

using engine::Color;
using engine::Vec3;
using engine::Vector2;
using engine::Vector3;

constexpr float TAU = 6.28318530718f;
// Largest angle a facet of a marking spans, so markings hug the ball.
constexpr float FACET = 0.06f;

// Unit vector at right angles to a unit axis. The hint switches from +y to +z once the axis is
// within about 26 degrees of ±y, because a cross product of near-parallel vectors would be too
// short to normalize reliably.
Vector3 Perpendicular(const Vector3& axis) {
  const Vector3 hint = std::fabs(axis.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
  return Vec3::Normalize(Vec3::Cross(hint, axis));
}

// Eases t in 0..1 with zero slope at both ends, so Noise shows no creases where lattice cells
// meet. Smooth(0.25) is 0.15625.
float Smooth(float t) { return t * t * (3 - 2 * t); }

// Repeatable pseudo-random value in 0..1, both ends included, for one lattice corner. The
// arithmetic is unsigned so that overflow and negative coordinates wrap in a defined way.
float Lattice(int x, int y, int z, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
               static_cast<uint32_t>(z) * 83492791u ^ seed * 2654435761u;
  h ^= h >> 13;
  h *= 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

}  // namespace

// Appends one triangle wound so that Cross(b - a, c - a) points away from inside; callers may
// therefore pass corners in either order. With inside at the origin, (1,0,0), (0,1,0), (0,0,1) has
// the normal (1,1,1) and is kept as given, while swapping two corners gives the same winding
// again.
void SkinMeshBuilder::Add(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color,
                          const Vector3& inside) {
  const Vector3 normal = Vec3::Cross(b - a, c - a);
  // The cross product's length is twice the area, so slivers and triangles with coinciding corners
  // are dropped here; they have no usable normal to orient by.
  if (Vec3::SqrMagnitude(normal) < 1e-16f) return;
  const Vector3 centre = (a + b + c) / 3.0f;
  auto& list = triangles[static_cast<size_t>(finish)];
  if (Vec3::Dot(normal, centre - inside) >= 0) {
    list.push_back({a, b, c, color});
  } else {
    list.push_back({a, c, b, color});
  }
}

// Sphere around the origin, cut into rings from pole to pole and segments around it. Each cell
// asks paint once, at its middle direction, so both its triangles share a colour. Unless a
// triangle is degenerate, the total is segments * (2 * rings - 2): 8 segments and 4 rings give 48.
void SkinMeshBuilder::Shell(const Paint& paint, int segments, int rings, const Vector3& axis,
                            float radius, const Lump& lump) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  const Vector3 pole = Vec3::Normalize(axis);
  // Azimuth 0 lies along +z for the usual upright shell, as Direction has it.
  const Vector3 e1 =
      std::fabs(Vec3::Dot(pole, Vector3(0, 0, 1))) < 0.9f
          ? Vec3::Normalize(Vector3(0, 0, 1) - pole * Vec3::Dot(pole, Vector3(0, 0, 1)))
          : Perpendicular(pole);
  // For an upright pole e1 is +z and this is +x, which makes the lambda below agree with
  // Direction.
  const Vector3 e2 = Vec3::Cross(pole, e1);
  auto direction = [&](float polar, float azimuth) {
    return pole * std::cos(polar) +
           (e1 * std::cos(azimuth) + e2 * std::sin(azimuth)) * std::sin(polar);
  };
  // An empty lump leaves a plain sphere. Neighbouring cells compute their shared corners
  // separately, so lump must return the same factor for the same direction or gaps open. Factors
  // must also stay positive, since Add takes the origin as the inside.
  auto point = [&](const Vector3& d) { return d * (radius * (lump ? lump(d) : 1.0f)); };
  for (int i = 0; i < rings; ++i) {
    const float t0 = TAU * 0.5f * static_cast<float>(i) / static_cast<float>(rings);
    const float t1 = TAU * 0.5f * static_cast<float>(i + 1) / static_cast<float>(rings);
    for (int j = 0; j < segments; ++j) {
      const float p0 = TAU * static_cast<float>(j) / static_cast<float>(segments);
      const float p1 = TAU * static_cast<float>(j + 1) / static_cast<float>(segments);
      const Color color = paint(direction((t0 + t1) * 0.5f, (p0 + p1) * 0.5f));
      const Vector3 a = point(direction(t0, p0));
      const Vector3 b = point(direction(t1, p0));
      const Vector3 c = point(direction(t1, p1));
      const Vector3 d = point(direction(t0, p1));
      // In the first ring a and d are both the pole, and in the last ring b and c are, so each of
      // those rings needs just one triangle per cell.
      if (i > 0) Add(a, b, d, color, Vec3::ZERO);
      if (i < rings - 1) Add(b, c, d, color, Vec3::ZERO);
    }
  }
}

// Tangent axes at centre, which must be a unit vector. Up is the part of upHint lying in the
// tangent plane; for centre +z and hint +y this gives right = +x and up = +y.
void SkinMeshBuilder::Frame(const Vector3& centre, const Vector3& upHint, Vector3& right,
                            Vector3& up) {
  Vector3 hint = upHint - centre * Vec3::Dot(upHint, centre);
  // The hint runs along centre, as with +y at the top of the ball, so nothing is left after
  // projection and an arbitrary perpendicular stands in. At the top, up then becomes -x.
  if (Vec3::SqrMagnitude(hint) < 1e-8f) hint = Perpendicular(centre);
  up = Vec3::Normalize(hint);
  right = Vec3::Cross(up, centre);
}

// Walks from centre along the great circle in the direction of p, by an angle equal to p's length
// in radians. Distances from the centre are thus kept exactly, while shapes far from it are
// distorted. With p = (pi/2, 0) the result is right itself.
Vector3 SkinMeshBuilder::OnSphere(const Vector3& centre, const Vector3& right, const Vector3& up,
                                  const Vector2& p) {
  const float r = std::sqrt(p.x * p.x + p.y * p.y);
  // Avoids dividing by zero below; at this length the point is the centre anyway.
  if (r < 1e-9f) return centre;
  return Vec3::Normalize(centre * std::cos(r) + (right * p.x + up * p.y) * (std::sin(r) / r));
}

// Fills a polygon given in radians around centre, on a sphere of radius + lift. The fan also suits
// a concave outline such as Star's, as long as straight lines from the corners' average reach the
// whole outline without crossing it.
void SkinMeshBuilder::Patch(const Vector3& centre, const Vector3& upHint,
                            std::span<const Vector2> polygon, const Color& color, float lift,
                            float radius) {
  if (polygon.size() < 3) return;
  const Vector3 c = Vec3::Normalize(centre);
  Vector3 right;
  Vector3 up;
  Frame(c, upHint, right, up);
  const float reach = radius + lift;
  // Fanned from the corners' average, so any convex piece works wherever it lies.
  Vector2 middle(0, 0);
  for (const Vector2& p : polygon) middle += p;
  middle /= static_cast<float>(polygon.size());
  float extent = 0;
  for (const Vector2& p : polygon) {
    extent = std::max(extent, std::sqrt((p.x - middle.x) * (p.x - middle.x) +
                                        (p.y - middle.y) * (p.y - middle.y)));
  }
  // One step count serves every wedge, taken from the farthest corner, so neighbouring wedges have
  // the same vertices along the spoke they share. An extent of 0.2 gives ceil(3.33) = 4 steps.
  const int steps = std::max(1, static_cast<int>(std::ceil(extent / FACET)));
  for (size_t k = 0; k < polygon.size(); ++k) {
    const Vector2 p0 = polygon[k];
    const Vector2 p1 = polygon[(k + 1) % polygon.size()];
    const float edge = std::sqrt((p1.x - p0.x) * (p1.x - p0.x) + (p1.y - p0.y) * (p1.y - p0.y));
    const int cuts = std::max(1, static_cast<int>(std::ceil(edge / FACET)));
    for (int e = 0; e < cuts; ++e) {
      const Vector2 q0 = p0 + (p1 - p0) * (static_cast<float>(e) / static_cast<float>(cuts));
      const Vector2 q1 = p0 + (p1 - p0) * (static_cast<float>(e + 1) / static_cast<float>(cuts));
      for (int t = 0; t < steps; ++t) {
        const float f0 = static_cast<float>(t) / static_cast<float>(steps);
        const float f1 = static_cast<float>(t + 1) / static_cast<float>(steps);
        const Vector3 a = OnSphere(c, right, up, middle + (q0 - middle) * f0) * reach;
        const Vector3 b = OnSphere(c, right, up, middle + (q0 - middle) * f1) * reach;
        const Vector3 d = OnSphere(c, right, up, middle + (q1 - middle) * f1) * reach;
        const Vector3 e2 = OnSphere(c, right, up, middle + (q1 - middle) * f0) * reach;
        Add(a, b, d, color, Vec3::ZERO);
        // At t = 0 the points a and e2 both sit at the middle, so the innermost piece is a single
        // triangle.
        if (t > 0) Add(a, d, e2, color, Vec3::ZERO);
      }
    }
  }
}

// Regular polygon whose first corner points along up when turn is 0. Four sides give a diamond,
// and a turn of TAU / 8 makes it a square with level edges. Fewer than three sides draw nothing,
// as Patch returns early.
void SkinMeshBuilder::Disc(const Vector3& centre, float angularRadius, const Color& color,
                           int sides, float lift, float radius, float turn) {
  std::vector<Vector2> polygon;
  for (int i = 0; i < sides; ++i) {
    const float a = TAU * static_cast<float>(i) / static_cast<float>(sides) + turn;
    polygon.emplace_back(std::sin(a) * angularRadius, std::cos(a) * angularRadius);
  }
  Patch(centre, Vector3(0, 1, 0), polygon, color, lift, radius);
}

// Ring between two angles from centre. It builds its own bands because Patch's fan would fill the
// hole. An innerAngle of 0 also works: the inner edge shrinks to one point and Add drops the empty
// triangles.
void SkinMeshBuilder::Annulus(const Vector3& centre, float innerAngle, float outerAngle,
                              const Color& color, int sides, float lift, float radius) {
  const Vector3 c = Vec3::Normalize(centre);
  Vector3 right;
  Vector3 up;
  Frame(c, Vector3(0, 1, 0), right, up);
  const float reach = radius + lift;
  // Only the radial direction is subdivided by FACET; around the ring, sides alone sets the facet
  // size. Angles 0.1 to 0.25 give ceil(2.5) = 3 bands.
  const int bands = std::max(1, static_cast<int>(std::ceil((outerAngle - innerAngle) / FACET)));
  for (int i = 0; i < sides; ++i) {
    const float a0 = TAU * static_cast<float>(i) / static_cast<float>(sides);
    const float a1 = TAU * static_cast<float>(i + 1) / static_cast<float>(sides);
    for (int b = 0; b < bands; ++b) {
      const float r0 = innerAngle + (outerAngle - innerAngle) * static_cast<float>(b) / bands;
      const float r1 = innerAngle + (outerAngle - innerAngle) * static_cast<float>(b + 1) / bands;
      const Vector3 p00 = OnSphere(c, right, up, Vector2(std::sin(a0), std::cos(a0)) * r0) * reach;
      const Vector3 p01 = OnSphere(c, right, up, Vector2(std::sin(a0), std::cos(a0)) * r1) * reach;
      const Vector3 p11 = OnSphere(c, right, up, Vector2(std::sin(a1), std::cos(a1)) * r1) * reach;
      const Vector3 p10 = OnSphere(c, right, up, Vector2(std::sin(a1), std::cos(a1)) * r0) * reach;
      Add(p00, p01, p11, color, Vec3::ZERO);
      Add(p00, p11, p10, color, Vec3::ZERO);
    }
  }
}

// Alternates outer and inner corners, starting with a tip along upHint. Five points make ten
// corners 36 degrees apart. The corners average out to the centre, so Patch's fan reaches every
// notch.
void SkinMeshBuilder::Star(const Vector3& centre, const Vector3& upHint, float outerAngle,
                           float innerAngle, int points, const Color& color, float lift) {
  std::vector<Vector2> polygon;
  for (int i = 0; i < points * 2; ++i) {
    const float a = TAU * static_cast<float>(i) / static_cast<float>(points * 2);
    const float r = i % 2 == 0 ? outerAngle : innerAngle;
    polygon.emplace_back(std::sin(a) * r, std::cos(a) * r);
  }
  Patch(centre, upHint, polygon, color, lift);
}

// Sweeps a circle of radius thickness along the points, joining one ring of vertices per point.
// Closed tubes link the last ring to the first; open ones get two end caps. Both come to at most 2
// * points * sides triangles, so 10 points with 6 sides make 120. A closed path must not repeat
// its first point at the end.
void SkinMeshBuilder::Tube(std::span<const Vector3> points, float thickness, const Color& color,
                           bool closed, int sides) {
  const size_t n = points.size();
  if (n < 2) return;
  std::vector<std::vector<Vector3>> rings(n);
  for (size_t i = 0; i < n; ++i) {
    const Vector3& here = points[i];
    // The tangent runs between both neighbours, so a ring at a bend leans halfway. Open ends use
    // the point itself in place of the missing neighbour.
    const Vector3 prev = (i > 0) ? points[i - 1] : (closed ? points[n - 1] : here);
    const Vector3 next = (i + 1 < n) ? points[i + 1] : (closed ? points[0] : here);
    Vector3 tangent = Vec3::Normalize(next - prev);
    if (Vec3::SqrMagnitude(tangent) < 1e-12f) tangent = Vector3(0, 1, 0);
    // Taking the direction away from the origin as reference gives neighbouring rings on a
    // ball-hugging path the same orientation, so vertex k of one ring meets vertex k of the next
    // without twisting. It fails at the origin or where the path runs radially, hence the
    // fallback.
    Vector3 reference = Vec3::Normalize(here);
    if (Vec3::SqrMagnitude(reference) < 1e-12f ||
        std::fabs(Vec3::Dot(reference, tangent)) > 0.99f) {
      reference = Perpendicular(tangent);
    }
    const Vector3 binormal = Vec3::Normalize(Vec3::Cross(tangent, reference));
    const Vector3 normal = Vec3::Cross(binormal, tangent);
    for (int k = 0; k < sides; ++k) {
      const float a = TAU * static_cast<float>(k) / static_cast<float>(sides);
      rings[i].push_back(here + (normal * std::cos(a) + binormal * std::sin(a)) * thickness);
    }
  }
  const size_t spans = closed ? n : n - 1;
  for (size_t i = 0; i < spans; ++i) {
    const size_t j = (i + 1) % n;
    // The tube does not surround the origin, so each span is oriented from the middle of its own
    // centre line.
    const Vector3 inside = (points[i] + points[j]) * 0.5f;
    for (int k = 0; k < sides; ++k) {
      const int l = (k + 1) % sides;
      Add(rings[i][static_cast<size_t>(k)], rings[j][static_cast<size_t>(k)],
          rings[j][static_cast<size_t>(l)], color, inside);
      Add(rings[i][static_cast<size_t>(k)], rings[j][static_cast<size_t>(l)],
          rings[i][static_cast<size_t>(l)], color, inside);
    }
  }
  if (closed) return;
  for (size_t end : {size_t{0}, n - 1}) {
    const size_t neighbour = end == 0 ? 1 : n - 2;
    // A point on the cap's own plane could not tell its two sides apart, so the reference moves a
    // quarter of the way towards the neighbour, which makes the cap face outwards.
    const Vector3 inside = points[end] + (points[neighbour] - points[end]) * 0.25f;
    for (int k = 0; k < sides; ++k) {
      const int l = (k + 1) % sides;
      Add(points[end], rings[end][static_cast<size_t>(k)], rings[end][static_cast<size_t>(l)],
          color, inside);
    }
  }
}

// Tube along a circle at angle polar from axis, or along part of it. Azimuth 0 lies on
// Perpendicular(pole), not where Shell has it: for an upright axis it is -x, and a quarter turn
// leads to +z.
void SkinMeshBuilder::Circle(const Vector3& axis, float polar, float thickness, const Color& color,
                             float radius, float fromAzimuth, float toAzimuth) {
  const Vector3 pole = Vec3::Normalize(axis);
  const Vector3 e1 = Perpendicular(pole);
  const Vector3 e2 = Vec3::Cross(pole, e1);
  const float span = toAzimuth - fromAzimuth;
  const bool full = std::fabs(span) >= TAU - 1e-4f;
  // The sine scales the count to the circle's real length, so small circles near the pole get
  // fewer pieces, but at least 8. A full equator takes ceil(6.283 / 0.048) = 131.
  const int steps =
      std::max(8, static_cast<int>(std::ceil(std::fabs(span) * std::sin(polar) / (FACET * 0.8f))));
  std::vector<Vector3> points;
  // A full circle leaves out the last point, which would repeat the first, since Tube closes the
  // loop itself. An arc needs both ends.
  for (int i = 0; i < (full ? steps : steps + 1); ++i) {
    const float a = fromAzimuth + span * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back(
        (pole * std::cos(polar) + (e1 * std::cos(a) + e2 * std::sin(a)) * std::sin(polar)) *
        radius);
  }
  Tube(points, thickness, color, full);
}

// Open tube along a polyline given in the same radian coordinates as Patch. Its centre line lies
// at radius, so on a surface of that radius half the thickness is sunk in.
void SkinMeshBuilder::Stroke(const Vector3& centre, const Vector3& upHint,
                             std::span<const Vector2> points, float thickness, const Color& color,
                             float radius) {
  if (points.size() < 2) return;
  const Vector3 c = Vec3::Normalize(centre);
  Vector3 right;
  Vector3 up;
  Frame(c, upHint, right, up);
  std::vector<Vector3> path;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector2 p0 = points[i];
    const Vector2 p1 = points[i + 1];
    const float length = std::sqrt((p1.x - p0.x) * (p1.x - p0.x) + (p1.y - p0.y) * (p1.y - p0.y));
    const int cuts = std::max(1, static_cast<int>(std::ceil(length / (FACET * 0.7f))));
    // Each segment adds its start but not its end, which the next segment supplies; the final
    // point follows after the loop. Repeated points would leave Tube with zero-length spans.
    for (int k = 0; k < cuts; ++k) {
      const Vector2 p = p0 + (p1 - p0) * (static_cast<float>(k) / static_cast<float>(cuts));
      path.push_back(OnSphere(c, right, up, p) * radius);
    }
  }
  path.push_back(OnSphere(c, right, up, points.back()) * radius);
  Tube(path, thickness, color, false);
}

// Copies a mesh's triangles through transform in a single colour. It bypasses Add because an
// arbitrary mesh has no known inside point, so the source winding is trusted to face outwards.
void SkinMeshBuilder::Solid(const engine::Mesh& mesh, const Color& color,
                            const engine::Matrix4x4& transform) {
  const std::vector<Vector3>& vertices = mesh.GetVertices();
  // A negative determinant, as from a scale of (-1, 1, 1), turns triangles inside out; swapping
  // two corners below undoes that.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  auto& list = triangles[static_cast<size_t>(finish)];
  for (int s = 0; s < mesh.GetSubMeshCount(); ++s) {
    const std::vector<uint32_t> indices = mesh.GetTriangles(s);
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
      const Vector3 a = Vector3(transform * engine::Vector4(vertices[indices[t]], 1));
      const Vector3 b = Vector3(transform * engine::Vector4(vertices[indices[t + 1]], 1));
      const Vector3 c = Vector3(transform * engine::Vector4(vertices[indices[t + 2]], 1));
      if (mirrored) {
        list.push_back({a, c, b, color});
      } else {
        list.push_back({a, b, c, color});
      }
    }
  }
}

bool SkinMeshBuilder::Empty() const {
  return std::all_of(triangles.begin(), triangles.end(),
                     [](const std::vector<Triangle>& list) { return list.empty(); });
}

// Gives each triangle its own three vertices, so colours meet at hard edges rather than blending.
// Empty lists get no submesh, which Materials must mirror. Seed and variation are only handed on
// to ToyLook.
engine::Mesh SkinMeshBuilder::Build(const std::string& name, int seed, float variation) const {
  engine::Mesh mesh(name);
  std::vector<Vector3> positions;
  std::vector<Color> colors;
  std::vector<std::vector<uint32_t>> subMeshes;
  for (const std::vector<Triangle>& list : triangles) {
    if (list.empty()) continue;
    std::vector<uint32_t>& indices = subMeshes.emplace_back();
    for (const Triangle& t : list) {
      for (const Vector3* p : {&t.a, &t.b, &t.c}) {
        indices.push_back(static_cast<uint32_t>(positions.size()));
        positions.push_back(*p);
        colors.push_back(t.color);
      }
    }
  }
  // Indices start at 0, so the largest is the vertex count minus one; that is why one more vertex
  // than the 16-bit maximum index still fits. The format is chosen before any indices are set.
  if (positions.size() > engine::Mesh::MAX_UINT16_INDEX + 1) {
    mesh.SetIndexFormat(engine::IndexFormat::UInt32);
  }
  mesh.SetVertices(positions);
  mesh.SetColors(colors);
  mesh.SetSubMeshCount(static_cast<int>(subMeshes.size()));
  for (size_t s = 0; s < subMeshes.size(); ++s)
    mesh.SetTriangles(subMeshes[s], static_cast<int>(s));
  engine::ToyLookOptions look;
  look.seed = seed;
  look.variation = variation;
  return engine::ToyLook::Apply(mesh, look);
}

// Must skip the same empty lists, in the same order, as Build, because the renderer pairs
// materials with submeshes by position. With only lists 0 and 2 filled, the glow material comes
// second and matches submesh 1.
std::vector<std::shared_ptr<engine::Material>> SkinMeshBuilder::Materials() const {
  std::vector<std::shared_ptr<engine::Material>> materials;
  if (!triangles[0].empty()) materials.push_back(OpaqueMaterial());
  if (!triangles[1].empty()) materials.push_back(GlassMaterial());
  if (!triangles[2].empty()) materials.push_back(GlowMaterial());
  return materials;
}

// An empty builder leaves the object untouched, with neither component added.
void SkinMeshBuilder::Apply(engine::GameObject& object, int seed, float variation) const {
  if (Empty()) return;
  object.AddComponent<engine::MeshFilter>()->SetSharedMesh(
      std::make_shared<engine::Mesh>(Build(object.GetName(), seed, variation)));
  object.AddComponent<engine::MeshRenderer>()->SetSharedMaterials(Materials());
}

// Cone with its base centred on the origin and its tip at +y, closed underneath. A local builder
// is used just to get the winding right: white is never copied to the mesh, and the colour comes
// later, for instance from Solid. Eight segments give 48 vertices, six each.
engine::Mesh SkinMeshBuilder::Cone(float radius, float height, int segments) {
  SkinMeshBuilder builder;
  const Vector3 tip(0, height, 0);
  // On the axis between base and tip, so both the slanted side and the base turn away from it.
  const Vector3 inside(0, height * 0.25f, 0);
  for (int i = 0; i < segments; ++i) {
    const float a0 = TAU * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = TAU * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vector3 p0(std::sin(a0) * radius, 0, std::cos(a0) * radius);
    const Vector3 p1(std::sin(a1) * radius, 0, std::cos(a1) * radius);
    builder.Add(p0, p1, tip, Color::WHITE, inside);
    builder.Add(p0, Vector3(0, 0, 0), p1, Color::WHITE, inside);
  }
  engine::Mesh mesh("Cone");
  std::vector<Vector3> positions;
  std::vector<uint32_t> indices;
  // Reads the first list, so this depends on a new builder's finish selecting it.
  for (const Triangle& t : builder.triangles[0]) {
    for (const Vector3* p : {&t.a, &t.b, &t.c}) {
      indices.push_back(static_cast<uint32_t>(positions.size()));
      positions.push_back(*p);
    }
  }
  mesh.SetVertices(positions);
  mesh.SetTriangles(indices, 0);
  return mesh;
}

// Read from right to left: scale, then rotate, then move. Scale therefore follows the object's own
// axes, and position is not affected by it.
engine::Matrix4x4 SkinMeshBuilder::Place(const Vector3& position,
                                         const engine::Quaternion& rotation, const Vector3& scale) {
  return glm::translate(engine::Matrix4x4(1.0f), position) * glm::mat4_cast(rotation) *
         glm::scale(engine::Matrix4x4(1.0f), scale);
}

// Stands an object on the ball with its local +y pointing along direction. Height is measured from
// the ball's centre, not its surface, so a Cone placed at the ball's radius has its base centre on
// the surface and its tip outwards.
engine::Matrix4x4 SkinMeshBuilder::OnSurface(const Vector3& direction, float height, float spin,
                                             const Vector3& scale) {
  const Vector3 d = Vec3::Normalize(direction);
  // Spin is applied first, around the object's own +y, so it turns the object in place without
  // tilting it.
  const engine::Quaternion rotation = engine::Quat::FromToRotation(Vector3(0, 1, 0), d) *
                                      engine::Quat::AngleAxis(spin, Vector3(0, 1, 0));
  return Place(d * height, rotation, scale);
}

// Unit vector from angles in radians: polar 0 is +y, and at polar pi/2 azimuth 0 is +z and azimuth
// pi/2 is +x.
Vector3 SkinMeshBuilder::Direction(float polar, float azimuth) {
  return Vector3(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                 std::sin(polar) * std::cos(azimuth));
}

// Value noise in 0..1: blends the hashed values of the eight corners of the unit cell around p,
// along x, then y, then z.
float SkinMeshBuilder::Noise(const Vector3& p, uint32_t seed) {
  // Floor, not a plain cast, which would round towards zero and fold the cells on either side of 0
  // together. For -0.25 the cell is -1 and the fraction 0.75.
  const int x0 = static_cast<int>(std::floor(p.x));
  const int y0 = static_cast<int>(std::floor(p.y));
  const int z0 = static_cast<int>(std::floor(p.z));
  const float fx = Smooth(p.x - static_cast<float>(x0));
  const float fy = Smooth(p.y - static_cast<float>(y0));
  const float fz = Smooth(p.z - static_cast<float>(z0));
  auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  float plane[2];
  for (int dz = 0; dz < 2; ++dz) {
    const float a = lerp(Lattice(x0, y0, z0 + dz, seed), Lattice(x0 + 1, y0, z0 + dz, seed), fx);
    const float b =
        lerp(Lattice(x0, y0 + 1, z0 + dz, seed), Lattice(x0 + 1, y0 + 1, z0 + dz, seed), fx);
    plane[dz] = lerp(a, b, fy);
  }
  return lerp(plane[0], plane[1], fz);
}

// Sums octaves of Noise, each half as strong and about twice as fine as the last. Dividing by the
// total weight, 1.75 for three octaves, keeps the result in 0..1. Octaves must be at least 1, or
// this divides zero by zero.
float SkinMeshBuilder::Fractal(const Vector3& p, uint32_t seed, int octaves) {
  float sum = 0;
  float weight = 0;
  float amplitude = 1;
  float frequency = 1;
  for (int i = 0; i < octaves; ++i) {
    // A separate seed per octave keeps the layers from repeating one pattern at different sizes.
    sum += Noise(p * frequency, seed + static_cast<uint32_t>(i) * 101u) * amplitude;
    weight += amplitude;
    amplitude *= 0.5f;
    frequency *= 2.03f;
  }
  return sum / weight;
}

// Created on first use and shared by every caller, as are the materials below, so changing a
// property on the returned object shows on all skins using it.
std::shared_ptr<engine::Material> SkinMeshBuilder::OpaqueMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto m = std::make_shared<engine::Material>("Standard");
    m->name = "Skin";
    return m;
  }();
  return material;
}

std::shared_ptr<engine::Material> SkinMeshBuilder::GlassMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto m = std::make_shared<engine::Material>("Transparent");
    m->name = "Skin Glass";
    return m;
  }();
  return material;
}

std::shared_ptr<engine::Material> SkinMeshBuilder::GlowMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto m = std::make_shared<engine::Material>("Unlit");
    m->name = "Skin Glow";
    return m;
  }();
  return material;
}

// Both variants and their dot texture are built on the first call, whichever is asked for. The dot
// must come first because the two materials refer to it.
std::shared_ptr<engine::Material> SkinMeshBuilder::ParticleMaterial(bool additive) {
  static const std::shared_ptr<engine::Texture2D> dot = [] {
    constexpr int SIZE = 32;
    auto texture = std::make_shared<engine::Texture2D>(SIZE, SIZE);
    texture->name = "Soft Dot";
    for (int y = 0; y < SIZE; ++y) {
      for (int x = 0; x < SIZE; ++x) {
        // Samples pixel centres mapped to -1..1, which keeps the dot symmetrical: x = 0 gives
        // -0.96875 and x = 31 gives 0.96875.
        const float dx = (static_cast<float>(x) + 0.5f) / SIZE * 2 - 1;
        const float dy = (static_cast<float>(y) + 0.5f) / SIZE * 2 - 1;
        // Corners lie farther than 1 from the middle, so the clamp keeps their alpha at 0.
        // Squaring the fade softens the rim: halfway out, alpha is 0.25 * 255, rounded to 64.
        const float fade = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        texture->SetPixel(
            x, y, engine::Color32(255, 255, 255, static_cast<uint8_t>(fade * fade * 255 + 0.5f)));
      }
    }
    texture->Apply();
    return texture;
  }();
  static const std::shared_ptr<engine::Material> added = [] {
    auto m = std::make_shared<engine::Material>("Particles/Additive");
    m->name = "Skin Particles Added";
    m->SetTexture("_MainTex", dot);
    return m;
  }();
  static const std::shared_ptr<engine::Material> blended = [] {
    auto m = std::make_shared<engine::Material>("Particles/Alpha Blended");
    m->name = "Skin Particles";
    m->SetTexture("_MainTex", dot);
    return m;
  }();
  return additive ? added : blended;
}

}  // namespace game
