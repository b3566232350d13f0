#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/foundation/LevelMetadata.h"
#include "src/foundation/LevelSectionType.h"

namespace game {

// One pool of level sections: every section it holds, in authoring order, each naming its
// type, number, pool and flags. A data asset, "000_PoolDetails" in the pool's folder; the
// section choice reads it.
//
// The queries see only the pickable sections: a unique one is reached by name alone, never
// picked from the pool. They index the sections by type on first use; registering a section or
// emptying the pool drops that index, so it never points past the list.
class LevelSectionsPoolDetails {
 public:
  std::vector<LevelMetadata> sections;

  // Empties the pool.
  void Init();
  // An equal section (same id, version, type, number and pool) is replaced in place, with a
  // warning; any other is appended.
  void RegisterLevelSection(const LevelMetadata& metadata);

  // Indexes into sections of each type's pickable sections, in pool order.
  const std::map<LevelSectionType, std::vector<int>>& sectionsByType() const;
  // The section at seed mod n of the type's n pickable ones; false and the default value when
  // there is none.
  bool GetSectionByType(LevelSectionType type, int seed, LevelMetadata& result) const;
  // The pick that spreads neighbouring levels over the pool: the k-th pick of one level differs
  // from its picks 0 to k-1 while a fifth of the pool lasts, then repeats seed mod n. False and
  // the default value when the type has no pickable section.
  bool GetSectionByType(LevelSectionType type, int level, int seed, int sectionIndex,
                        LevelMetadata& result) const;
  std::vector<LevelMetadata> GetAllSectionsByType(LevelSectionType type) const;
  int GetSectionsCount(LevelSectionType type) const;
  void LogStats() const {}

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("sections", &LevelSectionsPoolDetails::sections));
  }

 private:
  const std::vector<int>* TypeList(LevelSectionType type) const;

  mutable std::optional<std::map<LevelSectionType, std::vector<int>>> _sectionsByType;
};

}  // namespace game
