/*
 * Sweeps an arc of a circle across y and stretches it along x into a bump with z up, closed by a
 * curved ramp at both ends. GenerateMesh runs InvalidSetting first, because Generate divides by
 * the radius, the segment count and the arc length without testing them. Generate also writes the
 * class-wide arcAngle, in degrees, which GenerateMesh puts back if the export fails.
 */
#include "src/authoring/generators/GeneratorSpeedBump.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/generators/BoxGeometry.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr const char* GENERATOR = "GeneratorSpeedBump";
constexpr float PI = std::numbers::pi_v<float>;

// Cosine of half the arc's angle, where the circle meets z = -buried. radius must be known to be
// non-zero before this is called.
float ArcCosineArgument() {
  using G = GeneratorSpeedBump;
  return (G::radius - G::height - G::buried) / G::radius;
}

}  // namespace

void GeneratorSpeedBump::ResetSettings() {
  length = 4.0f;
  height = 0.25f;
  radius = 0.5f;
}

// Returns the reason for a refusal, or an empty string when the settings can be used. The order
// matters: radius is tested before ArcCosineArgument divides by it.
std::string GeneratorSpeedBump::InvalidSetting() {
  if (rezolution < 1) return "rezolution " + engine::Text::ToString(rezolution) + " is below 1";
  if (!(radius > 0.0f)) return "radius " + engine::Text::ToString(radius) + " is not above 0";
  const float cosine = ArcCosineArgument();
  // Written as a negated range so that a NaN is refused too. A cosine of 1, when height + buried
  // is 0, would give an arc of no length, by which the v coordinate divides.
  if (!(cosine >= -1.0f && cosine < 1.0f)) {
    return "height " + engine::Text::ToString(height) + ", buried " +
           engine::Text::ToString(buried) + " and radius " + engine::Text::ToString(radius) +
           " give no arc ((radius - height - buried) / " + "radius is " +
           engine::Text::ToString(cosine) + ", outside [-1, 1))";
  }
  return {};
}

std::optional<MeshStats> GeneratorSpeedBump::GenerateMesh(engine::Mesh& mesh) {
  if (const std::string problem = InvalidSetting(); !problem.empty()) {
    engine::Log::Error(std::string(GENERATOR) + ": " + problem + "; no mesh generated");
    return std::nullopt;
  }
  EditableMesh editMesh(SUB_MESH_COUNT);
  const float previousArc = arcAngle;
  Generate(editMesh);
  std::optional<MeshStats> stats = BoxGeometry::Export(GENERATOR, "length", editMesh, mesh);
  // Keeps arcAngle describing the last mesh that was exported.
  if (!stats) arcAngle = previousArc;
  return stats;
}

void GeneratorSpeedBump::Generate(EditableMesh& editMesh) {
  const float r = radius, h = height, sink = buried, l = length;
  const int n = rezolution;
  // Height 0.25, radius 0.5 and buried 0 give a cosine of 0.5, so an arc of 120 degrees starting
  // at theta0 = 30.
  arcAngle = 2.0f * std::acos(ArcCosineArgument()) * 180.0f / PI;
  const float arcLength = r * PI * arcAngle / 180.0f;
  const float theta0 = (180.0f - arcAngle) / 2.0f;

  struct Column {
    Vector3 a, c, b, e;
    Vector3 topNormal, rampBackNormal, rampFrontNormal;
    float u;
  };
  auto column = [&](int k) {
    const float theta =
        (theta0 + static_cast<float>(k) * arcAngle / static_cast<float>(n)) * PI / 180.0f;
    const float ck = std::cos(theta), sk = std::sin(theta);
    const float y = -r * ck;
    // The circle's centre lies at z = h - r, so the crest reaches h and both ends of the arc come
    // down to -buried: in the example above, 0.25 - 0.5 + 0.5 * 0.5 = 0.
    const float z = h - r + r * sk;
    // The ramps' ground outline is a half circle round (±(l/2 − r), 0).
    const float rampX = l / 2 - r + r * sk;
    return Column{{-(l / 2 - h), y, z}, {l / 2 - h, y, z},
                  {-rampX, y, -sink},   {rampX, y, -sink},
                  {0.0f, -ck, sk},      {-sk, -ck, 0.0f},
                  {sk, -ck, 0.0f},      static_cast<float>(k) / static_cast<float>(n)};
  };
  auto add = [&](const Vector3& p, const Vector3& normal, float u) {
    // u covers the whole arc once, so dividing x by arcLength gives v the same scale and the
    // texture is not stretched on the top.
    return editMesh.AddVertex(p, normal, Vector2(u, 0.5f + p.x / arcLength));
  };
  // Vertices are added in the order the points are named: the emission order is the output's.
  struct Point {
    Vector3 position;
    Vector3 normal;
    float u;
  };
  // Takes exactly three points, the size of ids, and adds new vertices for each triangle.
  auto piece = [&](std::initializer_list<Point> points) {
    std::array<int, 3> ids{};
    size_t i = 0;
    for (const Point& point : points) ids[i++] = add(point.position, point.normal, point.u);
    editMesh.AddTriangle(ids[0], ids[1], ids[2], 0);
  };

  Column previous = column(0);
  for (int k = 1; k <= n; ++k) {
    const Column current = column(k);
    const Point a{current.a, current.topNormal, current.u};
    const Point a0{previous.a, previous.topNormal, previous.u};
    const Point c{current.c, current.topNormal, current.u};
    const Point c0{previous.c, previous.topNormal, previous.u};
    const Point b{current.b, current.rampBackNormal, current.u};
    const Point b0{previous.b, previous.rampBackNormal, previous.u};
    const Point e{current.e, current.rampFrontNormal, current.u};
    const Point e0{previous.e, previous.rampFrontNormal, previous.u};
    // The cylindrical top, one quad: (a, a0, c) and (c, a0, c0) on four shared vertices.
    const int ia = add(a.position, a.normal, a.u);
    const int ia0 = add(a0.position, a0.normal, a0.u);
    const int ic = add(c.position, c.normal, c.u);
    const int ic0 = add(c0.position, c0.normal, c0.u);
    editMesh.AddTriangle(ia, ia0, ic, 0);
    editMesh.AddTriangle(ic, ia0, ic0, 0);
    // The ramps at −x and +x.
    piece({a, b, a0});
    piece({a0, b, b0});
    // The mirrored ramp lists its points the other way round so that it also faces outward.
    piece({c0, e, c});
    piece({e0, e, c0});
    previous = current;
  }
}

}  // namespace game
