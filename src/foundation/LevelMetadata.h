#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "engine/json/Field.h"
#include "src/foundation/LevelSectionType.h"

namespace game {

// Names one level template or one level section: what the resource name carries (id, content
// version, prefix; for a section its type and number), the section's pool and its flags. A value
// is valid only when a parse succeeded.
//
// Equality holds only between two valid values with the same id, version, prefix, section type,
// section number and pool; flags, scene name and path take no part. An invalid value equals
// nothing, itself included, so never key a map or set by a value that may be invalid.
struct LevelMetadata {
  std::string levelSceneName;
  std::string levelScenePath;
  bool isValid = false;
  int32_t levelID = 0;
  int32_t levelVersion = 0;
  std::string levelPrefix;
  LevelSectionType sectionType = LevelSectionType::none;
  int32_t sectionNumber = 0;
  std::string sectionPoolName;
  bool hasPortal = false;
  bool isUnique = false;
  bool hasHardSection = false;

  // The default value (all zero) is invalid too.
  LevelMetadata() = default;
  // The invalid value the parsers start from: the two texts kept, id, version and section number
  // -1, everything else empty or false.
  LevelMetadata(std::string levelSceneName, std::string levelScenePath);

  // The resource name: the level name of id, version and prefix for a whole level, otherwise
  // the section name of id, version, type and number.
  std::string GetLevelTemplateName() const;
  // The resource name, "_" and the set flags as P, U, HD joined by "+", then "(invalid)" for an
  // invalid value: 022_v01_Mid_2_P+U.
  std::string ToString() const;
  bool Equals(const LevelMetadata& other) const;
  // Over the fields equality compares.
  size_t GetHashCode() const;

  friend bool operator==(const LevelMetadata& a, const LevelMetadata& b) { return a.Equals(b); }
  friend bool operator!=(const LevelMetadata& a, const LevelMetadata& b) { return !a.Equals(b); }

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("levelSceneName", &LevelMetadata::levelSceneName),
                           engine::Field("levelScenePath", &LevelMetadata::levelScenePath),
                           engine::Field("isValid", &LevelMetadata::isValid),
                           engine::Field("levelID", &LevelMetadata::levelID),
                           engine::Field("levelVersion", &LevelMetadata::levelVersion),
                           engine::Field("levelPrefix", &LevelMetadata::levelPrefix),
                           engine::Field("sectionType", &LevelMetadata::sectionType),
                           engine::Field("sectionNumber", &LevelMetadata::sectionNumber),
                           engine::Field("sectionPoolName", &LevelMetadata::sectionPoolName),
                           engine::Field("hasPortal", &LevelMetadata::hasPortal),
                           engine::Field("isUnique", &LevelMetadata::isUnique),
                           engine::Field("hasHardSection", &LevelMetadata::hasHardSection));
  }
};

}  // namespace game

template <>
struct std::hash<game::LevelMetadata> {
  size_t operator()(const game::LevelMetadata& value) const { return value.GetHashCode(); }
};
