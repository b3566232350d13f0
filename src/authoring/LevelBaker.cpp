/*
 * Turns a level document into a baked template held in memory, summarises it as JSON, and puts the
 * result on disk as one folder. Bake builds the level in the scene, bakes, describes and
 * serialises it, then destroys it again; Save works from the returned output alone. Once the build
 * has succeeded, Bake carries on past problems and gathers them in output.errors, and Save does
 * not look at them, so callers check ok() in between.
 */
#include "src/authoring/LevelBaker.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/mesh/MeshFile.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelSharedMeshesPool.h"
#include "src/level/Level.h"
#include "src/level/LevelPart.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// These two traits let Describe sort the Level's fields by type at compile time: vectors become
// lengths, Refs become present or not.
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T>
struct IsSlot : std::false_type {};
template <class T>
struct IsSlot<engine::Ref<T>> : std::true_type {};

// 1.23456 becomes 12345.6, then 12346, then 1.2346. Adding 0.0 turns a negative zero, as from
// -0.00001, into plain zero, so the sign does not show up in the description.
double Rounded(float value) {
  // The written poses read back through a normalisation; a tenth of a millimetre is what counts.
  return std::round(static_cast<double>(value) * 1e4) / 1e4 + 0.0;
}

// Blank lines are dropped, so an empty report gives an empty list, which ok() reads as success.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The flush pushes buffered bytes out before the state is read, so a late write failure is
// reported too. Binary mode keeps line ends as they are in the text.
bool WriteText(const fs::path& file, const std::string& text) {
  std::ofstream stream(file, std::ios::binary);
  stream << text;
  return static_cast<bool>(stream.flush());
}

}  // namespace

Json LevelBaker::Describe(const engine::GameObject& levelRoot) {
  Json description = Json::object();
  // The map sorts the type names, so the order of the counts does not depend on the order of parts
  // in the hierarchy.
  std::map<std::string, int> parts;
  for (const LevelPart* part : levelRoot.GetComponentsInChildren<LevelPart>(true)) {
    ++parts[part->GetType().name];
  }
  Json partCounts = Json::object();
  for (const auto& [type, count] : parts) partCounts[type] = count;
  Json lists = Json::object();
  Json slots = Json::object();
  Json poses = Json::object();
  // Without a Level on the root, lists, slots and poses stay empty objects, but the parts are
  // still counted.
  if (const Level* level = levelRoot.GetComponent<Level>()) {
    engine::ForEachField(*level, [&](std::string_view name, const auto& member) {
      using Member = std::remove_cvref_t<decltype(member)>;
      const std::string key(name);
      if constexpr (IsList<Member>::value) {
        lists[key] = member.size();
      } else if constexpr (IsSlot<Member>::value) {
        slots[key] = static_cast<bool>(member);
      } else if constexpr (std::is_same_v<Member, OrientedPoint>) {
        const engine::Quaternion& q = member.rotation;
        // All four components zero is no rotation at all, unlike identity with w = 1, so the zero
        // position alone does not make a pose count as unset.
        const bool unset = member.position == engine::Vector3(0, 0, 0) && q.x == 0 && q.y == 0 &&
                           q.z == 0 && q.w == 0;
        if (member.isNone() || unset) {
          poses[key] = nullptr;
        } else {
          poses[key] = Json::array({Rounded(member.position.x), Rounded(member.position.y),
                                    Rounded(member.position.z), Rounded(q.x), Rounded(q.y),
                                    Rounded(q.z), Rounded(q.w)});
        }
      }
    });
  }
  description["parts"] = std::move(partCounts);
  description["lists"] = std::move(lists);
  description["slots"] = std::move(slots);
  description["poses"] = std::move(poses);
  return description;
}

LevelBakeOutput LevelBaker::Bake(const LevelFileDocument& document) {
  LevelBakeOutput output;
  output.resource = document.ResourcePath();
  LevelFile::Loaded loaded = LevelFile::Build(document);
  if (!loaded.controller) {
    output.errors.push_back(loaded.error);
    // End closes what Build began, on this early return as well as after a full bake.
    LevelFile::End();
    return output;
  }
  engine::GameObject* root = loaded.controller->GetGameObject();
  // Each bake gets a new pool, so it does not start with meshes an earlier level left in one.
  LevelSharedMeshesPool::current = std::make_shared<LevelSharedMeshesPool>();
  output.errors = Lines(LevelFile::Bake(document, *loaded.controller));
  LevelSharedMeshesPool::ResetPool();
  // Describing and writing both read the live hierarchy, so they come before DestroyImmediate.
  output.description = Describe(*root);
  engine::TemplateWriter::Options options;
  options.leaveOut = [](const engine::Component& c) { return LevelFile::AuthoringOnly(c); };
  // Baked levels are written into the build's content folder for the game alone; indentation
  // was most of their bytes.
  options.pretty = false;
  engine::TemplateWriter::Result written = engine::TemplateWriter::Write(*root, options);
  if (written.ok) {
    output.templateText = std::move(written.text);
    output.meshes = std::move(written.meshes);
  } else {
    output.errors.push_back("the baked level cannot be written: " + written.error);
  }
  engine::DestroyImmediate(root);
  LevelFile::End();
  return output;
}

// Everything is written to a ".new" sibling first and swapped in by renames, so a failure during
// writing does not touch the current folder. The resource "LevelPrefabs/A/A" gives the folder
// LevelPrefabs/A under `out`, with A.object.json inside.
std::optional<uint64_t> LevelBaker::Save(const LevelBakeOutput& output, const fs::path& out,
                                         std::string& error) {
  const fs::path resource(output.resource);
  const fs::path folder = out / resource.parent_path();
  const fs::path fresh = folder.string() + ".new";
  const fs::path old = folder.string() + ".old";
  std::error_code ec;
  // Leftovers of an interrupted save would otherwise end up among the new files or block the
  // rename to ".old".
  fs::remove_all(fresh, ec);
  fs::remove_all(old, ec);
  fs::create_directories(fresh, ec);
  if (ec) {
    error = "cannot make " + fresh.string() + ": " + ec.message();
    return std::nullopt;
  }
  uint64_t bytes = 0;
  const std::string templateFile = resource.filename().string() + ".object.json";
  bool ok = WriteText(fresh / templateFile, output.templateText);
  bytes += output.templateText.size();
  for (const auto& side : output.meshes) {
    if (!ok) break;
    ok = engine::MeshFile::Write(*side.mesh, fresh / side.file);
    bytes += fs::file_size(fresh / side.file, ec);
  }
  if (!ok) {
    fs::remove_all(fresh, ec);
    error = "cannot write into " + fresh.string();
    return std::nullopt;
  }
  // The old folder goes aside first, so that a failed swap can put it back.
  const bool hadOld = fs::exists(folder, ec);
  if (hadOld) fs::rename(folder, old, ec);
  // Skipped when moving the old folder aside failed; ec then leads straight to the recovery below.
  if (!ec) fs::rename(fresh, folder, ec);
  if (ec) {
    // A second error code keeps the reason for the failed swap in ec for the message. The old
    // folder goes back only if it had really been moved away.
    std::error_code back;
    if (hadOld && !fs::exists(folder, back)) fs::rename(old, folder, back);
    fs::remove_all(fresh, back);
    error = "cannot replace " + folder.string() + ": " + ec.message();
    return std::nullopt;
  }
  fs::remove_all(old, ec);
  return bytes;
}

}  // namespace game
