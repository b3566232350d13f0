#pragma once

// The campaign's objects named the way the level chain chooses them, for the checks and the
// timings that go over every one: the objects a level number loads, and the whole campaign.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "src/economy/EconomySettings.h"
#include "src/foundation/LevelSectionsPoolDetails.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/LevelManager.h"
#include "src/level/LevelSectionsProgression.h"

namespace game::testing {

constexpr int LAST_LEVEL = 200;
constexpr int HARD_LEVELS = 9;

// One object the chain or the pool loads: a level, a bonus level, a hardcore piece or a section.
struct ObjectName {
  std::string name;
  std::string pool;
  bool operator<(const ObjectName& other) const {
    return std::tie(pool, name) < std::tie(other.pool, other.name);
  }
  std::string Label() const { return pool.empty() ? name : pool + "/" + name; }
};

// The object level number n loads with the generator setting, as the chain chooses it.
inline std::vector<ObjectName> ObjectsOf(int levelID, int generator) {
  const int actual = EconomySettings::GetActualLevelID(levelID);
  const LevelManager::LevelChoice choice =
      LevelManager::ChooseLevelObject(levelID, actual, generator);
  std::vector<ObjectName> names;
  if (choice.kind == LevelManager::LevelChoice::Kind::Sections) {
    if (!choice.oldLevels) return names;  // a draw: every pool entry is checked on its own
    for (const LevelMetadata& section :
         LevelSectionsProgression::GetLevelSectionsOldLevels(choice.sectionsLevelID)) {
      names.push_back({section.GetLevelTemplateName(), section.sectionPoolName});
    }
    return names;
  }
  names.push_back(
      {ResourceHandler::GetLevelResourceName(choice.id, choice.version, choice.prefix), ""});
  return names;
}

// Every object of the campaign up to lastLevel, each once: the levels, bonus objects and hardcore
// pieces the numbers load, and (withSections) every section of the pool.
inline std::vector<ObjectName> CampaignObjects(int lastLevel, bool withSections) {
  std::set<ObjectName> names;
  for (int n = 1; n <= lastLevel; ++n) {
    for (const ObjectName& object : ObjectsOf(n, 0)) names.insert(object);
  }
  names.insert({ResourceHandler::GetLevelResourceName(1, 4, "hardstart"), ""});
  for (int k = 1; k <= HARD_LEVELS; ++k) {
    names.insert({ResourceHandler::GetLevelResourceName(k, 1, "hardlevel"), ""});
  }
  if (withSections) {
    if (const auto pool =
            ResourceHandler::GetLevelSectionsPoolDetails(LevelSectionsProgression::poolName)) {
      for (const LevelMetadata& section : pool->sections) {
        names.insert({section.GetLevelTemplateName(), section.sectionPoolName});
      }
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace game::testing
