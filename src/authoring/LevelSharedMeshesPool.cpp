#include "src/authoring/LevelSharedMeshesPool.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/mesh/Mesh.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {

// Stored meshes come binary or as JSON; the asset name is the file name without either suffix.
// Every content root is looked at; the loader takes a name from the first root that has it.
std::vector<std::string> StoredAssetNames(std::string_view poolPath) {
  std::vector<std::string> names;
  for (const std::filesystem::path& root : engine::Resources::Roots()) {
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(root / std::string(poolPath), error)) {
      if (!entry.is_regular_file(error)) continue;
      const std::string file = entry.path().filename().string();
      for (std::string_view suffix : {".mesh.json", ".mesh"}) {
        if (engine::Text::EndsWith(file, suffix) && file.size() > suffix.size()) {
          names.push_back(file.substr(0, file.size() - suffix.size()));
          break;
        }
      }
    }
  }
  // Directory order differs between machines; a stable order keeps duplicate warnings stable.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace

LevelSharedMeshesPool::LevelSharedMeshesPool() {
  engine::Log::Info("LevelSharedMeshesPool: init at path: " + std::string(poolPath));
  int differing = 0;
  for (const std::string& assetName : StoredAssetNames(poolPath)) {
    const std::shared_ptr<engine::Mesh> mesh =
        engine::Resources::LoadMesh(std::string(poolPath) + assetName);
    if (!mesh) {
      engine::Log::Error("LevelSharedMeshesPool: cannot read the shared mesh " + assetName);
      continue;
    }
    const MeshFingerprint computed(*mesh);
    const MeshFingerprint named(assetName);
    if (computed != named) {
      ++differing;
      engine::Log::Info(std::to_string(differing) +
                        ": LevelSharedMeshesPool: fingerprint differs from mesh name\n" +
                        assetName + "\n" + computed.ToString());
    }
    const std::string key = computed.ToString();
    if (pooledMeshes.contains(key)) {
      engine::Log::Warning("LevelSharedMeshesPool: identical fingerprint meshes !!!  \n" +
                           assetName + "\n" + key);
      continue;
    }
    pooledMeshes.emplace(key, assetName);
  }
}

std::shared_ptr<engine::Mesh> LevelSharedMeshesPool::GetPooledMesh(
    const std::shared_ptr<engine::Mesh>& mesh) {
  if (!mesh) return nullptr;
  const std::string key = MeshFingerprint(*mesh).ToString();
  if (auto pooled = pooledMeshes.find(key); pooled != pooledMeshes.end()) {
    std::shared_ptr<engine::Mesh> stored =
        engine::Resources::LoadMesh(std::string(poolPath) + pooled->second);
    if (!stored) {
      engine::Log::Error("LevelSharedMeshesPool: No mesh resource found at: " +
                         std::string(poolPath) + pooled->second);
    }
    return stored;
  }
  // The first equal mesh of this bake wins; later copies are dropped in its favour.
  return unpooledMeshes.try_emplace(key, mesh).first->second;
}

std::string LevelSharedMeshesPool::GetMeshHashCode(const engine::Mesh& mesh) {
  return MeshFingerprint(mesh).ToString();
}

}  // namespace game
