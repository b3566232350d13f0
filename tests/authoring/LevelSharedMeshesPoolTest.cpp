/*
 * Checks what a mesh pool hands back when asked for a mesh: the mesh itself, an equal one it saw
 * earlier, or an asset loaded from disk. The fixture points the resource root at a temporary
 * folder, and a test writes its mesh files there before it constructs a pool, because the pool
 * reads the folder at construction. Meshes are matched by the text of GetMeshHashCode, which is
 * also the name a stored asset should bear. The resource root, the resource cache and the current
 * pool are global, so the fixture restores or clears them after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFile.h"
#include "engine/resources/Resources.h"
#include "src/authoring/LevelSharedMeshesPool.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Two calls with one size give equal content in separate objects, so a test can tell a reused mesh
// from the one it passed in.
std::shared_ptr<engine::Mesh> Quad(float size) {
  auto mesh = std::make_shared<engine::Mesh>();
  const std::vector<Vector3> vertices{
      {0.0f, 0.0f, 0.0f}, {size, 0.0f, 0.0f}, {size, 0.0f, size}, {0.0f, 0.0f, size}};
  mesh->SetVertices(vertices);
  const std::vector<uint32_t> triangles{0, 1, 2, 0, 2, 3};
  mesh->SetTriangles(triangles, 0);
  return mesh;
}

class LevelSharedMeshesPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(folder.Path());
    // Emptied after the root changes, so a mesh cached under the former root cannot answer for the
    // same relative path in the temporary folder.
    engine::Resources::ClearCache();
    std::filesystem::create_directories(SharedFolder());
  }
  void TearDown() override {
    LevelSharedMeshesPool::ResetPool();
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(previousRoot);
  }
  std::filesystem::path SharedFolder() const {
    return folder.Path() / std::string(LevelSharedMeshesPool::poolPath);
  }
  // Takes the bare name, as the pool lists it, and adds the extension here.
  void Store(const engine::Mesh& mesh, const std::string& name) const {
    ASSERT_TRUE(engine::MeshFile::Write(mesh, SharedFolder() / (name + ".mesh")));
  }

  engine::testing::TempFolder folder;
  std::filesystem::path previousRoot;
};

TEST_F(LevelSharedMeshesPoolTest, EqualMeshesOfOneBakeShareTheFirst) {
  LevelSharedMeshesPool pool;
  const auto first = Quad(1.0f);
  const auto again = Quad(1.0f);
  const auto other = Quad(2.0f);
  EXPECT_EQ(pool.GetPooledMesh(first), first);
  // Shared pointers compare by address, so this proves that the earlier object itself comes back.
  EXPECT_EQ(pool.GetPooledMesh(again), first);
  EXPECT_EQ(pool.GetPooledMesh(other), other);
  // Within the tolerance but with another text: a different key, so no reuse.
  const auto close = Quad(1.0002f);
  EXPECT_EQ(pool.GetPooledMesh(close), close);
  // The three are first, other and close; again added nothing.
  EXPECT_EQ(pool.unpooledMeshes.size(), 3u);
  EXPECT_EQ(pool.GetPooledMesh(nullptr), nullptr);
}

TEST_F(LevelSharedMeshesPoolTest, StoredAssetsReplaceGeneratedMeshes) {
  const auto stored = Quad(1.0f);
  const std::string name = LevelSharedMeshesPool::GetMeshHashCode(*stored);
  Store(*stored, name);
  // The pool logs while it is being constructed, so the capture has to exist first.
  engine::LogCapture log;
  LevelSharedMeshesPool pool;
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "LevelSharedMeshesPool: init at path: LevelPrefabs/000_SharedMeshes/"));
  ASSERT_EQ(pool.pooledMeshes.size(), 1u);
  EXPECT_EQ(pool.pooledMeshes.begin()->second, name);

  const auto generated = Quad(1.0f);
  const auto replaced = pool.GetPooledMesh(generated);
  ASSERT_NE(replaced, nullptr);
  // The result is loaded from the file and so is another object; the fingerprint shows that its
  // content is equal.
  EXPECT_NE(replaced, generated);
  EXPECT_EQ(LevelSharedMeshesPool::GetMeshHashCode(*replaced), name);
  EXPECT_TRUE(pool.unpooledMeshes.empty());
}

TEST_F(LevelSharedMeshesPoolTest, SuspectAssetsAreReported) {
  const auto mesh = Quad(1.0f);
  const std::string name = LevelSharedMeshesPool::GetMeshHashCode(*mesh);
  Store(*mesh, "a_misnamed");
  Store(*mesh, name);
  std::ofstream(SharedFolder() / "broken.mesh") << "not a mesh";
  engine::LogCapture log;
  LevelSharedMeshesPool pool;
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "1: LevelSharedMeshesPool: fingerprint differs from mesh name\n"
                           "a_misnamed\n" +
                               name));
  // Same mesh twice: the first in name order wins.
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "LevelSharedMeshesPool: identical fingerprint meshes !!!  \n"
                           "a_misnamed\n" +
                               name));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
  ASSERT_EQ(pool.pooledMeshes.size(), 1u);
  // The fingerprint leads to the file that bears it as a name, not to a_misnamed.
  EXPECT_EQ(pool.pooledMeshes.at(name), name);
}

TEST_F(LevelSharedMeshesPoolTest, MissingStoredAssetGivesNone) {
  const auto mesh = Quad(1.0f);
  const std::string name = LevelSharedMeshesPool::GetMeshHashCode(*mesh);
  Store(*mesh, name);
  LevelSharedMeshesPool pool;
  // Without this the mesh loaded earlier could still be answered from memory after its file is
  // gone.
  engine::Resources::ClearCache();
  std::filesystem::remove(SharedFolder() / (name + ".mesh"));
  engine::LogCapture log;
  // The fingerprint is still known but its asset is not, and the result is null, not the generated
  // mesh. A caller has to expect that.
  EXPECT_EQ(pool.GetPooledMesh(Quad(1.0f)), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "LevelSharedMeshesPool: No mesh resource found at: "
                           "LevelPrefabs/000_SharedMeshes/" +
                               name));
}

TEST_F(LevelSharedMeshesPoolTest, CurrentPoolIsNoneUntilSet) {
  EXPECT_EQ(LevelSharedMeshesPool::current, nullptr);
  LevelSharedMeshesPool::current = std::make_shared<LevelSharedMeshesPool>();
  EXPECT_NE(LevelSharedMeshesPool::current, nullptr);
  LevelSharedMeshesPool::ResetPool();
  EXPECT_EQ(LevelSharedMeshesPool::current, nullptr);
}

}  // namespace
}  // namespace game
