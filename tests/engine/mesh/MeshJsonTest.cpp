/*
 * Checks the JSON form of a mesh in both directions, and what a failed read leaves behind. One
 * test sends a mesh through text and back, one reads a hand-written document and writes it out
 * again, and the last feeds well-formed JSON with wrong mesh content. FromJson fills a mesh passed
 * in by the caller and reports through its result, so the failure cases start from a cube and
 * require that it stays unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/mesh/MeshJson.h"
#include "tests/engine/mesh/MeshShapes.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using testing::ExpectSameMesh;
using testing::MakeEveryChannelMesh;
using testing::Near;

TEST(MeshJson, RoundTripThroughTextKeepsEveryChannel) {
  Mesh mesh = MakeEveryChannelMesh();
  // Going through text, not just the JSON tree, puts number formatting under test as well.
  const std::string text = MeshJson::ToJson(mesh).dump();
  Mesh read;
  const MeshJsonResult result = MeshJson::FromJson(Json::parse(text), read);
  ASSERT_TRUE(result) << result.error;
  // Bounds are not stored; they come back recalculated.
  ExpectSameMesh(read, mesh, false);
  mesh.RecalculateBounds();
  EXPECT_EQ(read.GetBounds(), mesh.GetBounds());
  // Shortest float text keeps documents readable.
  EXPECT_NE(text.find("[0.0,-0.0,1e+20,0.33333334"), std::string::npos) << text.substr(0, 80);
}

TEST(MeshJson, ReadsTheDocumentLayout) {
  // Channels are flat number arrays: three per position, four per colour, dim per UV entry and
  // eight per bone weight, with the four bone indices before the four weights. The first bone row
  // therefore gives bones 0 and 1 half the weight each.
  const Json json = Json::parse(R"({
    "name": "ramp",
    "vertices": [0, 0, 0,  0, 0, 1,  1, 1, 0],
    "colors": [1, 0, 0, 1,  0, 1, 0, 1,  0, 0, 1, 0.5],
    "uv2": {"dim": 3, "data": [0, 0, 1,  0, 1, 1,  1, 1, 1]},
    "submeshes": [{"topology": "triangles", "indices": [0, 1, 2]},
                  {"topology": "lines", "indices": [0, 1], "baseVertex": 1},
                  {"indices": [2, 1, 0]}],
    "boneWeights": [0, 1, 0, 0, 0.5, 0.5, 0, 0,  1, 0, 0, 0, 1, 0, 0, 0,  0, 0, 0, 0, 1, 0, 0, 0],
    "bindPoses": [1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  5, 6, 7, 1]
  })");
  Mesh mesh;
  const MeshJsonResult result = MeshJson::FromJson(json, mesh);
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(mesh.GetName(), "ramp");
  EXPECT_EQ(mesh.GetVertexCount(), 3);
  EXPECT_EQ(mesh.GetVertices()[2], Vector3(1, 1, 0));
  EXPECT_TRUE(mesh.GetNormals().empty());
  EXPECT_TRUE(mesh.GetTangents().empty());
  EXPECT_EQ(mesh.GetColors()[2], (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(mesh.GetUVDimension(0), 0);
  EXPECT_EQ(mesh.GetUVDimension(2), 3);
  ASSERT_EQ(mesh.GetSubMeshCount(), 3);
  // Base vertex 1 is added on reading back: {0, 1} becomes {1, 2}.
  EXPECT_EQ(mesh.GetIndices(1), (std::vector<uint32_t>{1, 2}));
  // The third sub-mesh names no topology, and triangles are the default.
  EXPECT_EQ(mesh.GetTopology(2), MeshTopology::Triangles);
  EXPECT_EQ(mesh.GetBoneWeights()[0], (BoneWeight{{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}));
  ASSERT_EQ(mesh.GetBindPoses().size(), 1u);
  // Matrices are stored column by column, so the last four of the 16 numbers are glm's column 3,
  // the translation.
  EXPECT_EQ(mesh.GetBindPoses()[0][3], Vector4(5, 6, 7, 1));
  EXPECT_TRUE(Near(mesh.GetBounds().center, Vector3(0.5f, 0.5f, 0.5f)));

  const Json written = MeshJson::ToJson(mesh);
  EXPECT_EQ(written["uv2"]["dim"], 3);
  EXPECT_EQ(written["submeshes"][1]["topology"], "lines");
  EXPECT_EQ(written["submeshes"][1]["baseVertex"], 1);
  // A zero base vertex and an empty channel are left out of the output; reading takes a missing
  // field to mean the same.
  EXPECT_FALSE(written["submeshes"][0].contains("baseVertex"));
  EXPECT_FALSE(written.contains("normals"));
  EXPECT_EQ(written["vertices"].size(), 9u);
}

TEST(MeshJson, MalformedMeshNamesTheBadField) {
  struct Case {
    const char* json;
    const char* field;
  };
  // Errors carry the full path with zero-based positions: index 3 fails in the second sub-mesh
  // because only vertices 0 to 2 exist, and it is reported at position 1. The value 1e300 is a
  // legal JSON number but does not fit a float.
  const std::vector<Case> cases{
      {R"([1, 2, 3])", "mesh: expected an object"},
      {R"({"vertices": [0, 0, 0, 1, 1, "x"]})", "vertices[5]: expected a number"},
      {R"({"vertices": [0, 0, 0, 1]})", "vertices: 4 numbers is not a multiple of 3"},
      {R"({"vertices": [0, 0, 1e300]})", "vertices[2]: number out of range"},
      {R"({"vertices": [0, 0, 0], "normals": [0, 1, 0, 0, 1, 0]})", "normals: 2 entries for 1"},
      {R"({"vertices": [0, 0, 0], "colors": {"r": 1}})", "colors: expected an array"},
      {R"({"vertices": [0, 0, 0], "uv1": {"dim": 5, "data": []}})", "uv1.dim"},
      {R"({"vertices": [0, 0, 0], "uv0": {"dim": 2, "data": [0]}})", "uv0.data"},
      {R"({"vertices": [0, 0, 0], "uv0": {"dim": 2}})", "uv0.data: missing"},
      {R"({"vertices": [0, 0, 0], "boneWeights": [0, 0, 0, 0.5, 1, 0, 0, 0]})",
       "boneWeights[3]: expected an integer"},
      {R"({"vertices": [0, 0, 0, 1, 0, 0, 0, 0, 1],
          "submeshes": [{"indices": [0, 1, 2]}, {"topology": "lines", "indices": [0, 3]}]})",
       "submeshes[1].indices: index 3 at position 1"},
      {R"({"vertices": [0, 0, 0], "submeshes": [{"indices": [0, -1, 0]}]})",
       "submeshes[0].indices[1]: expected an integer"},
      {R"({"vertices": [0, 0, 0], "submeshes": [{"indices": [0, 0]}]})",
       "submeshes[0].indices: 2 indices is not a multiple of 3"},
      {R"({"vertices": [0, 0, 0], "submeshes": [{"topology": "quads", "indices": []}]})",
       "submeshes[0].topology: unknown topology 'quads'"},
      {R"({"vertices": [0, 0, 0], "submeshes": [{"topology": "points"}]})",
       "submeshes[0].indices: missing"},
      {R"({"vertices": [0, 0, 0], "submeshes": [{"indices": [], "base": 1}]})",
       "submeshes[0]: unknown field 'base'"},
      {R"({"vertices": [0, 0, 0], "normal": [0, 1, 0]})", "normal: unknown field"},
      {R"({"name": 7})", "name: expected a string"},
      {R"({"bindPoses": [1, 0, 0]})", "bindPoses: 3 numbers is not a multiple of 16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Mesh mesh = testing::MakeCube();
    const uint64_t before = mesh.GetChangeCount();
    LogCapture log;
    const MeshJsonResult result = MeshJson::FromJson(Json::parse(c.json), mesh);
    EXPECT_FALSE(result);
    // Searching backwards from 0 can match only at the beginning, so the message has to open with
    // the field's path.
    EXPECT_EQ(result.error.rfind(c.field, 0), 0u) << result.error;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[MeshJson] " + result.error));
    EXPECT_EQ(mesh.GetChangeCount(), before);
    EXPECT_EQ(mesh.GetVertexCount(), 24);
    EXPECT_EQ(mesh.GetName(), "cube");
  }
}

}  // namespace
}  // namespace engine
