// The three chamfered-box generators: fixed counts whatever the sizes, outward winding, normal
// lengths, the solids' placement, the middles' tiling, landmarks of the emission order, the
// ResetSettings exception, a reused mesh, and the settings they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/generators/GeneratorBalancePlatform.h"
#include "src/authoring/generators/GeneratorMovingPlatform.h"
#include "src/authoring/generators/GeneratorPushBox.h"
#include "tests/authoring/GeneratedMeshChecks.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::GeneratedMeshChecks;

void ResetAll() {
  GeneratorMovingPlatform::ResetSettings();
  GeneratorPushBox::ResetSettings();
  GeneratorBalancePlatform::ResetSettings();
  GeneratorBalancePlatform::middleHeight = 1.0f;
}

class ChamferedBoxGeneratorsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }

  engine::Mesh mesh;
};

std::optional<MeshStats> Moving(engine::Mesh& mesh) {
  return GeneratorMovingPlatform::GenerateMesh(false, mesh);
}
std::optional<MeshStats> Push(engine::Mesh& mesh) { return GeneratorPushBox::GenerateMesh(mesh); }
std::optional<MeshStats> Balance(engine::Mesh& mesh) {
  return GeneratorBalancePlatform::GenerateMesh(false, mesh);
}

std::vector<Vector2> Uvs(const engine::Mesh& mesh) {
  std::vector<Vector2> uvs;
  mesh.GetUVs(0, uvs);
  return uvs;
}

bool AllFinite(const engine::Mesh& mesh) {
  for (const auto& v : mesh.GetVertices()) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
  }
  for (const auto& n : mesh.GetNormals()) {
    if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z)) return false;
  }
  for (const auto& uv : Uvs(mesh)) {
    if (!std::isfinite(uv.x) || !std::isfinite(uv.y)) return false;
  }
  return true;
}

struct CountCase {
  const char* name;
  std::function<void()> set;
  std::function<std::optional<MeshStats>(engine::Mesh&)> generate;
  std::vector<size_t> indexCounts;
  int vertices;
};

TEST_F(ChamferedBoxGeneratorsTest, CountsNeverDependOnTheSizes) {
  using MP = GeneratorMovingPlatform;
  using PB = GeneratorPushBox;
  using BP = GeneratorBalancePlatform;
  // Moving platform: each of top and bottom 22 triangles (one middle), four sides of two quads.
  const std::vector<size_t> moving = {168, 6, 6};
  const std::vector<size_t> push = {384, 36};
  const std::vector<size_t> balance = {132, 24};
  const std::vector<CountCase> cases = {
      {"moving, item-sized",
       [] {
         MP::size = {3.0f, 1.2f, 4.0f};
       },
       Moving, moving, 144},
      {"moving, long and thin",
       [] {
         MP::size = {1.5f, 0.3f, 12.0f};
         MP::edgeSize = 0.1f;
         MP::cornerSize = 0.3f;
       },
       Moving, moving, 144},
      {"moving, no chamfer",
       [] {
         MP::size = {2.0f, 1.0f, 2.0f};
         MP::edgeSize = 0.0f;
       },
       Moving, moving, 144},
      {"push, unit", [] {}, Push, push, 288},
      {"push, flat crate",
       [] {
         PB::size = {2.5f, 0.6f, 1.8f};
         PB::edgeSize = 0.05f;
         PB::cornerSize = 0.15f;
       },
       Push, push, 288},
      {"push, spawner box",
       [] {
         PB::size = {0.7f, 0.7f, 0.7f};
         PB::edgeSize = 0.02f, PB::cornerSize = 0.25f;
       },
       Push, push, 288},
      {"balance, flat",
       [] {
         BP::size = {3.0f, 0.4f, 1.2f};
         BP::middleHeight = 0.4f;
       },
       Balance, balance, 112},
      {"balance, keel",
       [] {
         BP::size = {4.0f, 0.5f, 2.0f};
         BP::middleHeight = 1.5f;
       },
       Balance, balance, 112},
      {"balance, thinner middle",
       [] {
         BP::size = {3.0f, 0.6f, 1.0f};
         BP::middleHeight = 0.3f;
       },
       Balance, balance, 112},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAll();
    c.set();
    const auto stats = c.generate(mesh);
    ASSERT_TRUE(stats.has_value());
    size_t indices = 0;
    for (size_t n : c.indexCounts) indices += n;
    EXPECT_EQ(*stats, (MeshStats{c.vertices, static_cast<int32_t>(indices)}));
    EXPECT_EQ(mesh.GetVertexCount(), c.vertices);
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(mesh), c.indexCounts);
    EXPECT_EQ(GeneratedMeshChecks::FacesTurnedAway(mesh), std::vector<std::string>{});
    EXPECT_TRUE(AllFinite(mesh));
  }
}

TEST_F(ChamferedBoxGeneratorsTest, OddSizesKeepTheCountsAndStayFinite) {
  using MP = GeneratorMovingPlatform;
  using PB = GeneratorPushBox;
  using BP = GeneratorBalancePlatform;
  // Folded or inside-out shapes, but never a refusal, a changed count or a value not finite.
  const std::vector<CountCase> cases = {
      {"moving, generator defaults (corners past the middle)", [] {}, Moving, {168, 6, 6}, 144},
      {"moving, chamfer wider than the corners",
       [] { MP::edgeSize = 0.9f; },
       Moving,
       {168, 6, 6},
       144},
      {"moving, negative width",
       [] {
         MP::size = {-3.0f, 1.2f, 4.0f};
       },
       Moving,
       {168, 6, 6},
       144},
      {"push, no bevel", [] { PB::edgeSize = 0.0f; }, Push, {384, 36}, 288},
      {"push, flat",
       [] {
         PB::size = {1.0f, 0.0f, 1.0f};
       },
       Push,
       {384, 36},
       288},
      {"push, negative size",
       [] {
         PB::size = {-1.0f, -2.0f, 1.0f};
       },
       Push,
       {384, 36},
       288},
      {"balance, generator defaults (chamfers past the middle)", [] {}, Balance, {132, 24}, 112},
      {"balance, no corner chamfer", [] { BP::cornerSize = 0.0f; }, Balance, {132, 24}, 112},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAll();
    c.set();
    engine::LogCapture log;
    const auto stats = c.generate(mesh);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(mesh.GetVertexCount(), c.vertices);
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(mesh), c.indexCounts);
    EXPECT_TRUE(AllFinite(mesh));
  }
}

TEST_F(ChamferedBoxGeneratorsTest, NormalLengths) {
  // Only the push box's twelve bevel strips carry the unnormalised sum of two face normals.
  const std::vector<
      std::tuple<const char*, std::function<std::optional<MeshStats>(engine::Mesh&)>, int>>
      cases = {{"moving", Moving, 0}, {"push", Push, 48}, {"balance", Balance, 0}};
  GeneratorMovingPlatform::size = {3.0f, 1.2f, 4.0f};
  GeneratorBalancePlatform::size = {4.0f, 0.5f, 2.0f};
  GeneratorBalancePlatform::middleHeight = 1.5f;
  for (const auto& [name, generate, bevelVertices] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(generate(mesh).has_value());
    int root2 = 0;
    for (const Vector3& n : mesh.GetNormals()) {
      const float length = glm::length(n);
      if (std::abs(length - std::sqrt(2.0f)) < 1e-5f) {
        ++root2;
      } else {
        EXPECT_NEAR(length, 1.0f, 1e-5f);
      }
    }
    EXPECT_EQ(root2, bevelVertices);
  }
}

TEST_F(ChamferedBoxGeneratorsTest, PushBoxBevelsEveryEdgeOnceAndKeepsItsExtent) {
  GeneratorPushBox::size = {1.2f, 0.8f, 2.0f};
  ASSERT_TRUE(GeneratorPushBox::GenerateMesh(mesh).has_value());
  std::set<std::tuple<int, int, int>> edges;
  for (const Vector3& n : mesh.GetNormals()) {
    if (glm::length(n) > 1.2f) {
      edges.insert({static_cast<int>(std::lround(n.x)), static_cast<int>(std::lround(n.y)),
                    static_cast<int>(std::lround(n.z))});
    }
  }
  EXPECT_EQ(edges.size(), 12u);
  Vector3 lo = mesh.GetVertices()[0], hi = lo;
  for (const Vector3& v : mesh.GetVertices()) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  EXPECT_NEAR(lo.x, -0.6f, 1e-6f);
  EXPECT_NEAR(hi.x, 0.6f, 1e-6f);
  EXPECT_NEAR(lo.y, -0.4f, 1e-6f);
  EXPECT_NEAR(hi.y, 0.4f, 1e-6f);
  EXPECT_NEAR(lo.z, -1.0f, 1e-6f);
  EXPECT_NEAR(hi.z, 1.0f, 1e-6f);
}

TEST_F(ChamferedBoxGeneratorsTest, SolidsSitWhereTheirCallersExpect) {
  ASSERT_TRUE(Moving(mesh).has_value());
  EXPECT_FLOAT_EQ(GeneratedMeshChecks::MaxY(mesh), 0.0f);
  EXPECT_FLOAT_EQ(GeneratedMeshChecks::MinY(mesh), -1.0f);

  struct BalanceCase {
    const char* name;
    float middleHeight;
    float top;
    float keel;
  };
  for (const BalanceCase& c : {BalanceCase{"flat underside", 1.0f, 0.5f, -0.5f},
                               BalanceCase{"keel one below the ends", 2.0f, 1.0f, -1.0f}}) {
    SCOPED_TRACE(c.name);
    GeneratorBalancePlatform::size = {3.0f, 1.0f, 2.0f};
    GeneratorBalancePlatform::middleHeight = c.middleHeight;
    ASSERT_TRUE(Balance(mesh).has_value());
    EXPECT_FLOAT_EQ(GeneratedMeshChecks::MaxY(mesh), c.top);
    EXPECT_FLOAT_EQ(GeneratedMeshChecks::MinY(mesh), c.keel);
    // The ends' underside stays one height below the top whatever the keel.
    const auto& v = mesh.GetVertices();
    for (size_t i = 0; i < 36; ++i) {
      if (std::abs(std::abs(v[i].z) - 1.0f) < 1e-6f) {
        EXPECT_FLOAT_EQ(v[i].y, c.top - 1.0f);
      }
    }
    // The keel only moves points: the underside keeps pointing straight down.
    for (size_t i = 0; i < 36; ++i) EXPECT_EQ(mesh.GetNormals()[i], Vector3(0.0f, -1.0f, 0.0f));
  }
}

TEST_F(ChamferedBoxGeneratorsTest, MiddlesTileFromTheFaceCentre) {
  GeneratorMovingPlatform::size = {3.0f, 1.2f, 4.0f};
  GeneratorPushBox::size = {1.2f, 0.8f, 2.0f};
  // Each middle quad is symmetric about its face centre and its uv linear, so the mean uv of
  // its four corners is the centre's.
  auto meanUv = [&](const std::vector<uint32_t>& triangles, size_t quad) {
    const std::vector<Vector2> uvs = Uvs(mesh);
    Vector2 sum(0.0f, 0.0f);
    for (size_t k = 0; k < 6; ++k) sum += uvs[triangles[6 * quad + k]];
    return sum / 6.0f;
  };
  ASSERT_TRUE(Moving(mesh).has_value());
  for (int subMesh : {1, 2}) {
    const Vector2 uv = meanUv(mesh.GetTriangles(subMesh), 0);
    EXPECT_NEAR(uv.x, 0.5f, 1e-5f);
    EXPECT_NEAR(uv.y, 0.5f, 1e-5f);
  }
  ASSERT_TRUE(Push(mesh).has_value());
  for (size_t face = 0; face < 6; ++face) {
    SCOPED_TRACE(face);
    const Vector2 uv = meanUv(mesh.GetTriangles(1), face);
    EXPECT_NEAR(uv.x, 0.5f, 1e-5f);
    EXPECT_NEAR(uv.y, 0.5f, 1e-5f);
  }
  // The balance middles meet on the centre line at v = 0, on top and underside alike.
  GeneratorBalancePlatform::size = {3.0f, 0.5f, 2.0f};
  GeneratorBalancePlatform::middleHeight = 1.5f;
  ASSERT_TRUE(Balance(mesh).has_value());
  const std::vector<Vector2> uvs = Uvs(mesh);
  const auto& v = mesh.GetVertices();
  int onCentreLine = 0;
  for (uint32_t i : mesh.GetTriangles(1)) {
    if (std::abs(v[i].z) < 1e-6f) {
      ++onCentreLine;
      EXPECT_FLOAT_EQ(uvs[i].y, 0.0f);
    }
  }
  // Two centre-line corners per middle, one used by both its triangles.
  EXPECT_EQ(onCentreLine, 4 * 3);
}

TEST_F(ChamferedBoxGeneratorsTest, EmissionOrderLandmarks) {
  struct Landmark {
    const char* name;
    std::function<std::optional<MeshStats>(engine::Mesh&)> generate;
    size_t index;
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
  };
  GeneratorMovingPlatform::size = {3.0f, 1.2f, 4.0f};
  GeneratorPushBox::size = {1.2f, 0.8f, 2.0f};
  GeneratorBalancePlatform::size = {3.0f, 0.5f, 2.0f};
  GeneratorBalancePlatform::middleHeight = 1.5f;
  const float px = 1.0f / 512.0f;
  const std::vector<Landmark> cases = {
      // The bottom's first corner fan starts at its inner point; the bottom runs forward × right.
      {"moving bottom inner corner",
       Moving,
       0,
       {0.9f, -1.2f, -1.4f},
       {0, -1, 0},
       {83 * px, 176 * px}},
      {"moving top inner corner", Moving, 56, {-0.9f, 0.0f, 1.4f}, {0, 1, 0}, {83 * px, 6 * px}},
      // The first side is the front one, its +X end on the left.
      {"moving front side",
       Moving,
       112,
       {-1.25f, 0.0f, 2.0f},
       {0, 0, 1},
       {429 * px, 0.5f + 160 * px / 1.2f * 1.25f}},
      {"moving front-left chamfer",
       Moving,
       116,
       {-1.5f + 0.0f, 0.0f, 1.75f},
       glm::normalize(Vector3(-1, 0, 1)),
       {3 * px, 506 * px}},
      // Corner k = 0 of the push box, the last piece: (P1, P3, P2).
      {"push first corner triangle",
       Push,
       264,
       {-0.5f, -0.4f, -0.9f},
       Vector3(-1, -1, -1) / std::sqrt(3.0f),
       {434 * px, 0.5f}},
      {"push first corner triangle, second point",
       Push,
       265,
       {-0.6f, -0.3f, -0.9f},
       Vector3(-1, -1, -1) / std::sqrt(3.0f),
       {498 * px, 0.5f - 0.125f / std::sqrt(3.0f)}},
      // The underside's first corner sits at the border's drop (0.25) below the ends (0.25).
      {"balance underside corner",
       Balance,
       0,
       {-0.9f, 0.25f - 0.25f, -0.75f},
       {0, -1, 0},
       {267.0f / 1024, 0.2f / 0.6f * 0.75f}},
  };
  for (const Landmark& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.generate(mesh).has_value());
    const Vector3 p = mesh.GetVertices().at(c.index);
    EXPECT_NEAR(p.x, c.position.x, 1e-5f);
    EXPECT_NEAR(p.y, c.position.y, 1e-5f);
    EXPECT_NEAR(p.z, c.position.z, 1e-5f);
    const Vector3 n = mesh.GetNormals().at(c.index);
    EXPECT_NEAR(glm::distance(n, c.normal), 0.0f, 1e-5f);
    const Vector2 uv = Uvs(mesh).at(c.index);
    EXPECT_NEAR(uv.x, c.uv.x, 1e-5f);
    EXPECT_NEAR(uv.y, c.uv.y, 1e-5f);
  }
}

TEST_F(ChamferedBoxGeneratorsTest, ResetSettingsLeavesOnlyTheMiddleHeight) {
  GeneratorMovingPlatform::size = {5, 5, 5};
  GeneratorMovingPlatform::edgeSize = 1;
  GeneratorMovingPlatform::cornerSize = 2;
  GeneratorPushBox::size = {5, 5, 5};
  GeneratorPushBox::edgeSize = 1;
  GeneratorPushBox::cornerSize = 2;
  GeneratorBalancePlatform::size = {5, 5, 5};
  GeneratorBalancePlatform::edgeSize = 1;
  GeneratorBalancePlatform::cornerSize = 2;
  GeneratorBalancePlatform::middleHeight = 3;
  GeneratorMovingPlatform::ResetSettings();
  GeneratorPushBox::ResetSettings();
  GeneratorBalancePlatform::ResetSettings();
  EXPECT_EQ(GeneratorMovingPlatform::size, Vector3(1, 1, 1));
  EXPECT_FLOAT_EQ(GeneratorMovingPlatform::edgeSize, 0.25f);
  EXPECT_FLOAT_EQ(GeneratorMovingPlatform::cornerSize, 0.6f);
  EXPECT_EQ(GeneratorPushBox::size, Vector3(1, 1, 1));
  EXPECT_FLOAT_EQ(GeneratorPushBox::edgeSize, 0.1f);
  EXPECT_FLOAT_EQ(GeneratorPushBox::cornerSize, 0.2f);
  EXPECT_EQ(GeneratorBalancePlatform::size, Vector3(1, 1, 1));
  EXPECT_FLOAT_EQ(GeneratorBalancePlatform::edgeSize, 0.6f);
  EXPECT_FLOAT_EQ(GeneratorBalancePlatform::cornerSize, 0.25f);
  EXPECT_FLOAT_EQ(GeneratorBalancePlatform::middleHeight, 3.0f);
}

TEST_F(ChamferedBoxGeneratorsTest, AReusedMeshIsClearedFirst) {
  GeneratorMovingPlatform::size = {3.0f, 1.2f, 4.0f};
  ASSERT_TRUE(Moving(mesh).has_value());
  ASSERT_EQ(mesh.GetSubMeshCount(), 3);
  ASSERT_TRUE(Push(mesh).has_value());
  EXPECT_EQ(mesh.GetVertexCount(), 288);
  EXPECT_EQ(GeneratedMeshChecks::IndexCounts(mesh), (std::vector<size_t>{384, 36}));
  EXPECT_EQ(Uvs(mesh).size(), 288u);
  EXPECT_EQ(mesh.GetNormals().size(), 288u);
}

struct RefusedCase {
  const char* name;
  std::function<void()> set;
  std::function<std::optional<MeshStats>(engine::Mesh&)> generate;
  const char* generator;
  const char* setting;
};

TEST_F(ChamferedBoxGeneratorsTest, SettingsTheyDivideByAreRefusedAndTheMeshKept) {
  using MP = GeneratorMovingPlatform;
  using PB = GeneratorPushBox;
  using BP = GeneratorBalancePlatform;
  const std::vector<RefusedCase> cases = {
      {"moving, no corner", [] { MP::cornerSize = 0.0f; }, Moving, "GeneratorMovingPlatform",
       "cornerSize"},
      {"moving, negative corner", [] { MP::cornerSize = -0.3f; }, Moving, "GeneratorMovingPlatform",
       "cornerSize"},
      {"moving, no height",
       [] {
         MP::size = {3.0f, 0.0f, 4.0f};
       },
       Moving, "GeneratorMovingPlatform", "size"},
      {"push, no corner", [] { PB::cornerSize = 0.0f; }, Push, "GeneratorPushBox", "cornerSize"},
      {"push, corner not a number", [] { PB::cornerSize = std::nanf(""); }, Push,
       "GeneratorPushBox", "cornerSize"},
      {"balance, no edge", [] { BP::edgeSize = 0.0f; }, Balance, "GeneratorBalancePlatform",
       "edgeSize"},
      {"balance, negative edge", [] { BP::edgeSize = -1.0f; }, Balance, "GeneratorBalancePlatform",
       "edgeSize"},
      {"balance, no middle", [] { BP::middleHeight = 0.0f; }, Balance, "GeneratorBalancePlatform",
       "middleHeight"},
      {"balance, no end height",
       [] {
         BP::size = {3.0f, 0.0f, 2.0f};
         BP::middleHeight = 0.5f;
       },
       Balance, "GeneratorBalancePlatform", "size"},
      {"balance, no length",
       [] {
         BP::size = {3.0f, 0.5f, 0.0f};
         BP::middleHeight = 1.0f;
       },
       Balance, "GeneratorBalancePlatform", "size"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAll();
    GeneratorMovingPlatform::size = {3.0f, 1.2f, 4.0f};
    GeneratorBalancePlatform::size = {3.0f, 0.5f, 2.0f};
    ASSERT_TRUE(c.generate(mesh).has_value());
    const std::vector<Vector3> before = mesh.GetVertices();
    const std::vector<size_t> indicesBefore = GeneratedMeshChecks::IndexCounts(mesh);
    c.set();
    engine::LogCapture log;
    EXPECT_FALSE(c.generate(mesh).has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(c.generator) + ": " + c.setting));
    EXPECT_EQ(mesh.GetVertices(), before);
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(mesh), indicesBefore);
  }
}

}  // namespace
}  // namespace game
