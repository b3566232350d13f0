#pragma once

#include <cstdint>
#include <string>

namespace game {

// What a pickup is: the level answers a collect with it and the play state credits by it. Levels
// and records store the values: never renumber.
enum class CollectableTypes : int32_t { unknown = -1, coin = 0, banana = 1, bomb = 2 };

// "unknown", "coin", "banana", "bomb"; the decimal value for a number that names no member.
std::string CollectableTypesName(CollectableTypes type);

// The five groups pickup placeholders are authored in; each play mode decides what a group
// becomes (the campaign: group 0 coins) and groups it does not ask for disappear.
enum class CollectableGroups : int32_t {
  Group0 = 0,
  Group1 = 1,
  Group2 = 2,
  Group3 = 3,
  Group4 = 4
};

}  // namespace game
