/*
 * Translates between level numbers and resource names, and loads what the names point to. The name
 * builders and the Extract and TryParse readers rely on the same pattern, pieces split by `_` with
 * padded ids and versions, so a change on one side needs its match on the other. The parsers fill
 * a LevelMetadata, from which LoadLevelObject builds the name again to find the template. Template
 * loads end in InstantiateTemplate, which logs a missing template and returns null, so callers
 * have to check the result.
 */
#include "src/foundation/ResourceHandler.h"

#include <vector>

#include "engine/base/Text.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Environment.h"
#include "src/foundation/LevelSectionsPoolDetails.h"
#include "src/foundation/LevelTheme.h"

namespace game {
namespace {

using engine::Text;

std::vector<std::string> Pieces(std::string_view text, char separator) {
  return Text::Split(text, separator);
}

// The file name (last piece of the path), the scene name without the template extension, and
// the path with every occurrence of the file name removed, as the authoring tool kept it.
struct PathParts {
  std::string fileName;
  std::string sceneName;
  std::string scenePath;
  std::string folder;  // the piece before the file name, if any
};

// `a/b/c` gives file name `c`, folder `b` and path `a/b/`, with the closing slash kept. A name
// without a slash leaves folder and path empty.
PathParts SplitScenePath(std::string_view path) {
  const std::vector<std::string> pieces = Pieces(path, '/');
  PathParts parts;
  parts.fileName = pieces.empty() ? std::string() : pieces.back();
  if (pieces.size() >= 2) parts.folder = pieces[pieces.size() - 2];
  parts.sceneName = parts.fileName;
  if (Text::EndsWith(parts.sceneName, ResourceHandler::sceneFileExtension)) {
    parts.sceneName.resize(parts.sceneName.size() - ResourceHandler::sceneFileExtension.size());
  }
  parts.scenePath = std::string(path);
  if (!parts.fileName.empty()) {
    // The search goes on from the place of the erase, since the text behind it has moved up to
    // there. `lvl/a/lvl` loses both ends and becomes `/a/`.
    for (size_t at = parts.scenePath.find(parts.fileName); at != std::string::npos;
         at = parts.scenePath.find(parts.fileName, at)) {
      parts.scenePath.erase(at, parts.fileName.size());
    }
  }
  return parts;
}

}  // namespace

// Id 7 and version 2 give `007_v02`, or `abc_007_v02` with the prefix `abc`. A negative id is
// written as `_`, and a negative version leaves nothing after the `v`.
std::string ResourceHandler::GetLevelResourceName(int levelID, int levelVersion,
                                                  std::string_view prefix) {
  const std::string id = levelID < 0 ? "_" : Text::Format("{0:D3}", levelID);
  const std::string version = levelVersion < 0 ? "" : Text::Format("{0:D2}", levelVersion);
  if (prefix.empty()) return Text::Format("{0}_v{1}", id, version);
  return Text::Format("{0}_{1}_v{2}", prefix, id, version);
}

// The section form has four pieces: id 12, version 1, type `x` and number 3 give `012_v01_x_3`.
// The type has to be a name that ParseLevelSectionType knows if the result is to be parsed again.
std::string ResourceHandler::GetLevelResourceName(int levelID, int levelVersion,
                                                  std::string_view sectionType, int sectionNumber) {
  return Text::Format("{0:D3}_v{1:D2}_{2}_{3}", levelID, levelVersion, sectionType, sectionNumber);
}

std::string ResourceHandler::GetLevelSectionsPoolFolderName(std::string_view poolName) {
  if (poolName.empty()) return {};
  return Text::Format("000_{0}", poolName);
}

// A template lies in a folder of its own name, which is why the name appears twice: template `t`
// of pool `p` is `000_p/t/t` below the prefab folder, and `t/t` without a pool.
std::string ResourceHandler::GetLevelResourcePath(std::string_view templateName,
                                                  std::string_view poolName) {
  std::string path(levelPrefabsFolder);
  path += "/";
  if (!poolName.empty()) path += GetLevelSectionsPoolFolderName(poolName) + "/";
  path += std::string(templateName) + "/" + std::string(templateName);
  return path;
}

// Tries three shapes in turn, and the first that parses wins: the whole name as a number, its
// first three characters, then the middle of three pieces. `012_v01` gives 12 by the second and
// `abc_012_v01` gives 12 by the third. A prefix that starts with three digits is therefore taken
// as the id.
int ResourceHandler::ExtractLevelID(std::string_view levelSceneName) {
  if (auto whole = ParseNameInteger(levelSceneName)) return *whole;
  if (levelSceneName.size() >= 3) {
    if (auto first = ParseNameInteger(levelSceneName.substr(0, 3))) return *first;
  }
  const std::vector<std::string> pieces = Pieces(levelSceneName, '_');
  if (pieces.size() == 3) {
    if (auto middle = ParseNameInteger(pieces[1])) return *middle;
  }
  return -1;
}

int ResourceHandler::ExtractLevelVersion(std::string_view levelSceneName) {
  // Seven characters are taken as the `012_v01` shape, with the version digits at index 5 and 6. A
  // two-piece name of another length ends in -1 below.
  if (levelSceneName.size() == 7) return ParseNameInteger(levelSceneName.substr(5, 2)).value_or(-1);
  const std::vector<std::string> pieces = Pieces(levelSceneName, '_');
  if (pieces.size() != 3) return -1;
  std::string version = pieces[2];
  for (char& c : version) {
    // Turning the `v` into a zero lets the piece parse as a plain number: `v02` becomes `002`, so
    // 2.
    if (c == 'v') c = '0';
  }
  return ParseNameInteger(version).value_or(-1);
}

// Only a three-piece name has a prefix, so `012_v01` gives no value rather than an empty string.
std::optional<std::string> ResourceHandler::ExtractLevelPrefix(std::string_view levelSceneName) {
  const std::vector<std::string> pieces = Pieces(levelSceneName, '_');
  if (pieces.size() != 3) return std::nullopt;
  return pieces[0];
}

// `result` is replaced before the first check, so a failed parse still loses its earlier content.
// The return value tells whether the numbers in it were read.
bool ResourceHandler::TryParseLevelSceneName(std::string_view scenePath, LevelMetadata& result) {
  const PathParts parts = SplitScenePath(scenePath);
  result = LevelMetadata(parts.sceneName, parts.scenePath);
  const size_t pieces = Pieces(parts.sceneName, '_').size();
  // Two pieces are an id and a version, three have a prefix in front. Section names have four or
  // five and are left to TryParseLevelSectionSceneName.
  if (pieces != 2 && pieces != 3) return false;
  const int id = ExtractLevelID(parts.sceneName);
  if (id < 0) return false;
  const int version = ExtractLevelVersion(parts.sceneName);
  if (version < 0) return false;
  result.levelID = id;
  result.levelVersion = version;
  result.levelPrefix = pieces == 3 ? ExtractLevelPrefix(parts.sceneName).value_or("") : "";
  result.hasPortal = false;
  result.isUnique = false;
  result.isValid = true;
  // This value marks a whole level; LoadLevelObject goes by it when it chooses between the two
  // name forms.
  result.sectionType = LevelSectionType::none;
  result.sectionNumber = -1;
  result.hasHardSection = false;
  return true;
}

// Takes the folder that holds the file as the pool name.
bool ResourceHandler::TryParseLevelSectionSceneName(std::string_view sceneFullPath,
                                                    LevelMetadata& result) {
  const PathParts parts = SplitScenePath(sceneFullPath);
  return TryParseLevelSectionSceneName(parts.sceneName, parts.scenePath, parts.folder, result);
}

// Expects id, version, type and number, with an optional fifth piece of flags. The checks work on
// locals and the fields are set only after the whole name has passed, so a rejected name leaves
// just the record built from name and path.
bool ResourceHandler::TryParseLevelSectionSceneName(std::string_view levelSceneName,
                                                    std::string_view levelScenePath,
                                                    std::string_view sectionPoolName,
                                                    LevelMetadata& result) {
  result = LevelMetadata(std::string(levelSceneName), std::string(levelScenePath));
  const std::vector<std::string> pieces = Pieces(levelSceneName, '_');
  if (pieces.size() != 4 && pieces.size() != 5) return false;

  // The length is exact, so `12` and `1000` are both turned down.
  if (pieces[0].size() != 3) return false;
  const std::optional<int32_t> id = ParseNameInteger(pieces[0]);
  if (!id) return false;

  const std::string& versionText = pieces[1];
  // A `v` in either case and exactly two more characters: `v03` and `V03` pass this test, `v3`
  // does not.
  if (versionText.size() != 3 || (versionText[0] != 'v' && versionText[0] != 'V')) return false;
  const std::optional<int32_t> version = ParseNameInteger(std::string_view(versionText).substr(1));
  if (!version) return false;

  const std::optional<LevelSectionType> type = ParseLevelSectionType(pieces[2]);
  if (!type) return false;
  const std::optional<int32_t> number = ParseNameInteger(pieces[3]);
  if (!number) return false;

  bool portal = false;
  bool unique = false;
  bool hardSection = false;
  if (pieces.size() == 5) {
    // `P+hd` sets the portal and hard section flags. Order, case and repeats make no difference,
    // but one unknown token rejects the whole name.
    for (const std::string& token : Pieces(pieces[4], '+')) {
      const std::string flag = Text::ToLower(token);
      if (flag == "p") {
        portal = true;
      } else if (flag == "u") {
        unique = true;
      } else if (flag == "hd") {
        hardSection = true;
      } else {
        return false;
      }
    }
  }

  result.isValid = true;
  result.levelID = *id;
  result.levelVersion = *version;
  result.levelPrefix.clear();
  result.sectionType = *type;
  result.sectionNumber = *number;
  result.sectionPoolName = std::string(sectionPoolName);
  result.hasPortal = portal;
  result.isUnique = unique;
  result.hasHardSection = hardSection;
  return true;
}

engine::GameObject* ResourceHandler::LoadLevelObject(std::string_view templateName,
                                                     std::string_view poolName) {
  const std::string path = GetLevelResourcePath(templateName, poolName);
  return InstantiateTemplate(path, templateName, Text::Format("Level prefab not found: {0}", path));
}

engine::GameObject* ResourceHandler::LoadLevelObject(const LevelMetadata& metadata) {
  // A whole level is looked up by id, version and prefix outside any pool folder. A section
  // ignores the prefix and is looked up by type and number in its pool's folder.
  if (metadata.sectionType == LevelSectionType::none) {
    return LoadLevelObject(
        GetLevelResourceName(metadata.levelID, metadata.levelVersion, metadata.levelPrefix), "");
  }
  return LoadLevelObject(
      GetLevelResourceName(metadata.levelID, metadata.levelVersion,
                           LevelSectionTypeName(metadata.sectionType), metadata.sectionNumber),
      metadata.sectionPoolName);
}

// Uses the same folder name as GetLevelResourcePath, so the details are looked for beside the
// pool's section templates.
std::shared_ptr<LevelSectionsPoolDetails> ResourceHandler::GetLevelSectionsPoolDetails(
    std::string_view poolName) {
  return engine::Resources::LoadAsset<LevelSectionsPoolDetails>(
      std::string(levelPrefabsFolder) + "/" + GetLevelSectionsPoolFolderName(poolName) +
      "/000_PoolDetails");
}

std::shared_ptr<LevelTheme> ResourceHandler::LoadLevelTheme(int themeNumber) {
  return engine::Resources::LoadAsset<LevelTheme>(
      Text::Format("Prefabs/_Level/Themes/LevelTheme_{0:D2}", themeNumber));
}

// The id is not padded, unlike a theme's number: environment 3 is `Environment_3`, while theme 3
// is `LevelTheme_03`.
std::shared_ptr<Environment> ResourceHandler::LoadEnvironment(int environmentID) {
  return engine::Resources::LoadAsset<Environment>("Environments/Environment_" +
                                                   Text::ToString(environmentID));
}

// `missingError` replaces the general message when it is given. An empty `name` leaves the
// instance with the name that engine::Instantiate gave it.
engine::GameObject* ResourceHandler::InstantiateTemplate(std::string_view path,
                                                         std::string_view name,
                                                         std::string_view missingError) {
  engine::GameObject* original = engine::Resources::LoadTemplate(path);
  if (!original) {
    if (missingError.empty()) {
      engine::Log::Error("[ResourceHandler] template not found: " + std::string(path));
    } else {
      engine::Log::Error(missingError);
    }
    return nullptr;
  }
  engine::GameObject* instance = engine::Instantiate(original);
  if (!name.empty()) instance->SetName(std::string(name));
  return instance;
}

// An object found by name is returned as it is, without touching `path`. A new instance gets the
// name that was searched for, so a later call can find it instead of making a second one.
engine::GameObject* ResourceHandler::FindOrInstantiate(std::string_view objectName,
                                                       std::string_view path) {
  if (engine::GameObject* existing = engine::GameObject::Find(objectName)) return existing;
  return InstantiateTemplate(path, objectName);
}

// The instance is not returned, so a missing template shows only in the log.
void ResourceHandler::LoadLocalization() {
  InstantiateTemplate("Prefabs/Localization", "Localization");
}

// `path` is relative to the spheres folder, while `name` becomes the instance's name and appears
// in the error.
engine::GameObject* ResourceHandler::LoadSpherePart(std::string_view name, std::string_view path) {
  return InstantiateTemplate("Prefabs/_Spheres/" + std::string(path), name,
                             "PART '" + std::string(name) + "' NOT FOUND for " + std::string(path));
}

// The skin name serves both as the last part of the path and as the name of the instance.
engine::GameObject* ResourceHandler::LoadSkinableItemSkin(std::string_view skinName) {
  return InstantiateTemplate(Text::Format("Prefabs/_Level/Skinable/{0}", skinName), skinName);
}

engine::GameObject* ResourceHandler::LoadParticleBatsCloud() {
  return InstantiateTemplate("Fx/BatsCloud/BatsCloudPrefab", "");
}

engine::GameObject* ResourceHandler::LoadLevelFinish() {
  return InstantiateTemplate("Prefabs/_Level/LevelFinishPlatform", "");
}

void ResourceHandler::LoadRaduGamePresets() {
  InstantiateTemplate("Prefabs/RaduGamePresets", "RaduGamePresets");
}

// Only logs; dealing with the absent component stays with the caller.
void ResourceHandler::LogMissingComponent(std::string_view where, std::string_view typeName) {
  engine::Log::Error("[ResourceHandler] " + std::string(where) + " carries no " +
                     std::string(typeName));
}

}  // namespace game
