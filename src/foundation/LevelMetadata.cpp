/*
 * Gives level metadata its names and its identity: a resource name, a readable form of it,
 * equality and the matching hash. GetLevelTemplateName chooses the naming scheme and ToString
 * extends its result. Equals and GetHashCode read the same six identity fields, so a field added
 * to Equals may stay out of the hash, but one added to the hash alone would give equal values
 * different hashes.
 */
#include "src/foundation/LevelMetadata.h"

#include <utility>

#include "src/foundation/ResourceHandler.h"

namespace game {
namespace {

// The shifts of the running seed make the order count, so id 1 with version 2 normally hashes
// apart from id 2 with version 1.
void Combine(size_t& seed, size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace

LevelMetadata::LevelMetadata(std::string sceneName, std::string scenePath)
    : levelSceneName(std::move(sceneName)),
      levelScenePath(std::move(scenePath)),
      levelID(-1),
      levelVersion(-1),
      sectionNumber(-1) {}

std::string LevelMetadata::GetLevelTemplateName() const {
  // A whole level ignores sectionNumber, and a section ignores levelPrefix.
  if (sectionType == LevelSectionType::none) {
    return ResourceHandler::GetLevelResourceName(levelID, levelVersion, levelPrefix);
  }
  return ResourceHandler::GetLevelResourceName(levelID, levelVersion,
                                               LevelSectionTypeName(sectionType), sectionNumber);
}

std::string LevelMetadata::ToString() const {
  std::string text = GetLevelTemplateName();
  std::string flags;
  auto add = [&flags](bool set, const char* flag) {
    if (!set) return;
    // Portal and hard section together give "P+HD", the hard section alone "HD".
    if (!flags.empty()) flags += "+";
    flags += flag;
  };
  add(hasPortal, "P");
  add(isUnique, "U");
  add(hasHardSection, "HD");
  if (!flags.empty()) text += "_" + flags;
  if (!isValid) text += "(invalid)";
  return text;
}

bool LevelMetadata::Equals(const LevelMetadata& other) const {
  return isValid && other.isValid && levelID == other.levelID &&
         levelVersion == other.levelVersion && levelPrefix == other.levelPrefix &&
         sectionType == other.sectionType && sectionNumber == other.sectionNumber &&
         sectionPoolName == other.sectionPoolName;
}

size_t LevelMetadata::GetHashCode() const {
  size_t seed = std::hash<int32_t>{}(levelID);
  Combine(seed, std::hash<int32_t>{}(levelVersion));
  Combine(seed, std::hash<std::string>{}(levelPrefix));
  Combine(seed, std::hash<int32_t>{}(static_cast<int32_t>(sectionType)));
  Combine(seed, std::hash<int32_t>{}(sectionNumber));
  Combine(seed, std::hash<std::string>{}(sectionPoolName));
  return seed;
}

}  // namespace game
