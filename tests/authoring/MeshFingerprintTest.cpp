/*
 * Pins down how a mesh is reduced to a fingerprint of integers, written out as text, read back and
 * compared. SmallMesh feeds most of the tests, and SMALL_TEXT is its expected text, so a change to
 * the mesh data has to be carried into that string and into the deltas tested against it. Floats
 * are scaled by 10000 and rounded; sampled coordinates and bounds compare with a tolerance, counts
 * and indices exactly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/MeshFingerprint.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

// Five vertices: the samples are vertices 1, 2 and 4; coordinates scale exactly.
engine::Mesh SmallMesh(float shift = 0.0f) {
  engine::Mesh mesh;
  // The shifted x is both a sample and the smallest x of the mesh, so a shift moves two numbers of
  // the fingerprint, vertex 2 and the lower bound.
  const std::vector<Vector3> vertices{{0.0f, 0.0f, 0.0f},
                                      {1.25f, 0.0f, -0.5f},
                                      {-0.75f + shift, 2.0f, 3.0f},
                                      {4.0f, -1.0f, 0.5f},
                                      {0.125f, 0.5f, -2.0f}};
  const std::vector<Vector2> uvs{
      {0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.75f, -0.5f}};
  mesh.SetVertices(vertices);
  mesh.SetUVs(0, std::span<const Vector2>(uvs));
  mesh.SetSubMeshCount(2);
  const std::vector<uint32_t> first{0, 1, 2};
  // The index count spans both submeshes, 3 + 6 = 9, and the last index, 1, comes from this one.
  const std::vector<uint32_t> second{2, 3, 4, 4, 3, 1};
  mesh.SetTriangles(first, 0);
  mesh.SetTriangles(second, 1);
  return mesh;
}

// Twelve groups joined by '+', numbers within a group by '_': vertex count, three vertices,
// submesh count, three UVs, index count, first and last index, lower and upper bounds. For
// example, x = 1.25 becomes 12500.
const char* SMALL_TEXT =
    "5+12500_0_-5000+-7500_20000_30000+1250_5000_-20000+2+5000_2500+10000_0+7500_-5000+9+0_1+"
    "-7500_-10000_-20000+40000_20000_30000";

TEST(MeshFingerprintTest, TextOfAnEmptyAndASmallMesh) {
  engine::Mesh empty;
  // With no vertices the bounds stay inverted, the minimum at the largest int and the maximum at
  // the smallest.
  empty.SetSubMeshCount(2);
  EXPECT_EQ(MeshFingerprint(empty).ToString(),
            "0+0_0_0+0_0_0+0_0_0+2+0_0+0_0+0_0+0+0_0+2147483647_2147483647_2147483647+"
            "-2147483648_-2147483648_-2147483648");
  const MeshFingerprint small(SmallMesh());
  EXPECT_TRUE(small.isValid);
  EXPECT_EQ(small.ToString(), SMALL_TEXT);
}

TEST(MeshFingerprintTest, TextRoundTrip) {
  const MeshFingerprint parsed{std::string_view(SMALL_TEXT)};
  EXPECT_TRUE(parsed.isValid);
  EXPECT_EQ(parsed.ToString(), SMALL_TEXT);
  EXPECT_TRUE(parsed == MeshFingerprint(SmallMesh()));
  EXPECT_EQ(parsed.GetHashCode(), MeshFingerprint(SmallMesh()).GetHashCode());
}

TEST(MeshFingerprintTest, MalformedTexts) {
  struct Case {
    const char* name;
    std::string text;
    // Whether parsing reports an error: text already marked INVALID is rejected silently.
    bool logged;
  };
  const std::vector<Case> cases = {
      {"eleven groups", "5+1_2_3+1_2_3+1_2_3+2+1_2+1_2+1_2+9+0_1+1_2_3", true},
      {"two numbers in a group of three", "5+1_2+1_2_3+1_2_3+2+1_2+1_2+1_2+9+0_1+1_2_3+1_2_3",
       true},
      {"not a number", "5+1_2_3+1_x_3+1_2_3+2+1_2+1_2+1_2+9+0_1+1_2_3+1_2_3", true},
      {"beyond 32 bits", "5+1_2_3+1_2_3+1_2_3+2+1_2+1_2+1_2+9+0_1+1_2_3+1_2_99999999999", true},
      {"empty", "", true},
      {"marked invalid", "INVALID" + std::string(SMALL_TEXT), false},
  };
  for (const Case& c : cases) {
    // Has to exist before the fingerprint, whose constructor does the parsing and logging.
    engine::LogCapture log;
    const MeshFingerprint fingerprint{std::string_view(c.text)};
    EXPECT_FALSE(fingerprint.isValid) << c.name;
    EXPECT_EQ(log.Contains(LogLevel::Error, "Invalid MeshFingerprint for " + c.text), c.logged)
        << c.name;
    // An invalid fingerprint does not even equal itself.
    EXPECT_FALSE(fingerprint == fingerprint) << c.name;
    EXPECT_TRUE(fingerprint.ToString().starts_with("INVALID")) << c.name;
  }
  // The numbers read before the fault stay.
  const MeshFingerprint partial{
      std::string_view("7+1_2_3+1_x_3+1_2_3+2+1_2+1_2+1_2+9+0_1+1_2_3+1_2_3")};
  EXPECT_EQ(partial.vertexCount, 7);
  EXPECT_EQ(partial.vertex0z, 3);
  EXPECT_EQ(partial.vertex1x, 1);
  EXPECT_EQ(partial.vertex1y, 0);
}

TEST(MeshFingerprintTest, ComparisonTolerance) {
  const MeshFingerprint base(SmallMesh());
  // -0.7495 scales to -7495, 5 away from -7500 and still equal; the next shift gives -7490, and a
  // difference of 10 is already too much.
  const MeshFingerprint near(SmallMesh(0.0005f));
  const MeshFingerprint far(SmallMesh(0.001f));
  EXPECT_TRUE(base == near);
  EXPECT_NE(base.ToString(), near.ToString());
  EXPECT_TRUE(base != far);

  // Only this side's validity counts.
  MeshFingerprint invalidCopy = base;
  invalidCopy.isValid = false;
  EXPECT_TRUE(base == invalidCopy);
  EXPECT_FALSE(invalidCopy == base);

  struct Case {
    const char* name;
    int32_t MeshFingerprint::*field;
    int32_t delta;
    bool equal;
  };
  const std::vector<Case> cases = {
      {"vertex count is exact", &MeshFingerprint::vertexCount, 1, false},
      {"submesh count is exact", &MeshFingerprint::subMeshCount, 1, false},
      {"index count is exact", &MeshFingerprint::trisLenght, 1, false},
      {"first index is exact", &MeshFingerprint::tris0, 1, false},
      {"last index is exact", &MeshFingerprint::tris1, -1, false},
      {"uv sample within tolerance", &MeshFingerprint::uv1y, 9, true},
      {"uv sample beyond tolerance", &MeshFingerprint::uv1y, -10, false},
      {"bound within tolerance", &MeshFingerprint::vertexMaxZ, -9, true},
      {"bound beyond tolerance", &MeshFingerprint::vertexMinX, 10, false},
  };
  for (const Case& c : cases) {
    // A fresh copy per case keeps the deltas from adding up.
    MeshFingerprint changed = base;
    changed.*c.field += c.delta;
    EXPECT_EQ(base == changed, c.equal) << c.name;
  }

  // Empty meshes sit at the integer limits; the comparison must not overflow there.
  engine::Mesh empty;
  MeshFingerprint emptyPrint(empty);
  MeshFingerprint swapped = emptyPrint;
  // INT32_MAX - INT32_MIN would wrap to -1 in 32 bits and pass as within tolerance.
  swapped.vertexMinX = INT32_MIN;
  EXPECT_TRUE(emptyPrint == emptyPrint);
  EXPECT_FALSE(emptyPrint == swapped);
}

TEST(MeshFingerprintTest, RoundingHalvesToEven) {
  struct Case {
    float value;
    int32_t expected;
  };
  // Ties go to the even neighbour, values out of range clamp to the integer limits and NaN gives
  // 0. ToInt takes a value that is already scaled.
  const std::vector<Case> cases = {
      {2.5f, 2},  {3.5f, 4},          {-2.5f, -2},         {1.25f * 10000.0f, 12500},
      {-0.4f, 0}, {1e12f, INT32_MAX}, {-1e12f, INT32_MIN}, {std::nanf(""), 0}};
  for (const Case& c : cases) EXPECT_EQ(MeshFingerprint::ToInt(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace game
