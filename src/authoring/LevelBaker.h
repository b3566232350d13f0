#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/TemplateWriter.h"
#include "src/authoring/LevelFile.h"

namespace engine {
class GameObject;
}

namespace game {

// What the level tools make of one authoring file: load it as the editor would have saved it,
// refresh, bake, and write the baked level as its template with the meshes beside it (those the
// current shared-mesh pool has stay in LevelPrefabs/000_SharedMeshes/).
struct LevelBakeOutput {
  std::string resource;  // "LevelPrefabs/[000_<pool>/]<name>/<name>"
  // The bake's and the writer's problems, one per line; a level with any is not written.
  std::vector<std::string> errors;
  std::string templateText;
  std::vector<engine::TemplateWriter::SideMesh> meshes;
  // The baked level's parts, lists, slots and poses (LevelBaker::Describe).
  nlohmann::ordered_json description;

  bool ok() const { return errors.empty(); }
};

class LevelBaker {
 public:
  // Needs an engine that is not running; leaves nothing of the level in the scene.
  static LevelBakeOutput Bake(const LevelFileDocument& document);

  // Writes the template and its meshes under `out`, replacing the level's folder as a whole: a
  // failed write leaves the old folder as it was. The number of bytes written, or none with
  // `error` set.
  static std::optional<uint64_t> Save(const LevelBakeOutput& output,
                                      const std::filesystem::path& out, std::string& error);

  // What a baked level holds: "parts" (runtime level part type: count, inactive ones too),
  // "lists" (each list field of its Level: length), "slots" (each single-part field: present),
  // "poses" (each pose field: [x, y, z, qx, qy, qz, qw] to 1e-4, null when unset or none).
  static nlohmann::ordered_json Describe(const engine::GameObject& levelRoot);
};

}  // namespace game
