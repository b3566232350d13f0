// The hammer's renderer and head-collider meshes: emission order, counts that ignore sizes,
// outward faces, the settings a reset leaves alone, and the fingerprint that names equal hammers.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/generators/GeneratorHammer.h"
#include "tests/authoring/GeneratedMeshChecks.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;
using testing::GeneratedMeshChecks;

// Builds hammer meshes through the generator and checks them vertex by vertex against worked
// numbers. The generator keeps its settings in static fields, so the tests share them, and the
// fixture puts them back both before and after each test. A test sets the fields first and then
// calls Generate, which hands back a fresh mesh and, on request, the reported counts. Near
// compares vectors with a small tolerance, while SIZE_SETS and Apply supply proportions for the
// test that varies sizes but leaves the resolutions alone.
class GeneratorHammerTest : public ::testing::Test {
 protected:
  GeneratorHammerTest() { Restore(); }
  ~GeneratorHammerTest() override { Restore(); }

  // ResetSettings leaves the three resolutions and the margin untouched, so they are assigned by
  // hand here. Without these lines a test that lowers headResolution to 12 would change the counts
  // expected by whichever test runs next.
  static void Restore() {
    GeneratorHammer::ResetSettings();
    GeneratorHammer::headResolution = 24;
    GeneratorHammer::headMargin = 0.5f;
    GeneratorHammer::handleResolution = 8;
    GeneratorHammer::hingeResolution = 24;
  }

  // The flag picks the single-part head collider or the six-part renderer mesh. The counts the
  // generator reports are copied out only when the caller passes a pointer, so they can be
  // compared with what the mesh itself holds.
  static engine::Mesh Generate(bool isCollider, MeshStats* stats = nullptr) {
    engine::Mesh mesh("hammer");
    const MeshStats made = GeneratorHammer::GenerateMesh(mesh, isCollider);
    if (stats) *stats = made;
    return mesh;
  }

  // The tolerance of 1e-4 on the distance absorbs the rounding of the six-decimal expected values.
  // A NaN component makes the comparison false, so it ends in the failure branch and is printed
  // rather than slipping through.
  static ::testing::AssertionResult Near(const Vector3& a, const Vector3& e) {
    if (glm::length(a - e) < 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ") instead of (" << e.x << ", " << e.y
           << ", " << e.z << ")";
  }
  static ::testing::AssertionResult Near(const Vector2& a, const Vector2& e) {
    if (glm::length(a - e) < 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") instead of (" << e.x << ", " << e.y << ")";
  }
};

struct Sizes {
  const char* name;
  float handleDiameter;
  float hammerLength;
  float headDiameter;
  float headLength;
};

// Each set keeps handle, length and head proportions apart from the others, so a count that
// depended on a size would show up. In the last set the two bands of 0.5 use up the whole head
// length of 1, which leaves the body between them with no length; its vertices must still be
// emitted.
const std::vector<Sizes> SIZE_SETS = {
    {"defaults", 0.25f, 5, 1, 2},
    {"long and thin", 0.1f, 12, 0.4f, 6},
    {"short and fat", 0.6f, 2, 1.8f, 1.2f},
    {"head no longer than its bands", 0.25f, 5, 1, 1},
};

// Starts from the reset so that the link sizes, which a set does not carry, are the defaults and
// not leftovers from an earlier set. Resolutions and margin stay as the fixture left them.
void Apply(const Sizes& s) {
  GeneratorHammer::ResetSettings();
  GeneratorHammer::handleDiameter = s.handleDiameter;
  GeneratorHammer::hammerLength = s.hammerLength;
  GeneratorHammer::headDiameter = s.headDiameter;
  GeneratorHammer::headLength = s.headLength;
}

// With 24 head, 8 handle and 24 hinge segments the six parts hold 96, 192, 144, 56, 56 and 240
// vertices, 784 together, and their index counts add up to 1008. The collider spends 10 vertices
// and 12 indices on each of the 24 head segments, giving 240 and 288.
TEST_F(GeneratorHammerTest, CountsDependOnResolutionsOnlyAndEveryFaceShowsOutwards) {
  for (const Sizes& s : SIZE_SETS) {
    SCOPED_TRACE(s.name);
    Apply(s);
    MeshStats stats;
    const engine::Mesh renderer = Generate(false, &stats);
    EXPECT_EQ(stats, (MeshStats{784, 1008}));
    EXPECT_EQ(renderer.GetVertexCount(), 784);
    // Head body, bands, caps, handle, link, hinge.
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(renderer),
              (std::vector<size_t>{144, 288, 144, 72, 72, 288}));
    EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(renderer).empty());

    const engine::Mesh collider = Generate(true, &stats);
    EXPECT_EQ(stats, (MeshStats{240, 288}));
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(collider), (std::vector<size_t>{288}));
    EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(collider).empty());

    // Normals are checked on both meshes because the body with no length and the tiny parts of the
    // thin set could otherwise yield vectors that are not normalised.
    for (const engine::Mesh* mesh : {&renderer, &collider}) {
      for (const Vector3& n : mesh->GetNormals()) {
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
      }
    }
  }
}

TEST_F(GeneratorHammerTest, PiecesComeInTheirOrderWithRingsStartingAtNinetyDegrees) {
  // The first points of each piece with the default sizes: every ring's second position lies a
  // step past 90 degrees (105 on the 24-sided rings, 135 on the 8-sided ones).
  struct Row {
    const char* piece;
    // An index into the whole mesh, counted across all the parts before it. The handle starts at
    // 432 because body, bands and caps take 96 + 192 + 144 vertices; handle and link take 56 each,
    // which puts the hinge at 544.
    int vertex;
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
  };
  // The head's axis lies at z = -4.5 with radius 0.5, so the point at 105 degrees has y = 0.5 *
  // 0.258819 = 0.129410 and z = -4.5 + 0.5 * 0.965926 = -4.017037. On the head caps the same point
  // maps to 0.5 + 0.129410 = 0.629410 seen from -x and to the mirrored 0.370590 from +x. The
  // centre is the second vertex of a -x cap triangle (289) but the third of a +x one (362), as the
  // winding is reversed.
  const std::vector<Row> rows = {
      {"head body",
       0,
       {-0.5f, 0.129410f, -4.017037f},
       {0, 0.258819f, 0.965926f},
       {0.130900f, -0.5f}},
      {"head body, ring start", 1, {-0.5f, 0, -4}, {0, 0, 1}, {0, -0.5f}},
      {"head band -x", 96, {-1, 0.129410f, -4.017037f}, {0, 0.258819f, 0.965926f}, {-0.261799f, 0}},
      {"head band +x",
       192,
       {0.5f, 0.129410f, -4.017037f},
       {0, 0.258819f, 0.965926f},
       {0.261799f, 1}},
      {"head cap -x", 288, {-1, 0.129410f, -4.017037f}, {-1, 0, 0}, {0.629410f, 0.982963f}},
      {"head cap -x centre", 289, {-1, 0, -4.5f}, {-1, 0, 0}, {0.5f, 0.5f}},
      {"head cap +x", 360, {1, 0.129410f, -4.017037f}, {1, 0, 0}, {0.370590f, 0.982963f}},
      {"head cap +x centre", 362, {1, 0, -4.5f}, {1, 0, 0}, {0.5f, 0.5f}},
      {"handle at the head",
       432,
       {0.088388f, 0.088388f, -4.5f},
       {0.707107f, 0.707107f, 0},
       {0.75f, -9.75f}},
      {"handle beyond the hinge",
       434,
       {0.088388f, 0.088388f, 0.375f},
       {0.707107f, 0.707107f, 0},
       {0.75f, 0}},
      {"handle end", 464, {0.088388f, 0.088388f, 0.375f}, {0, 0, 1}, {0.146447f, 0.853553f}},
      {"link at the head",
       488,
       {0.141421f, 0.141421f, -4.5f},
       {0.707107f, 0.707107f, 0},
       {0.657080f, -0.833f}},
      {"link beyond the head",
       490,
       {0.141421f, 0.141421f, -3.334f},
       {0.707107f, 0.707107f, 0},
       {0.657080f, 0}},
      {"link end", 520, {0.141421f, 0.141421f, -3.334f}, {0, 0, 1}, {0.358579f, 0.641421f}},
      {"hinge", 544, {0.064705f, 0.25f, 0.241481f}, {0.258819f, 0, 0.965926f}, {0.083333f, 0}},
      {"hinge cap below", 640, {0.064705f, -0.25f, 0.241481f}, {0, -1, 0}, {0.370590f, 0.982963f}},
      {"hinge cap above", 712, {0.064705f, 0.25f, 0.241481f}, {0, 1, 0}, {0.629410f, 0.982963f}},
      {"hinge cap above centre", 713, {0, 0.25f, 0}, {0, 1, 0}, {0.5f, 0.5f}},
  };
  const engine::Mesh mesh = Generate(false);
  std::vector<Vector2> uvs;
  mesh.GetUVs(0, uvs);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.piece);
    // The checked access throws on an index past the end, so a mesh that came out too short fails
    // the test instead of reading foreign memory.
    const auto at = static_cast<size_t>(row.vertex);
    EXPECT_TRUE(Near(mesh.GetVertices().at(at), row.position));
    EXPECT_TRUE(Near(mesh.GetNormals().at(at), row.normal));
    EXPECT_TRUE(Near(uvs.at(at), row.uv));
  }
  // Each quad is (Ak, Ak-1, Ck) and (Ck, Ak-1, Ck-1).
  EXPECT_EQ(mesh.GetTriangles(0).at(0), 0u);
  EXPECT_EQ(mesh.GetTriangles(0).at(1), 1u);
  EXPECT_EQ(mesh.GetTriangles(0).at(2), 2u);
  // The second triangle reuses vertices 2 and 1, which is how a quad gets by with four vertices
  // for six indices.
  EXPECT_EQ(mesh.GetTriangles(0).at(3), 2u);
  EXPECT_EQ(mesh.GetTriangles(0).at(4), 1u);
  EXPECT_EQ(mesh.GetTriangles(0).at(5), 3u);
}

// Ten vertices per segment put the side quad at 0 to 3, the -x cap at 4 to 6 and the +x cap at 7
// to 9. The centres therefore sit at 5 and 9.
TEST_F(GeneratorHammerTest, ColliderIsTheClosedHeadOverItsFullLength) {
  const engine::Mesh mesh = Generate(true);
  std::vector<Vector2> uvs;
  mesh.GetUVs(0, uvs);
  // Per segment: the side quad, the -x cap triangle (Ak, B, Ak-1), the +x one (Ck, Ck-1, C).
  EXPECT_TRUE(Near(mesh.GetVertices().at(0), {-1, 0.129410f, -4.017037f}));
  // Here u is the arc run from the ring's start, 0.5 times 15 degrees in radians = 0.1309, and v
  // equals the x position, so it goes from -1 to 1 over the head length of 2.
  EXPECT_TRUE(Near(uvs.at(0), {0.130900f, -1}));
  EXPECT_TRUE(Near(mesh.GetVertices().at(2), {1, 0.129410f, -4.017037f}));
  EXPECT_TRUE(Near(uvs.at(2), {0.130900f, 1}));
  EXPECT_TRUE(Near(mesh.GetVertices().at(5), {-1, 0, -4.5f}));
  EXPECT_TRUE(Near(mesh.GetNormals().at(5), {-1, 0, 0}));
  EXPECT_TRUE(Near(uvs.at(5), {0.5f, 0.5f}));
  EXPECT_TRUE(Near(mesh.GetVertices().at(9), {1, 0, -4.5f}));
  EXPECT_TRUE(Near(mesh.GetNormals().at(9), {1, 0, 0}));
  // Both start values lie beyond the expected range of -5 to -4 on the side that lets the first
  // vertex replace them.
  float minZ = 0, maxZ = -10;
  for (const Vector3& v : mesh.GetVertices()) {
    minZ = std::min(minZ, v.z);
    maxZ = std::max(maxZ, v.z);
  }
  // The far side touches z = -hammerLength, the near side lies a diameter closer.
  EXPECT_NEAR(minZ, -5, 1e-5f);
  EXPECT_NEAR(maxZ, -4, 1e-5f);
}

TEST_F(GeneratorHammerTest, ZeroDiametersGiveZeroNormalsNeverNaN) {
  struct Case {
    const char* name;
    // Points at the generator's static field, so that one loop can zero a different diameter in
    // each case.
    float* diameter;
  };
  // The caps map by radius over diameter: nothing to divide when the part has no size.
  const std::vector<Case> cases = {{"handle", &GeneratorHammer::handleDiameter},
                                   {"head", &GeneratorHammer::headDiameter}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings back the diameter the previous case zeroed, so only one part is without size at a
    // time.
    Restore();
    *c.diameter = 0;
    const engine::Mesh mesh = Generate(false);
    // The part without size still emits its vertices, so the count is the usual 784. The fatal
    // checks in this loop stop at the first bad vertex instead of reporting hundreds.
    ASSERT_EQ(mesh.GetVertexCount(), 784);
    std::vector<Vector2> uvs;
    mesh.GetUVs(0, uvs);
    ASSERT_EQ(uvs.size(), 784u);
    for (size_t i = 0; i < uvs.size(); ++i) {
      const Vector3& v = mesh.GetVertices()[i];
      const Vector3& n = mesh.GetNormals()[i];
      ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << i;
      ASSERT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z)) << i;
      ASSERT_TRUE(std::isfinite(uvs[i].x) && std::isfinite(uvs[i].y)) << i;
    }
  }
  // The handle's side has no radius to face along.
  Restore();
  // The head's diameter is still zero from the last case until the restore just before this.
  // Vertex 432 is the first of the handle's side, where a zero vector is expected in place of a
  // unit normal.
  GeneratorHammer::handleDiameter = 0;
  EXPECT_TRUE(Near(Generate(false).GetNormals().at(432), {0, 0, 0}));
}

// Every setting is moved away from its default first, so a value the reset forgets or wrongly
// touches is seen. The six sizes are read back through the fingerprint, the other four directly.
TEST_F(GeneratorHammerTest, ResetRestoresTheSizesAndKeepsResolutionsAndMargin) {
  GeneratorHammer::handleDiameter = 1;
  GeneratorHammer::hammerLength = 1;
  GeneratorHammer::headDiameter = 3;
  GeneratorHammer::headLength = 3;
  GeneratorHammer::handleLinkLength = 3;
  GeneratorHammer::handleLinkDiameter = 3;
  GeneratorHammer::headResolution = 12;
  GeneratorHammer::headMargin = 0.2f;
  GeneratorHammer::handleResolution = 6;
  GeneratorHammer::hingeResolution = 10;
  GeneratorHammer::ResetSettings();
  EXPECT_EQ(GeneratorHammer::GetFingerPrint(), "0_250__5_000__1_000__2_000__0_666__0_400");
  EXPECT_EQ(GeneratorHammer::headResolution, 12);
  EXPECT_FLOAT_EQ(GeneratorHammer::headMargin, 0.2f);
  EXPECT_EQ(GeneratorHammer::handleResolution, 6);
  EXPECT_EQ(GeneratorHammer::hingeResolution, 10);
  // The kept resolutions drive the next mesh.
  MeshStats stats;
  // Twelve head segments give 12 * 10 = 120 vertices and 12 * 12 = 144 indices.
  Generate(true, &stats);
  EXPECT_EQ(stats, (MeshStats{120, 144}));
}

// Going from the renderer to the collider shrinks the mesh from six submeshes to one. Appending
// would leave 784 + 240 vertices, and a leftover submesh would lengthen the list of index counts.
TEST_F(GeneratorHammerTest, AMeshPassedInIsClearedFirst) {
  engine::Mesh mesh = Generate(false);
  ASSERT_EQ(mesh.GetSubMeshCount(), 6);
  GeneratorHammer::GenerateMesh(mesh, true);
  EXPECT_EQ(mesh.GetVertexCount(), 240);
  EXPECT_EQ(GeneratedMeshChecks::IndexCounts(mesh), (std::vector<size_t>{288}));
}

TEST_F(GeneratorHammerTest, RefusedSettingsLeaveTheMeshAsItWas) {
  struct Case {
    const char* name;
    int* resolution;
    int resolutionValue;
    float margin;
    const char* message;
  };
  // The last row changes only the margin; it writes the usual 8 into handleResolution because the
  // loop needs some field to assign.
  const std::vector<Case> cases = {
      {"no head segments", &GeneratorHammer::headResolution, 0, 0.5f, "resolutions"},
      {"negative hinge segments", &GeneratorHammer::hingeResolution, -3, 0.5f, "resolutions"},
      {"no band", &GeneratorHammer::handleResolution, 8, 0, "headMargin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restore();
    // The mesh begins as a collider and the refused call asks for the renderer, so finding 240
    // vertices afterwards shows that it was neither cleared nor rebuilt.
    engine::Mesh mesh = Generate(true);
    *c.resolution = c.resolutionValue;
    GeneratorHammer::headMargin = c.margin;
    engine::LogCapture log;
    EXPECT_EQ(GeneratorHammer::GenerateMesh(mesh, false), MeshStats{});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GeneratorHammer"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
    EXPECT_EQ(mesh.GetVertexCount(), 240);
  }
}

TEST_F(GeneratorHammerTest, FingerPrintHasThreeDecimalsAndUnderscoresInEveryLocale) {
  struct Case {
    float handleDiameter, hammerLength, headDiameter, headLength, linkLength, linkDiameter;
    const char* expected;
  };
  // The second row covers rounding and width: 0.3333 becomes 0_333, 1.23449 becomes 1_234, a plain
  // 0 still shows three decimals and 12.5 keeps both leading digits. Single underscores replace
  // the decimal point, double ones part the fields.
  const std::vector<Case> cases = {
      {0.25f, 5, 1, 2, 0.666f, 0.4f, "0_250__5_000__1_000__2_000__0_666__0_400"},
      {0.3333f, 12.5f, 0.1f, 10, 0, 1.23449f, "0_333__12_500__0_100__10_000__0_000__1_234"},
  };
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied into a string because a later setlocale call may overwrite the buffer that the returned
  // pointer refers to.
  const std::string saved = previous ? previous : "C";
  // A decimal-comma locale, when the machine has one.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "C");
  for (const Case& c : cases) {
    GeneratorHammer::handleDiameter = c.handleDiameter;
    GeneratorHammer::hammerLength = c.hammerLength;
    GeneratorHammer::headDiameter = c.headDiameter;
    GeneratorHammer::headLength = c.headLength;
    GeneratorHammer::handleLinkLength = c.linkLength;
    GeneratorHammer::handleLinkDiameter = c.linkDiameter;
    EXPECT_EQ(GeneratorHammer::GetFingerPrint(), c.expected);
  }
  // The locale belongs to the whole process, so later tests would inherit it. The checks above are
  // non-fatal, which means a mismatch still reaches this line.
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace game
