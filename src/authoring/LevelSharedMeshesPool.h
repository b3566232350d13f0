#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "src/authoring/MeshFingerprint.h"

namespace engine {
class Mesh;
}

namespace game {

// Lets a bake reuse meshes: a generated mesh is swapped for the stored shared asset with the same
// fingerprint, or, without one, for the first equal mesh of the same bake. Maps are keyed by the
// fingerprint text, so only identical texts meet.
class LevelSharedMeshesPool {
 public:
  static constexpr std::string_view poolPath = "LevelPrefabs/000_SharedMeshes/";

  // The pool the bake hands its meshes to; none unless the authoring tools set one.
  static inline std::shared_ptr<LevelSharedMeshesPool> current;

  // Indexes the shared meshes stored under poolPath in the content roots.
  LevelSharedMeshesPool();

  // The mesh to use in place of the given one (null only when a stored asset went missing).
  std::shared_ptr<engine::Mesh> GetPooledMesh(const std::shared_ptr<engine::Mesh>& mesh);

  static std::string GetMeshHashCode(const engine::Mesh& mesh);
  static int32_t ToInt(float value) { return MeshFingerprint::ToInt(value); }
  static void ResetPool() { current.reset(); }

  // Fingerprint text -> first mesh seen without a stored asset.
  std::unordered_map<std::string, std::shared_ptr<engine::Mesh>> unpooledMeshes;
  // Fingerprint text -> stored asset name.
  std::unordered_map<std::string, std::string> pooledMeshes;
};

}  // namespace game
