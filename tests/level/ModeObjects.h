#pragma once

// The side modes' courses named the way their modes load them: each list or pool is
// prefix_001_vNN .. prefix_<last>_vNN, baked from levels/modes/<folder>/.
#include <string>
#include <vector>

#include "src/foundation/ResourceHandler.h"

namespace game::testing {

struct ModeFamily {
  std::string prefix;
  int version;
  int last;
  std::string folder;  // levels/modes/<folder>/
  bool sections;       // joined into a course by its mode
};

inline const std::vector<ModeFamily>& ModeFamilies() {
  static const std::vector<ModeFamily> families = {
      {"race", 1, 8, "race", false},         {"Bananas", 1, 4, "bananas", false},
      {"newbonus", 1, 31, "newbonus", true}, {"dif01", 1, 14, "dif01", true},
      {"dif02", 1, 21, "dif02", true},       {"dif03", 1, 18, "dif03", true},
      {"dif04", 1, 17, "dif04", true},       {"dif05", 1, 19, "dif05", true},
      {"races0", 1, 1, "races", false},      {"races", 2, 35, "races", true},
      {"races", 1, 34, "races", true}};
  return families;
}

inline std::vector<std::string> ModeNames(const ModeFamily& family) {
  std::vector<std::string> names;
  for (int n = 1; n <= family.last; ++n) {
    names.push_back(ResourceHandler::GetLevelResourceName(n, family.version, family.prefix));
  }
  return names;
}

inline std::vector<std::string> AllModeNames() {
  std::vector<std::string> names;
  for (const ModeFamily& family : ModeFamilies()) {
    for (std::string& name : ModeNames(family)) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace game::testing
