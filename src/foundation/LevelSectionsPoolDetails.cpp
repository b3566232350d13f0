/*
 * Keeps a pool's sections and picks among them by type. Registration changes the list and drops
 * the type index; the queries go through TypeList, which has the index rebuilt when needed and
 * hands out positions in the list. Picks hold no random state: the same list and arguments give
 * the same section. Direct changes to the public list belong before the first query, since only
 * Init and RegisterLevelSection drop the index.
 */
#include "src/foundation/LevelSectionsPoolDetails.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace game {
namespace {

// Ids and seeds are not negative in the game; a negative one still picks inside the list.
int Wrap(int64_t value, size_t count) {
  // The remainder keeps the sign of the dividend, hence the added n: -1 in a list of 5 gives -1,
  // then 4. The count must not be zero; callers check for an empty list first.
  const auto n = static_cast<int64_t>(count);
  return static_cast<int>(((value % n) + n) % n);
}

}  // namespace

void LevelSectionsPoolDetails::Init() {
  sections.clear();
  _sectionsByType.reset();
}

void LevelSectionsPoolDetails::RegisterLevelSection(const LevelMetadata& metadata) {
  // Dropped for a replacement too: equality ignores isUnique, so the new entry may enter or leave
  // the index.
  _sectionsByType.reset();
  const auto equal = std::find(sections.begin(), sections.end(), metadata);
  // Invalid metadata equals nothing, so it is appended each time, even when given twice.
  if (equal == sections.end()) {
    sections.push_back(metadata);
    return;
  }
  *equal = metadata;
  engine::Log::Warning("Level metadata replaced in pool '" + metadata.sectionPoolName +
                       "' : " + metadata.ToString());
}

const std::map<LevelSectionType, std::vector<int>>& LevelSectionsPoolDetails::sectionsByType()
    const {
  if (!_sectionsByType) {
    _sectionsByType.emplace();
    for (size_t i = 0; i < sections.size(); ++i) {
      if (sections[i].isUnique) continue;
      (*_sectionsByType)[sections[i].sectionType].push_back(static_cast<int>(i));
    }
  }
  return *_sectionsByType;
}

const std::vector<int>* LevelSectionsPoolDetails::TypeList(LevelSectionType type) const {
  const auto& byType = sectionsByType();
  const auto found = byType.find(type);
  if (found == byType.end() || found->second.empty()) return nullptr;
  return &found->second;
}

bool LevelSectionsPoolDetails::GetSectionByType(LevelSectionType type, int seed,
                                                LevelMetadata& result) const {
  result = LevelMetadata();
  const std::vector<int>* list = TypeList(type);
  if (!list) return false;
  result = sections[(*list)[Wrap(seed, list->size())]];
  return true;
}

bool LevelSectionsPoolDetails::GetSectionByType(LevelSectionType type, int level, int seed,
                                                int sectionIndex, LevelMetadata& result) const {
  result = LevelMetadata();
  const std::vector<int>* list = TypeList(type);
  if (!list) return false;
  const size_t n = list->size();
  // A fifth of the pool, stepping by 5 from the level's own entry: neighbouring levels start
  // from neighbouring sections.
  std::vector<int> candidates;
  // With n = 12 and level 3 the candidates are list positions 3 and 8. Below five pickable
  // sections there are none, and the seed picks from the whole list.
  for (size_t i = 0; i < n / 5; ++i) {
    const int section = (*list)[Wrap(int64_t{level} + 5 * static_cast<int64_t>(i), n)];
    if (std::find(candidates.begin(), candidates.end(), section) == candidates.end()) {
      candidates.push_back(section);
    }
  }
  // Taking out what the earlier picks of this level returned keeps one level's picks apart.
  for (int k = 0; k < sectionIndex && !candidates.empty(); ++k) {
    // Replays the earlier picks, so all picks of a level need the same seed. With candidates A, B,
    // C and seed 4, index 0 picks B, index 1 picks A and index 2 picks C.
    candidates.erase(candidates.begin() + Wrap(seed, candidates.size()));
  }
  const int picked =
      candidates.empty() ? (*list)[Wrap(seed, n)] : candidates[Wrap(seed, candidates.size())];
  result = sections[picked];
  return true;
}

std::vector<LevelMetadata> LevelSectionsPoolDetails::GetAllSectionsByType(
    LevelSectionType type) const {
  std::vector<LevelMetadata> all;
  if (const std::vector<int>* list = TypeList(type)) {
    for (int index : *list) all.push_back(sections[index]);
  }
  return all;
}

int LevelSectionsPoolDetails::GetSectionsCount(LevelSectionType type) const {
  const std::vector<int>* list = TypeList(type);
  return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace game
