/*
 * Checks how a strip of cross-section edges gets its texture coordinates and how it becomes
 * triangles. The helpers build flat strips with rows one metre apart, so the expected numbers can
 * be worked out by hand. CalculateStripUVs writes uvs and a texture direction into the strip,
 * optionally carrying on from a neighbouring edge, and AddStripToMesh appends the strip to an
 * EditableMesh as quads, zigzag cells or crossed cells. The two steps are tested apart, so the
 * triangulation tests do not depend on the mappings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/LogCapture.h"
#include "src/authoring/GeneratorCommon.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// A straight strip along +z, one row per metre, with flat edges across x at the given points.
std::vector<Edge3D> FlatStrip(int rows, const std::vector<float>& xs, const Edge2D& profile,
                              float centreX = 0.0f) {
  // Needs at least one x, since the first and last are read directly. For -1, 0, 1 the lengthwise
  // positions are 0, 1, 2, the centrewise ones -1, 0, 1 and the edge length is 2.
  std::vector<Edge3D> strip;
  for (int row = 0; row < rows; ++row) {
    Edge3D edge(profile);
    const float z = static_cast<float>(row);
    // The distances to the neighbouring rows are what v grows by. The first row has nothing before
    // it and the last nothing after it, so a walk from either end starts with a step of 0.
    edge.advancementForward = row == 0 ? 0.0f : 1.0f;
    edge.advancementBackwards = row == rows - 1 ? 0.0f : 1.0f;
    for (float x : xs) {
      Point3D point;
      point.position = Vector3(x, 0.0f, z);
      point.normal = Vector3(0.0f, 1.0f, 0.0f);
      point.lengthwisePosition = x - xs.front();
      point.centerwisePosition = x - centreX;
      // Ten times x, so a fixed u cannot be mistaken for one that was measured along the edge.
      point.fixedUV = Vector2(x * 10.0f, 0.0f);
      edge.AddPoint(point);
    }
    edge.length = xs.back() - xs.front();
    strip.push_back(edge);
  }
  return strip;
}

Edge2D Profile(UVMapping mapping, float scaleU, float scaleV, int points = 3) {
  // The profile points all lie at the origin, as the strip brings its own positions. What counts
  // is their number and the upward normal, the 1 among the arguments.
  Edge2D edge("top", 0, mapping, scaleU, scaleV);
  for (int i = 0; i < points; ++i) edge.AddPoint(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
  return edge;
}

struct UVCase {
  const char* name;
  UVMapping mapping;
  float scaleU;
  float scaleV;
  std::vector<float> us;  // per point, the same on every row
  // The v gained from one row to the next. Rows are a metre apart, so it is also v per metre.
  float vPerRow;
};

TEST(GeneratorCommonTest, MappingsWalkingForward) {
  const std::vector<float> xs{-1.0f, 0.0f, 1.0f};
  // For the middle point, left gives 1 * 2 = 2, stretched 1 / 2 = 0.5 and centre 0 + 0.5. Virtual
  // centre adds the displacement, 0 + 0.5 + 0.25 = 0.75. Stretched and fixed ignore scaleV: their
  // 0.5 per row matches one metre over the edge length of 2.
  const std::vector<UVCase> cases = {
      {"none", UVMapping::None, 2.0f, 2.0f, {0.0f, 0.0f, 0.0f}, 0.0f},
      {"tiled", UVMapping::Tiled, 2.0f, 0.5f, {0.0f, 0.0f, 0.0f}, 0.5f},
      {"stretched", UVMapping::LengthwiseStreched, 2.0f, 3.0f, {0.0f, 0.5f, 1.0f}, 0.5f},
      {"left", UVMapping::LengthwiseLeft, 2.0f, 0.25f, {0.0f, 2.0f, 4.0f}, 0.25f},
      {"right", UVMapping::LengthwiseRight, 2.0f, 0.25f, {4.0f, 2.0f, 0.0f}, 0.25f},
      {"centre", UVMapping::LengthwiseCenter, 1.0f, 1.0f, {-0.5f, 0.5f, 1.5f}, 1.0f},
      // connectDisplacement 0.25 shifts u with the side given by the profile normals (up here).
      {"virtual centre", UVMapping::VirtualCentered, 1.0f, 1.0f, {-0.25f, 0.75f, 1.75f}, 1.0f},
      {"fixed", UVMapping::FixedU, 1.0f, 9.0f, {-10.0f, 0.0f, 10.0f}, 0.5f},
  };
  for (const UVCase& c : cases) {
    const Edge2D profile = Profile(c.mapping, c.scaleU, c.scaleV);
    std::vector<Edge3D> strip = FlatStrip(4, xs, profile);
    // There is no neighbour, so v starts at 0 on the first row. All cases get the displacement of
    // 0.25, and just the virtual centre may react to it.
    GeneratorCommon::CalculateStripUVs(strip, profile, nullptr, true, false, 0.25f);
    for (size_t row = 0; row < strip.size(); ++row) {
      EXPECT_EQ(strip[row].textureDirection, 1) << c.name;
      for (size_t j = 0; j < xs.size(); ++j) {
        const Vector2 uv = strip[row].points[j].uv;
        EXPECT_FLOAT_EQ(uv.x, c.us[j]) << c.name << " row " << row << " point " << j;
        EXPECT_FLOAT_EQ(uv.y, c.vPerRow * static_cast<float>(row))
            << c.name << " row " << row << " point " << j;
      }
    }
  }
}

TEST(GeneratorCommonTest, WalkingBackwardsStartsFromTheLastEdge) {
  const std::vector<float> xs{-1.0f, 0.0f, 1.0f};
  Edge2D profile = Profile(UVMapping::LengthwiseLeft, 1.0f, 0.5f);
  std::vector<Edge3D> strip = FlatStrip(3, xs, profile);
  // The walk starts at row 2 with v = 0 and reaches row 0 with 2 * 0.5 = 1. The direction is -1,
  // and u is mirrored along with it.
  GeneratorCommon::CalculateStripUVs(strip, profile, nullptr, false, false, 0.0f);
  for (size_t row = 0; row < 3; ++row) {
    EXPECT_EQ(strip[row].textureDirection, -1);
    for (size_t j = 0; j < 3; ++j) {
      // u measured from the other end of the edge; v grows towards the first edge.
      EXPECT_FLOAT_EQ(strip[row].points[j].uv.x, 2.0f - static_cast<float>(j));
      EXPECT_FLOAT_EQ(strip[row].points[j].uv.y, 0.5f * static_cast<float>(2 - row));
    }
  }

  // Switches the mirroring of u off again, so it runs 0 to 2 as in a forward walk. The strip was
  // built before the flag was set, so the flag must be read from the profile that is passed in.
  profile.reverseMirroing = true;
  GeneratorCommon::CalculateStripUVs(strip, profile, nullptr, false, false, 0.0f);
  EXPECT_FLOAT_EQ(strip[0].points[0].uv.x, 0.0f);
  EXPECT_FLOAT_EQ(strip[0].points[2].uv.x, 2.0f);
}

TEST(GeneratorCommonTest, VirtualCentreSidesAndDirections) {
  const std::vector<float> xs{-1.0f, 0.0f, 1.0f};
  // The underside of a profile takes the displacement the other way.
  Edge2D profile("bottom", 0, UVMapping::VirtualCentered, 1.0f, 1.0f);
  // The same profile as the helper makes, but with the normals pointing down.
  for (int i = 0; i < 3; ++i) profile.AddPoint(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f);
  std::vector<Edge3D> strip = FlatStrip(2, xs, profile);
  GeneratorCommon::CalculateStripUVs(strip, profile, nullptr, true, false, 0.25f);
  // The displacement is subtracted here: -1 + 0.5 - 0.25 = -0.75 and 1 + 0.5 - 0.25 = 1.25. With
  // normals up the first point would get -0.25.
  EXPECT_FLOAT_EQ(strip[0].points[0].uv.x, -0.75f);
  EXPECT_FLOAT_EQ(strip[0].points[2].uv.x, 1.25f);

  // Backwards without a neighbour: direction and walk cancel; the centrewise position mirrors.
  GeneratorCommon::CalculateStripUVs(strip, profile, nullptr, false, false, 0.0f);
  // The first point's centrewise position -1 becomes 1, and 1 + 0.5 = 1.5. The last goes the other
  // way, -1 + 0.5 = -0.5.
  EXPECT_FLOAT_EQ(strip[1].points[0].uv.x, 1.5f);
  EXPECT_FLOAT_EQ(strip[1].points[2].uv.x, -0.5f);

  // An inverted neighbour flips the direction and with it u.
  Edge3D neighbour = strip[1];
  // The neighbour is a copy, because the strip it came from is rewritten by this call. It carries
  // direction -1 from the backward walk, and inverting that gives 1.
  GeneratorCommon::CalculateStripUVs(strip, profile, &neighbour, true, true, 0.0f);
  EXPECT_EQ(strip[0].textureDirection, 1);
  EXPECT_FLOAT_EQ(strip[0].points[0].uv.x, -0.5f);
  neighbour.textureDirection = 1;
  GeneratorCommon::CalculateStripUVs(strip, profile, &neighbour, true, true, 0.0f);
  // A neighbour with direction 1 is inverted to -1, and the whole u changes sign: -(-1 + 0.5) =
  // 0.5.
  EXPECT_EQ(strip[0].textureDirection, -1);
  EXPECT_FLOAT_EQ(strip[0].points[0].uv.x, 0.5f);
}

TEST(GeneratorCommonTest, VContinuesAcrossAJoint) {
  const std::vector<float> xs{-1.0f, 0.0f, 1.0f};
  const Edge2D profile = Profile(UVMapping::Tiled, 1.0f, 0.5f);
  std::vector<Edge3D> first = FlatStrip(5, xs, profile);
  GeneratorCommon::CalculateStripUVs(first, profile, nullptr, true, false, 0.0f);
  const Edge3D joint = first.back();
  // Four steps of 0.5 give 2. The later numbers all build on this value, so the test stops here if
  // it is wrong.
  ASSERT_FLOAT_EQ(joint.points[0].uv.y, 2.0f);

  struct Case {
    const char* name;
    bool inverse;
    std::vector<float> vs;
  };
  const std::vector<Case> cases = {
      {"same direction", false, {2.0f, 2.5f, 3.0f}},
      {"inverted joint runs v back", true, {2.0f, 1.5f, 1.0f}},
  };
  for (const Case& c : cases) {
    std::vector<Edge3D> next = FlatStrip(3, xs, profile);
    // The first row takes over the joint's v of 2 unchanged, since its forward step is 0, so the
    // texture shows no jump. After that each row adds 0.5 times the direction.
    GeneratorCommon::CalculateStripUVs(next, profile, &joint, true, c.inverse, 0.0f);
    for (size_t row = 0; row < next.size(); ++row) {
      EXPECT_EQ(next[row].textureDirection, c.inverse ? -1 : 1) << c.name;
      for (const Point3D& point : next[row].points) {
        EXPECT_FLOAT_EQ(point.uv.y, c.vs[row]) << c.name << " row " << row;
      }
    }
  }

  // A strip walked backwards continues from its last edge; its direction is the walk's times
  // the joint's, so v still grows away from the joint.
  std::vector<Edge3D> backwards = FlatStrip(3, xs, profile);
  GeneratorCommon::CalculateStripUVs(backwards, profile, &joint, false, false, 0.0f);
  EXPECT_EQ(backwards[0].textureDirection, -1);
  // Row 2 meets the joint at 2, row 1 has 2.5 and row 0 reaches 3.
  EXPECT_FLOAT_EQ(backwards[2].points[1].uv.y, 2.0f);
  EXPECT_FLOAT_EQ(backwards[0].points[1].uv.y, 3.0f);
}

TEST(GeneratorCommonTest, CollapsedEdgeKeepsStretchedUVsFinite) {
  const Edge2D profile = Profile(UVMapping::LengthwiseStreched, 1.0f, 1.0f);
  // The three points coincide, so the edge length is 0. Stretching divides by that length, and
  // without a guard the uvs would become NaN or infinite.
  std::vector<Edge3D> strip = FlatStrip(3, {0.0f, 0.0f, 0.0f}, profile);
  GeneratorCommon::CalculateStripUVs(strip, profile, nullptr, true, false, 0.0f);
  for (const Edge3D& edge : strip) {
    for (const Point3D& point : edge.points) EXPECT_EQ(point.uv, Vector2(0.0f, 0.0f));
  }
}

TEST(GeneratorCommonTest, PlainTriangulation) {
  const Edge2D profile = Profile(UVMapping::None, 1.0f, 1.0f);
  {
    EditableMesh mesh(1);
    ASSERT_TRUE(GeneratorCommon::AddStripToMesh(mesh, FlatStrip(1, {0.0f, 1.0f, 2.0f}, profile),
                                                Triangulation::None, 1.0f));
    // A single row adds its vertices, but there is no second row to form triangles with.
    EXPECT_EQ(mesh.stats(), (MeshStats{3, 0}));
  }
  {
    EditableMesh mesh(1);
    ASSERT_TRUE(GeneratorCommon::AddStripToMesh(mesh, FlatStrip(3, {0.0f, 1.0f, 2.0f}, profile),
                                                Triangulation::None, 1.0f));
    // Three rows of three points give 9 vertices. Two gaps between rows with two quads each give 4
    // * 6 = 24 indices.
    EXPECT_EQ(mesh.stats(), (MeshStats{9, 24}));
    const std::vector<int32_t> firstQuad(mesh.triangles[0].begin(), mesh.triangles[0].begin() + 6);
    // Vertices 0 to 2 are row 0 and 3 to 5 are row 1. In the order 3, 4, 1 the cross product of
    // the sides points up, the same way as the normals; the reverse order would show the face from
    // below.
    EXPECT_EQ(firstQuad, (std::vector<int32_t>{3, 4, 1, 3, 1, 0}));
  }
  {
    Edge2D loop = profile;
    // The tag is set before the strip is built, because the edges are made from this profile. It
    // makes the last point connect back to the first.
    loop.tag = Edge2D::LOOP_TAG;
    EditableMesh mesh(1);
    ASSERT_TRUE(GeneratorCommon::AddStripToMesh(mesh, FlatStrip(2, {0.0f, 1.0f, 2.0f}, loop),
                                                Triangulation::None, 1.0f));
    // Three quads per row, the last one closing onto the first point without a new vertex.
    EXPECT_EQ(mesh.stats(), (MeshStats{6, 18}));
    const std::vector<int32_t> closing(mesh.triangles[0].end() - 6, mesh.triangles[0].end());
    // The last quad joins point 5 to 3 in the new row and 2 to 0 in the old one, with the same
    // winding as the others.
    EXPECT_EQ(closing, (std::vector<int32_t>{5, 3, 0, 5, 0, 2}));
  }
}

TEST(GeneratorCommonTest, ZigZagCellCounts) {
  struct Case {
    const char* name;
    float segment;
    float rezolution;
    int cells;
  };
  // The count is the segment divided by the resolution, rounded up and kept within 1 to 100.
  // Rounding to 5 decimals comes first, or 2.0000004 would give 3 cells. Dividing 1 by 1e-44
  // overflows a float to infinity, which must still end at the limit.
  const std::vector<Case> cases = {
      {"2.5 m", 2.5f, 1.0f, 3},
      {"rounding to 5 decimals", 2.0000004f, 1.0f, 2},
      {"limited to 100", 500.0f, 1.0f, 100},
      {"zero length uses one cell", 0.0f, 1.0f, 1},
      {"tiny rezolution saturates", 1.0f, 1e-44f, 100},
      {"half metre cells", 2.0f, 0.5f, 4},
  };
  const Edge2D profile = Profile(UVMapping::None, 1.0f, 1.0f, 2);
  for (const Case& c : cases) {
    EditableMesh mesh(1);
    ASSERT_TRUE(GeneratorCommon::AddStripToMesh(mesh, FlatStrip(2, {0.0f, c.segment}, profile),
                                                Triangulation::ZigZag, c.rezolution))
        << c.name;
    // Each cut between cells adds a vertex on both rows, and each cell has two triangles. For 2.5
    // m that is 3 cells, 4 + 2 * 2 = 8 vertices and 18 indices.
    EXPECT_EQ(mesh.stats(), (MeshStats{4 + 2 * (c.cells - 1), 6 * c.cells})) << c.name;
  }
}

TEST(GeneratorCommonTest, ZigZagSharesTheRowSubdivision) {
  const Edge2D profile = Profile(UVMapping::None, 1.0f, 1.0f, 2);
  EditableMesh mesh(1);
  ASSERT_TRUE(GeneratorCommon::AddStripToMesh(mesh, FlatStrip(3, {0.0f, 2.5f}, profile),
                                              Triangulation::ZigZag, 1.0f));
  // Row 1 adds both rungs, row 2 only its own.
  EXPECT_EQ(mesh.stats(), (MeshStats{6 + 2 + 2 + 2, 36}));
  for (int32_t index : mesh.triangles[0]) EXPECT_LT(index, 12);

  // A narrower row needs fewer cells: the previous edge gets its own split for that row.
  std::vector<Edge3D> strip = FlatStrip(2, {0.0f, 2.5f}, profile);
  // Row 2 of the narrow strip becomes the third row, so its z still follows on from the wide ones.
  std::vector<Edge3D> narrow = FlatStrip(3, {0.0f, 1.5f}, profile);
  strip.push_back(narrow[2]);
  EditableMesh varied(1);
  ASSERT_TRUE(GeneratorCommon::AddStripToMesh(varied, strip, Triangulation::ZigZag, 1.0f));
  // The first gap has 3 cells and cuts both rows twice, 4 vertices. The second has 1.5 m rounded
  // up to 2 cells and cuts both rows once, 2 more. The middle row's cuts at thirds cannot serve a
  // split in half, so nothing is shared.
  EXPECT_EQ(varied.stats(), (MeshStats{6 + 4 + 2, 6 * 3 + 6 * 2}));
}

TEST(GeneratorCommonTest, XCrossAddsACentrePerCell) {
  const Edge2D profile = Profile(UVMapping::None, 1.0f, 1.0f, 2);
  std::vector<Edge3D> strip = FlatStrip(2, {0.0f, 1.0f}, profile);
  // One corner differs from the other three, so the centre shows whether all four are averaged: a
  // quarter of its normal and of its uv must arrive there.
  strip[1].points[1].normal = Vector3(1.0f, 0.0f, 0.0f);
  strip[1].points[1].uv = Vector2(1.0f, 1.0f);
  EditableMesh mesh(1);
  ASSERT_TRUE(GeneratorCommon::AddStripToMesh(mesh, strip, Triangulation::XCross, 1.0f));
  EXPECT_EQ(mesh.stats(), (MeshStats{5, 12}));
  EXPECT_EQ(mesh.GetVertex(4), Vector3(0.5f, 0.0f, 0.5f));
  EXPECT_EQ(mesh.GetNormal(4), Vector3(0.25f, 0.75f, 0.0f));
  EXPECT_EQ(mesh.GetUV(4), Vector2(0.25f, 0.25f));
  // Vertex 4 is the centre, and the four triangles go round it by way of 2, 3, 1 and 0. Each has
  // the centre last, which keeps their winding the same.
  EXPECT_EQ(mesh.triangles[0], (std::vector<int32_t>{2, 3, 4, 3, 1, 4, 1, 0, 4, 0, 2, 4}));
}

TEST(GeneratorCommonTest, NonPositiveRezolutionIsRefused) {
  const Edge2D profile = Profile(UVMapping::None, 1.0f, 1.0f, 2);
  const std::vector<Edge3D> strip = FlatStrip(2, {0.0f, 1.0f}, profile);
  for (Triangulation triangulation : {Triangulation::ZigZag, Triangulation::XCross}) {
    for (float rezolution : {0.0f, -1.0f}) {
      // A new log for each combination, so a message from an earlier one cannot satisfy the check.
      engine::LogCapture log;
      EditableMesh mesh(1);
      EXPECT_FALSE(GeneratorCommon::AddStripToMesh(mesh, strip, triangulation, rezolution));
      // The refusal must come before anything is added, so the caller's mesh is left without loose
      // vertices.
      EXPECT_EQ(mesh.stats(), (MeshStats{0, 0}));
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "strip resolution"));
    }
  }
  // Quads are not subdivided, so the resolution is not used.
  EditableMesh mesh(1);
  // The same resolution of 0 that was refused above is accepted here, and one quad comes out with
  // 4 vertices and 6 indices.
  EXPECT_TRUE(GeneratorCommon::AddStripToMesh(mesh, strip, Triangulation::None, 0.0f));
  EXPECT_EQ(mesh.stats(), (MeshStats{4, 6}));
}

}  // namespace
}  // namespace game
