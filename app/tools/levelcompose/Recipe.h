#pragma once

// A level's recipe, levels/recipes/<name>.recipe.json: the few lines a designer writes, from which
// vantu-levelcompose writes the level's authoring file. Reading is strict: an unknown key, a
// value of the wrong kind or out of range is an error naming the file and the key, and no recipe.
//
//   {"name": "001_v01", "seed": 1, "length": 180, "theme": 1, "difficulty": 0.1,
//    "pieces": [{"kind": "straight", "length": 20},
//               {"draw": ["straight", "bend", "climb"], "count": 3},
//               {"draw": ["bend", "jump"]}],
//    "markers": {"keys": 3, "spawnpoints": 3, "stations": ["LevelCoinPot"]}}
//
// A piece entry names its kind and the kind's own parameters. A draw entry picks kinds from its
// list with the recipe's seed: `count` of them, or without a count as many as fill the length
// budget that the pieces after it leave open.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantu::compose {

struct RecipeSegment {
  std::string kind;  // empty for a draw
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  std::vector<std::string> draw;  // the kinds a draw picks from
  int32_t count = 0;              // draws: 0 fills the length budget
  // Draws: the parameters handed to each drawn piece (a kind ignores those it does not take).
  nlohmann::ordered_json drawParams = nlohmann::ordered_json::object();
};

// The markers placed by rule over the finished course.
struct RecipeMarkers {
  int32_t spawnpoints = 3;  // numbered in course order; at least 3 in a level
  int32_t keys = 3;         // difficulties 0 .. keys-1
  bool coins = true;        // coin lines in Group0 over the straights
  int32_t coinLines = 0;    // 0: one line per open stretch
  // Banana containers in Group1, spread across the open ground (the level's Group1 type then
  // is banana): a scramble course is strewn where the whole field runs.
  int32_t bananas = 0;
  bool seasonItem = true;
  bool seasonPack = true;
  std::vector<std::string> stations;  // station item types, placed on open course in order
  bool bonusPortal = false;
  bool worldPortal = false;
  bool hardcore = false;   // the hardcore section's entry and its anchoring point
  bool coinChest = false;  // a coin-chest target before the finish, under a panorama camera
  bool dummyStart = true;  // a dummy start platform with its arrow; false: a plain start pose
  bool dummyFinish = true;
};

struct Recipe {
  static constexpr int FORMAT = 1;
  // Far more than any course needs: a recipe is written by hand.
  static constexpr size_t MAX_PIECES = 200;
  std::string name;    // "001_v01", "bonus_001_v01"; the authoring file's name
  std::string prefix;  // the level's prefix ("" for the campaign)
  std::string pool;    // a section pool, or empty
  std::string output;  // the authoring file, relative to levels/ ("campaign/001_v01.level.json")
  uint32_t seed = 1;
  float length = 120.0f;    // the course length budget, metres
  float width = 8.0f;       // the ground's width where a piece does not set it
  float difficulty = 0.0f;  // 0 .. 1: where the level stands on the ramp
  int32_t theme = 1;        // LevelTheme_<nn>
  int32_t environmentID = 0;
  nlohmann::ordered_json skins = nlohmann::ordered_json::object();  // the Level's skin choices
  std::vector<RecipeSegment> pieces;
  RecipeMarkers markers;
  // How the level is cut into pool sections at piece boundaries, as the section cuts read it;
  // null when the level is not cut.
  nlohmann::ordered_json sections = nullptr;
};

class RecipeReader {
 public:
  static constexpr std::string_view EXTENSION = ".recipe.json";
  struct Result {
    std::optional<Recipe> recipe;
    std::string error;  // "<file>: <key>: <message>"
  };
  static Result Read(std::string_view text, const std::string& fileName);
  static Result ReadFile(const std::filesystem::path& file);
};

// Where an output of a recipe (relative to the levels folder) is written: a relative path that
// stays inside the folder, also once the links on its way are followed. A recipe comes from
// anyone; the folder is the caller's. None, with the error set, for any other path.
std::optional<std::filesystem::path> ConfinedOutput(const std::filesystem::path& levels,
                                                    const std::filesystem::path& relative,
                                                    std::string& error);

}  // namespace vantu::compose
