// The speed-bump generator: counts by resolution whatever the sizes, the default bump's shape,
// its atlas, outward winding, what ResetSettings keeps, a reused mesh, and the settings that
// give no bump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/generators/GeneratorPushBox.h"
#include "src/authoring/generators/GeneratorSpeedBump.h"
#include "tests/authoring/GeneratedMeshChecks.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::GeneratedMeshChecks;
using G = GeneratorSpeedBump;

// Generates speed bumps from static settings and compares counts, positions, texture coordinates
// and refusals with values worked out from the circle's geometry. GenerateMesh also writes a
// setting, arcAngle, so expectations that depend on it must read it after the call. Settings are
// restored around each test and again inside the loops over cases, since the cases share both them
// and the fixture's mesh. Reusing that mesh lets the tests see whether a call replaces its old
// content or, when refused, leaves it alone.
void ResetAll() {
  G::ResetSettings();
  G::rezolution = 10;
  G::buried = 0.02f;
  G::arcAngle = 180.0f;
}

class GeneratorSpeedBumpTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }

  // Returns a copy of channel 0, so a test must call it again after generating anew.
  std::vector<Vector2> Uvs() const {
    std::vector<Vector2> uvs;
    mesh.GetUVs(0, uvs);
    return uvs;
  }

  // GeneratedMeshChecks::FacesTurnedAway, less the ramp slivers at the arc's two buried edges:
  // where the ramps' ground outline runs inside the top's end (radius·(1 − sin θ0) > height, as
  // with the defaults) the triangles touching those edges fold, a few millimetres wide and
  // below the ground.
  std::vector<std::string> FacesTurnedAway() const {
    std::vector<std::string> wrong;
    const auto& v = mesh.GetVertices();
    const auto& n = mesh.GetNormals();
    // Matches the end points of the cylindrical top's arc: their normals have no x part and they
    // lie at z = -buried. The ramps' ground points share that depth, but their normals lean along
    // x, so they do not match.
    auto onBuriedEdge = [&](uint32_t i) {
      return std::abs(n[i].x) < 1e-6f && std::abs(v[i].z + G::buried) < 1e-5f;
    };
    const std::vector<uint32_t> triangles = mesh.GetTriangles(0);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
      // The top's normals have no x part, so a triangle with one at any corner belongs to a ramp.
      // Only those may be skipped; top triangles touching the buried edge are still tested.
      const bool ramp = std::abs(n[a].x) + std::abs(n[b].x) + std::abs(n[c].x) > 1e-6f;
      if (ramp && (onBuriedEdge(a) || onBuriedEdge(b) || onBuriedEdge(c))) continue;
      const Vector3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
      // The squared cross product is four times the squared area, so this passes over triangles
      // below about 5e-7 in area, whose direction is mostly rounding noise.
      if (glm::dot(face, face) < 1e-12f) continue;
      // Summing the three corner normals gives a rough outward direction; a negative product means
      // the winding faces against it.
      if (glm::dot(face, n[a] + n[b] + n[c]) < 0.0f) {
        wrong.push_back("triangle " + std::to_string(i / 3));
      }
    }
    return wrong;
  }

  engine::Mesh mesh;
};

// Each segment adds 16 vertices and 18 indices, so 10 segments give 160 and 180 and a single one
// 16 and 18. The second submesh is expected to exist but stay empty.
TEST_F(GeneratorSpeedBumpTest, CountsFollowTheResolutionOnly) {
  struct Case {
    const char* name;
    float length, height, radius;
    int rezolution;
  };
  // The third case raises the crest above the circle's centre by more than a radius from the
  // buried edge: (0.5 - 0.7 - 0.02) / 0.5 = -0.44, an arc of about 232 degrees. There the sides
  // curve back inwards below the widest point.
  const std::vector<Case> cases = {
      {"defaults", 4.0f, 0.25f, 0.5f, 10},
      {"long and low", 9.0f, 0.1f, 1.5f, 10},
      {"half a cylinder and more", 3.0f, 0.7f, 0.5f, 10},
      {"coarse", 4.0f, 0.25f, 0.5f, 3},
      {"single segment", 2.0f, 0.2f, 0.4f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAll();
    G::length = c.length;
    G::height = c.height;
    G::radius = c.radius;
    G::rezolution = c.rezolution;
    const auto stats = G::GenerateMesh(mesh);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(*stats, (MeshStats{16 * c.rezolution, 18 * c.rezolution}));
    EXPECT_EQ(mesh.GetVertexCount(), 16 * c.rezolution);
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(mesh),
              (std::vector<size_t>{static_cast<size_t>(18 * c.rezolution), 0}));
    EXPECT_EQ(FacesTurnedAway(), std::vector<std::string>{});
    for (const Vector3& n : mesh.GetNormals()) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
  }
}

TEST_F(GeneratorSpeedBumpTest, TheDefaultBump) {
  ASSERT_TRUE(G::GenerateMesh(mesh).has_value());
  // The half angle has the cosine (radius - height - buried) / radius = (0.5 - 0.25 - 0.02) / 0.5
  // = 0.46, that is about 62.6 degrees, and the arc is twice that. The footprint follows as 2 *
  // 0.5 * sin 62.6 = 0.888.
  EXPECT_NEAR(G::arcAngle, 2.0f * std::acos(0.46f) * 180.0f / 3.14159265f, 1e-3f);
  EXPECT_NEAR(G::arcAngle, 125.2f, 0.05f);
  Vector3 lo = mesh.GetVertices()[0], hi = lo;
  for (const Vector3& v : mesh.GetVertices()) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  EXPECT_NEAR(lo.x, -2.0f, 1e-5f) << "the ramps reach the ends";
  EXPECT_NEAR(hi.x, 2.0f, 1e-5f);
  EXPECT_NEAR(lo.y, -0.444f, 1e-3f) << "footprint 0.888 wide";
  EXPECT_NEAR(hi.y, 0.444f, 1e-3f);
  EXPECT_NEAR(lo.z, -0.02f, 1e-6f) << "the edges are buried";
  EXPECT_NEAR(hi.z, 0.25f, 1e-6f) << "the crest";
  // Emission order: the first segment's quad starts at A1, its first ramp triangle is (A1, B1,
  // A0), the ramp point B1 on the half circle round (−1.5, 0) with the ramp's normal.
  const float theta1 = ((180.0f - G::arcAngle) / 2.0f + G::arcAngle / 10.0f) * 3.14159265f / 180.0f;
  const Vector3 a1(-1.75f, -0.5f * std::cos(theta1), -0.25f + 0.5f * std::sin(theta1));
  const Vector3 b1(-(1.5f + 0.5f * std::sin(theta1)), -0.5f * std::cos(theta1), -0.02f);
  // Vertex 0 belongs to the top's quad and vertex 4 to the ramp. They are separate vertices with
  // the same position and normal, so the shading runs on without a crease.
  for (size_t i : {0u, 4u}) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(glm::distance(mesh.GetVertices()[i], a1), 0.0f, 1e-5f);
    EXPECT_NEAR(
        glm::distance(mesh.GetNormals()[i], Vector3(0.0f, -std::cos(theta1), std::sin(theta1))),
        0.0f, 1e-5f);
  }
  EXPECT_NEAR(glm::distance(mesh.GetVertices()[5], b1), 0.0f, 1e-5f);
  EXPECT_NEAR(
      glm::distance(mesh.GetNormals()[5], Vector3(-std::sin(theta1), -std::cos(theta1), 0.0f)),
      0.0f, 1e-5f);
  // The cylindrical top (the first quad of every segment) runs from −1.75 to 1.75.
  const auto& v = mesh.GetVertices();
  // The stride of 16 is one segment's vertices, of which the first four form the top's quad; 10 is
  // the default resolution.
  for (size_t segment = 0; segment < 10; ++segment) {
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(std::abs(v[16 * segment + k].x), 1.75f, 1e-5f);
  }
}

TEST_F(GeneratorSpeedBumpTest, AtlasRunsAcrossTheArcAndAlongByArcLength) {
  ASSERT_TRUE(G::GenerateMesh(mesh).has_value());
  // Uses the arcAngle the call has just computed; before it the field still holds the 180 from the
  // reset. For the default bump the length is 0.5 * 2.186 = 1.093.
  const float arcLength = G::radius * 3.14159265f * G::arcAngle / 180.0f;
  const std::vector<Vector2> uvs = Uvs();
  const auto& v = mesh.GetVertices();
  float uMin = 1.0f, uMax = 0.0f;
  for (size_t i = 0; i < v.size(); ++i) {
    // Dividing x by the arc length gives v the same scale as u, which covers that length once from
    // 0 to 1. At the end x = 2 this makes v about 2.33, so the texture repeats along the bump.
    EXPECT_NEAR(uvs[i].y, 0.5f + v[i].x / arcLength, 1e-5f);
    uMin = std::min(uMin, uvs[i].x);
    uMax = std::max(uMax, uvs[i].x);
  }
  EXPECT_FLOAT_EQ(uMin, 0.0f);
  EXPECT_FLOAT_EQ(uMax, 1.0f);
  // u follows the arc: the first segment's current points carry 1/10, its previous ones 0.
  EXPECT_FLOAT_EQ(uvs[0].x, 0.1f);
  EXPECT_FLOAT_EQ(uvs[1].x, 0.0f);
}

TEST_F(GeneratorSpeedBumpTest, ResetSettingsKeepsResolutionBurialAndArc) {
  G::length = 9.0f;
  G::height = 0.4f;
  G::radius = 2.0f;
  G::rezolution = 4;
  G::buried = 0.05f;
  ASSERT_TRUE(G::GenerateMesh(mesh).has_value());
  const float arc = G::arcAngle;
  // These sizes give an arc of about 78 degrees. Being different from the 180 set at the start, it
  // shows that generation wrote the field, without which the later comparison would prove nothing.
  EXPECT_NE(arc, 180.0f);
  G::ResetSettings();
  EXPECT_FLOAT_EQ(G::length, 4.0f);
  EXPECT_FLOAT_EQ(G::height, 0.25f);
  EXPECT_FLOAT_EQ(G::radius, 0.5f);
  EXPECT_EQ(G::rezolution, 4);
  EXPECT_FLOAT_EQ(G::buried, 0.05f);
  EXPECT_FLOAT_EQ(G::arcAngle, arc) << "only the next generation recomputes it";
  ASSERT_TRUE(G::GenerateMesh(mesh).has_value());
  // Length, height and radius are back at their defaults but the burial stays at 0.05, so the
  // cosine is 0.4 and the arc about 132.8 degrees rather than the usual 125.2.
  EXPECT_NEAR(G::arcAngle, 2.0f * std::acos((0.5f - 0.25f - 0.05f) / 0.5f) * 180.0f / 3.14159265f,
              1e-3f);
}

TEST_F(GeneratorSpeedBumpTest, AReusedMeshIsClearedFirst) {
  // Fills the mesh with another generator's geometry first, so anything left over would add to the
  // 2 * 16 vertices and 2 * 18 indices expected below.
  ASSERT_TRUE(GeneratorPushBox::GenerateMesh(mesh).has_value());
  G::rezolution = 2;
  ASSERT_TRUE(G::GenerateMesh(mesh).has_value());
  EXPECT_EQ(mesh.GetVertexCount(), 32);
  EXPECT_EQ(GeneratedMeshChecks::IndexCounts(mesh), (std::vector<size_t>{36, 0}));
  EXPECT_EQ(Uvs().size(), 32u);
}

TEST_F(GeneratorSpeedBumpTest, SettingsThatGiveNoBumpAreRefused) {
  struct Case {
    const char* name;
    std::function<void()> set;
    const char* named;
  };
  // An arc needs (radius - height - buried) / radius to be at least -1 and below 1. Height 1.2
  // gives -1.44, zero height with no burial gives exactly 1 and thus an arc of 0, and a burial of
  // -0.3 gives 1.1. NaN compares false with everything, so it gets a row of its own.
  const std::vector<Case> cases = {
      {"taller than the cylinder", [] { G::height = 1.2f; }, "give no arc"},
      {"no height and nothing buried",
       [] {
         G::height = 0.0f;
         G::buried = 0.0f;
       },
       "give no arc"},
      {"buried above the ground", [] { G::buried = -0.3f; }, "give no arc"},
      {"no radius", [] { G::radius = 0.0f; }, "radius"},
      {"negative radius", [] { G::radius = -0.5f; }, "radius"},
      {"height not a number", [] { G::height = std::nanf(""); }, "give no arc"},
      {"no segments", [] { G::rezolution = 0; }, "rezolution"},
      {"length not finite", [] { G::length = INFINITY; }, "length"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAll();
    // A good bump is generated first so that the refused call has vertices and an arc it could
    // spoil. Both are copied before the bad setting is applied and compared exactly afterwards.
    ASSERT_TRUE(G::GenerateMesh(mesh).has_value());
    const std::vector<Vector3> before = mesh.GetVertices();
    const float arc = G::arcAngle;
    c.set();
    engine::LogCapture log;
    EXPECT_FALSE(G::GenerateMesh(mesh).has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GeneratorSpeedBump: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.named));
    EXPECT_EQ(mesh.GetVertices(), before);
    EXPECT_EQ(G::arcAngle, arc);
  }
  // A full circle (the crest a whole diameter above the buried edges) is still a bump.
  ResetAll();
  // The height and the 0.02 burial add up to the diameter of 1, so the cosine is -1, the last
  // value that still has an angle: 2 * 180 degrees.
  G::height = 0.98f;
  ASSERT_TRUE(G::GenerateMesh(mesh).has_value());
  EXPECT_NEAR(G::arcAngle, 360.0f, 1e-3f);
}

}  // namespace
}  // namespace game
