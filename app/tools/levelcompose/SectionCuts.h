#pragma once

// The "Tiled" pool's sections of a level: the old levels' table names, for some campaign levels,
// the sections that rebuild them (021_v01_Start_0, 021_v01_Mid_0, 021_v01_Mid_1_P, 021_v01_End_0).
// They are cut from the level's own composition at piece boundaries, so a row played section by
// section is the level's course: each section keeps its pieces where the level has them, with the
// markers that stand on them, and meets the next one on the same pose. The cut balances the
// sections' lengths and puts the level's hardcore anchoring point in the row's "hd" section and
// its world portal place in a "p" one where it can.

#include <string>
#include <vector>

#include "app/tools/levelcompose/Composer.h"
#include "app/tools/levelcompose/Recipe.h"
#include "src/foundation/LevelMetadata.h"

namespace vantu::compose {

struct Section {
  game::LevelMetadata metadata;  // the table's name with its flags, in the pool
  Composition composition;       // its document, ground and spans; no camera path yet
  std::string output;            // the authoring file, relative to levels/
};

class SectionCuts {
 public:
  static constexpr const char* FOLDER = "tiled";

  // The row of the recipe's level in the old levels' table (empty when it has none: bonus and
  // hardcore pieces, sections themselves, levels the table does not name).
  static std::vector<std::string> RowOf(const Recipe& recipe);
  // The row's sections cut from the level's composition; false with `error` set when the level
  // lays fewer pieces than its row has sections or a cut does not read back. Needs an engine
  // that is not running (the level is built once to read where its pieces lie).
  static bool Cut(const Recipe& recipe, const Composition& level, std::vector<Section>& sections,
                  std::string& error);
  // The pool's details: every section of the table in table order, with its type, number and
  // flags (LevelPrefabs/000_Tiled/000_PoolDetails).
  static std::string PoolDetailsText();
};

}  // namespace vantu::compose
