/*
 * Checks generated meshes and the ToyLook faceting pass by their geometry rather than against
 * stored vertex lists. Closed shapes go through one table, where each row brings a factory, an
 * expected size and a function giving the outward direction, and one test body judges them by
 * edges, winding, normals and bounds. Flat shapes have a similar table with a single facing
 * direction. The facet test pairs result and source triangles by index, so ToyLook::Apply must
 * keep their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/mesh/ToyLook.h"

namespace engine {
namespace {

// i is the offset of the triangle's first index, so callers step by 3. Swapping two corners flips
// the result, which is how winding is tested. A zero-area triangle gives NaN, which fails the
// EXPECT_GT checks.
Vector3 FaceNormal(const Mesh& mesh, const std::vector<uint32_t>& t, size_t i) {
  const auto& v = mesh.GetVertices();
  return glm::normalize(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]));
}

Vector3 Centroid(const Mesh& mesh, const std::vector<uint32_t>& t, size_t i) {
  const auto& v = mesh.GetVertices();
  return (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
}

// Watertight and consistently wound: with vertices welded by position every directed edge
// appears once and its reverse once.
bool IsClosedAndConsistent(const Mesh& mesh) {
  // Vertices split for normals or UVs share an id when their coordinates round to the same
  // ten-thousandth: 0.5 and 0.50001 both become 5000.
  std::map<std::tuple<long, long, long>, int> ids;
  const auto id = [&](const Vector3& p) {
    const auto key =
        std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
    // ids.size() is read before the insertion, so new points get 0, 1, 2 and so on, while a known
    // point keeps its first id.
    return ids.try_emplace(key, static_cast<int>(ids.size())).first->second;
  };
  std::map<std::pair<int, int>, int> edges;
  const std::vector<uint32_t> t = mesh.GetTriangles(0);
  for (size_t i = 0; i < t.size(); i += 3) {
    for (int e = 0; e < 3; ++e) {
      const int a = id(mesh.GetVertices()[t[i + e]]);
      const int b = id(mesh.GetVertices()[t[i + (e + 1) % 3]]);
      if (a == b) return false;
      ++edges[{a, b}];
    }
  }
  for (const auto& [edge, count] : edges) {
    // A count of 2 means two triangles run along the edge in the same direction, so one is flipped
    // or duplicated; a missing reverse means a hole.
    if (count != 1) return false;
    auto reverse = edges.find({edge.second, edge.first});
    if (reverse == edges.end() || reverse->second != 1) return false;
  }
  return true;
}

struct Shape {
  const char* name;
  std::function<Mesh()> make;
  // Expected extent of the bounds; a zero vector skips the size and centre checks, as for the
  // coarse sphere.
  Vector3 size;
  // Outward direction at a surface point.
  std::function<Vector3(const Vector3&)> outward;
};

std::vector<Shape> Shapes() {
  const auto fromCentre = [](const Vector3& p) { return p; };
  // Subtracts the nearest point of the capsule's core segment. With halfStraight 0.5, (0.3, 0.8,
  // 0) yields (0.3, 0.3, 0); with 0 the segment shrinks to the centre, as on a sphere.
  const auto fromAxis = [](float halfStraight) {
    return [halfStraight](const Vector3& p) {
      return p - Vector3(0, std::clamp(p.y, -halfStraight, halfStraight), 0);
    };
  };
  return {
      {"cube", [] { return ProceduralMeshes::Box(); }, Vector3(1, 1, 1), fromCentre},
      {"box", [] { return ProceduralMeshes::Box(Vector3(2, 0.5f, 3)); }, Vector3(2, 0.5f, 3),
       fromCentre},
      {"sphere", [] { return ProceduralMeshes::Sphere(); }, Vector3(1, 1, 1), fromCentre},
      {"coarse sphere", [] { return ProceduralMeshes::Sphere(1, 3, 2); }, Vector3(0), fromCentre},
      {"cylinder", [] { return ProceduralMeshes::Cylinder(); }, Vector3(1, 2, 1),
       [](const Vector3& p) {
         // Caps face along y, the side away from the axis.
         if (std::abs(std::abs(p.y) - 1) < 1e-4f) return Vector3(0, p.y, 0);
         return Vector3(p.x, 0, p.z);
       }},
      {"capsule", [] { return ProceduralMeshes::Capsule(); }, Vector3(1, 2, 1), fromAxis(0.5f)},
      {"short capsule", [] { return ProceduralMeshes::Capsule(0.5f, 0.4f); }, Vector3(1, 1, 1),
       fromAxis(0)},
      {"torus", [] { return ProceduralMeshes::Torus(); }, Vector3(1.4f, 0.4f, 1.4f),
       [](const Vector3& p) {
         // Nearest point on the tube's centre circle of radius 0.5: (0.6, 0.1, 0) gives (0.5, 0,
         // 0), hence outward (0.1, 0.1, 0). The expected width 1.4 is 2 * (0.5 + 0.2).
         const Vector3 ring = glm::normalize(Vector3(p.x, 0, p.z)) * 0.5f;
         return p - ring;
       }},
  };
}

TEST(ProceduralMeshes, ClosedShapesFaceOutwardAndHaveStockSizes) {
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    const Mesh mesh = shape.make();
    ASSERT_GT(mesh.GetVertexCount(), 0);
    EXPECT_TRUE(IsClosedAndConsistent(mesh));
    const std::vector<uint32_t> t = mesh.GetTriangles(0);
    int inward = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
      const Vector3 normal = FaceNormal(mesh, t, i);
      // Counting keeps a wrongly wound shape to one failure here instead of one per triangle; a
      // face edge-on to the outward direction counts as inward too.
      if (glm::dot(normal, shape.outward(Centroid(mesh, t, i))) <= 0) ++inward;
      // Vertex normals agree with the winding, so lighting and culling see the same side.
      for (int k = 0; k < 3; ++k) EXPECT_GT(glm::dot(normal, mesh.GetNormals()[t[i + k]]), 0);
    }
    EXPECT_EQ(inward, 0);
    if (shape.size != Vector3(0)) {
      const Vector3 extent = mesh.GetBounds().Size();
      EXPECT_NEAR(extent.x, shape.size.x, 1e-4f);
      EXPECT_NEAR(extent.y, shape.size.y, 1e-4f);
      EXPECT_NEAR(extent.z, shape.size.z, 1e-4f);
      EXPECT_NEAR(glm::length(mesh.GetBounds().center), 0, 1e-4f);
    }
    for (const Vector3& n : mesh.GetNormals()) EXPECT_NEAR(glm::length(n), 1, 1e-4f);
    EXPECT_EQ(mesh.GetTangents().size(), static_cast<size_t>(mesh.GetVertexCount()));
    EXPECT_EQ(mesh.GetUVDimension(0), 2);
  }
}

TEST(ProceduralMeshes, SphereNormalsPointFromTheCentre) {
  const Mesh sphere = ProceduralMeshes::Sphere(2);
  for (int i = 0; i < sphere.GetVertexCount(); ++i) {
    EXPECT_NEAR(glm::length(sphere.GetVertices()[i]), 2, 1e-4f);
    EXPECT_LT(glm::length(sphere.GetNormals()[i] - sphere.GetVertices()[i] / 2.0f), 1e-4f);
  }
}

TEST(ProceduralMeshes, FlatShapesFaceTheirSide) {
  struct Case {
    const char* name;
    Mesh mesh;
    Vector3 facing;
    Vector3 size;
    int triangles;
  };
  // The plane's 200 triangles are 100 cells of two. A second argument of 0 must still yield one
  // cell, hence 2 triangles for the last row.
  Case cases[] = {
      {"quad", ProceduralMeshes::Quad(), Vector3(0, 0, -1), Vector3(1, 1, 0), 2},
      {"plane", ProceduralMeshes::Plane(), Vector3(0, 1, 0), Vector3(10, 0, 10), 200},
      {"plane 1x1", ProceduralMeshes::Plane(Vector2(4, 2), 0), Vector3(0, 1, 0), Vector3(4, 0, 2),
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint32_t> t = c.mesh.GetTriangles(0);
    EXPECT_EQ(static_cast<int>(t.size()) / 3, c.triangles);
    for (size_t i = 0; i < t.size(); i += 3) {
      EXPECT_GT(glm::dot(FaceNormal(c.mesh, t, i), c.facing), 0.999f);
    }
    const Vector3 extent = c.mesh.GetBounds().Size();
    EXPECT_NEAR(glm::length(extent - c.size), 0, 1e-5f);
  }
}

TEST(ToyLook, FacetsKeepWindingAndVaryGently) {
  const Mesh sphere = ProceduralMeshes::Sphere(0.5f, 8, 6);
  ToyLookOptions options;
  options.color = Color(0.5f, 0.4f, 0.3f, 1);
  options.variation = 0.1f;
  const Mesh toy = ToyLook::Apply(sphere, options);
  const std::vector<uint32_t> source = sphere.GetTriangles(0);
  const std::vector<uint32_t> t = toy.GetTriangles(0);
  ASSERT_EQ(t.size(), source.size());
  // Flat shading needs three vertices of its own for each triangle, so there are as many vertices
  // as indices.
  EXPECT_EQ(static_cast<size_t>(toy.GetVertexCount()), t.size());
  bool colorsDiffer = false;
  for (size_t i = 0; i < t.size(); i += 3) {
    const Vector3 face = FaceNormal(toy, t, i);
    EXPECT_GT(glm::dot(face, FaceNormal(sphere, source, i)), 0.9999f);
    EXPECT_GT(glm::dot(face, Centroid(toy, t, i)), 0);
    const Color& c = toy.GetColors()[t[i]];
    for (int k = 0; k < 3; ++k) {
      EXPECT_GT(glm::dot(toy.GetNormals()[t[i + k]], face), 0.99999f);
      EXPECT_EQ(toy.GetColors()[t[i + k]], c);
    }
    // Dividing by the base red recovers the brightness factor: a red of 0.45 gives 0.9, the lowest
    // that variation 0.1 allows. Green must show the same factor, so brightness changes but not
    // the red-green balance.
    const float shade = c.r / 0.5f;
    EXPECT_GE(shade, 0.9f - 1e-5f);
    EXPECT_LE(shade, 1.1f + 1e-5f);
    EXPECT_NEAR(c.g / 0.4f, shade, 1e-5f);
    EXPECT_EQ(c.a, 1);
    colorsDiffer = colorsDiffer || c != toy.GetColors()[t[0]];
  }
  EXPECT_TRUE(colorsDiffer);
  EXPECT_EQ(toy.GetUVDimension(0), 2);

  EXPECT_EQ(ToyLook::Apply(sphere, options).GetColors(), toy.GetColors());
  options.seed = 2;
  EXPECT_NE(ToyLook::Apply(sphere, options).GetColors(), toy.GetColors());
}

TEST(ToyLook, KeepsSubMeshesAndVertexColours) {
  Mesh mesh = ProceduralMeshes::Box();
  // A copy is needed because the calls below overwrite sub-mesh 0. Its 36 indices are split into 6
  // and 30.
  const std::vector<uint32_t> all = mesh.GetTriangles(0);
  mesh.SetSubMeshCount(2);
  mesh.SetTriangles(std::span(all).subspan(0, 6), 0);
  mesh.SetTriangles(std::span(all).subspan(6), 1);
  mesh.SetColors(std::vector<Color>(static_cast<size_t>(mesh.GetVertexCount()), Color::RED));
  ToyLookOptions options;
  options.variation = 0;
  const Mesh toy = ToyLook::Apply(mesh, options);
  ASSERT_EQ(toy.GetSubMeshCount(), 2);
  EXPECT_EQ(toy.GetTriangles(0).size(), 6u);
  EXPECT_EQ(toy.GetTriangles(1).size(), 30u);
  for (const Color& c : toy.GetColors()) EXPECT_EQ(c, Color::RED);
}

TEST(ToyLook, RefusesLineMeshes) {
  Mesh lines("wire");
  const Vector3 points[] = {Vector3(0), Vector3(1, 0, 0)};
  lines.SetVertices(points);
  const uint32_t indices[] = {0, 1};
  lines.SetIndices(indices, MeshTopology::Lines, 0);
  // Capturing has to begin before Apply, whose refusal shows as an empty mesh and an error
  // containing the mesh's name.
  LogCapture log;
  const Mesh toy = ToyLook::Apply(lines);
  EXPECT_EQ(toy.GetVertexCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "wire"));
}

}  // namespace
}  // namespace engine
