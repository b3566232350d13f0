/*
 * Decides which sections make up a level, in playing order from start to end. For current levels
 * GetLevelSections derives a seed from the level id, takes the number of middle sections from
 * GetMidSectionsCount and asks the pool for a pick per slot; for old levels it reads a fixed table
 * of section names and parses them. The seed depends on the level id alone, so a level asks the
 * pool with the same values each time. Sections that cannot be found or parsed are logged and left
 * out, so callers may get a shorter list or an empty one.
 */
#include "src/level/LevelSectionsProgression.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "src/foundation/LevelSectionType.h"
#include "src/foundation/LevelSectionsPoolDetails.h"
#include "src/foundation/ResourceHandler.h"

namespace game {
namespace {

// The older composite levels, section by section: each item follows the row's id in three
// digits and "_v01_". Rows 22 and 25 end without an End section; 22 and 38 use unique ones.
std::map<int, std::vector<std::string>> OldRows() {
  const std::map<int, std::vector<std::string>> items = {
      {21, {"Start_0", "Mid_0", "Mid_1_P", "End_0"}},
      {22, {"Start_0", "Mid_2_U+P"}},
      {23, {"Start_0_P", "Mid_0", "End_0"}},
      {25, {"Start_0", "Mid_0", "Mid_1_P"}},
      {26, {"Start_0", "Mid_0", "Mid_1_P", "End_0"}},
      {27, {"Start_0", "Mid_0_P", "Mid_1", "End_0"}},
      {29, {"Start_0", "Mid_0", "End_0_P"}},
      {30, {"Start_0", "Mid_0_P", "End_0_HD"}},
      {31, {"Start_0_P", "Mid_0", "End_0"}},
      {33, {"Start_0", "Mid_0_HD", "Mid_1", "End_0_P"}},
      {34, {"Start_0", "Mid_0", "Mid_1_P", "End_0"}},
      {35, {"Start_0", "Mid_0_P", "Mid_1", "Mid_2_HD", "End_0"}},
      {37, {"Start_0", "Mid_0", "End_0_P"}},
      {38, {"Start_0_U+HD", "Mid_0_P", "End_0"}},
      {39, {"Start_0_P", "Mid_0", "End_0"}},
      {41, {"Start_0", "Mid_0", "Mid_1_HD", "Mid_2_P", "End_0"}},
      {42, {"Start_0", "Mid_0", "End_0_P"}},
      {43, {"Start_0", "Mid_0_P", "End_0_HD"}},
      {45, {"Start_0", "Mid_0", "Mid_1_HD", "Mid_2_P", "End_0"}},
      {46, {"Start_0", "Mid_0_P", "End_0"}},
      {47, {"Start_0_P", "Mid_0_HD", "End_0"}},
      {49, {"Start_0", "Mid_0", "Mid_1", "Mid_2", "End_0_P"}},
      {50, {"Start_0", "Mid_0", "Mid_1_P", "End_0"}},
      {51, {"Start_0_P", "Mid_0", "End_0"}},
      {53, {"Start_0", "Mid_0", "Mid_1", "Mid_2_P", "End_0_HD"}},
      {54, {"Start_0", "Mid_0", "Mid_1", "End_0_P"}},
      {55, {"Start_0", "Mid_0_P", "Mid_1", "Mid_2_HD", "End_0"}},
      {57, {"Start_0", "Mid_0", "End_0_P"}},
      {58, {"Start_0", "Mid_0", "Mid_1_HD", "Mid_2", "Mid_3_P", "End_0"}},
      {59, {"Start_0", "Mid_0_P", "Mid_1", "End_0"}},
      {61, {"Start_0", "Mid_0_P+HD", "Mid_1", "End_0"}},
      {62, {"Start_0", "Mid_0", "Mid_1", "Mid_2", "Mid_3", "Mid_4_P", "End_0"}},
      {63, {"Start_0", "Mid_0_P", "Mid_1_HD", "Mid_2", "Mid_3", "Mid_4", "End_0"}},
      {65, {"Start_0", "Mid_0", "Mid_1_P", "End_0"}},
      {66, {"Start_0", "Mid_0_HD", "Mid_1", "Mid_2", "Mid_3_P", "End_0"}},
      {67, {"Start_0", "Mid_0_P", "Mid_1", "Mid_2", "End_0"}},
      {69, {"Start_0", "Mid_0", "Mid_1_HD", "End_0_P"}},
      {70, {"Start_0", "Mid_0", "Mid_1", "Mid_2", "Mid_3_P", "End_0"}},
      {71, {"Start_0_P", "Mid_0", "Mid_1", "End_0"}},
      {73, {"Start_0", "Mid_0_P+HD", "Mid_1", "End_0"}},
      {74, {"Start_0", "Mid_0", "Mid_1", "Mid_2_HD", "End_0_P"}},
      {75, {"Start_0", "Mid_0", "Mid_1_P", "Mid_2", "Mid_3", "End_0"}},
      {77, {"Start_0", "Mid_0", "Mid_1_P", "End_0_HD"}},
      {78, {"Start_0", "Mid_0", "End_0_P"}},
      {79, {"Start_0", "Mid_0_P", "Mid_1_HD", "End_0"}},
      {81, {"Start_0", "Mid_0", "End_0_P"}},
      {82, {"Start_0", "Mid_0_HD", "Mid_1", "End_0_P"}},
      {83, {"Start_0", "Mid_0_P", "Mid_1", "Mid_2", "End_0"}},
  };
  std::map<int, std::vector<std::string>> rows;
  for (const auto& [levelID, sections] : items) {
    char prefix[16];
    // Pads the id to three digits: row 21 gets "021_v01_", and its first section becomes
    // "021_v01_Start_0". The names must keep this form because they are parsed again in
    // GetLevelSectionsOldLevels.
    std::snprintf(prefix, sizeof prefix, "%03d_v01_", levelID);
    // Indexing creates the row on its first section, and appending keeps the order of the table,
    // which is the order of play.
    for (const std::string& section : sections) rows[levelID].push_back(prefix + section);
  }
  return rows;
}

// The generator's pick, or nothing with the error line naming the type and the seed.
void AddPick(const LevelSectionsPoolDetails& pool, LevelSectionType type, int levelID, int seed,
             int index, std::vector<LevelMetadata>& sections) {
  LevelMetadata picked;
  // A failed pick adds nothing, so the sections after it move up one place. Callers cannot rely on
  // a fixed position for a given type.
  if (pool.GetSectionByType(type, levelID, seed, index, picked)) {
    sections.push_back(picked);
    return;
  }
  engine::Log::Error("Cannot find section of type " + LevelSectionTypeName(type) + " for seed " +
                     std::to_string(seed));
}

}  // namespace

const std::map<int, std::vector<std::string>>& LevelSectionsProgression::oldProgression() {
  // Built on the first call and kept for the life of the program, so the returned reference and
  // iterators into it stay valid.
  static const std::map<int, std::vector<std::string>> rows = OldRows();
  return rows;
}

int LevelSectionsProgression::GetLevelSeed(int levelID) {
  // The generator is shared, so its state is saved and put back around the draw. Without that,
  // asking for a level's seed would restart the random sequence for all other users of it.
  const engine::RandomState saved = engine::Random::GetState();
  engine::Random::InitState(levelID);
  const int seed = engine::Random::Range(0, SEED_RANGE);
  engine::Random::SetState(saved);
  return seed;
}

int LevelSectionsProgression::GetMidSectionsCount(int levelID, int seed) {
  // The base is one middle section per ten levels, held between 2 and 5: level 9 and level 29 give
  // 2, level 30 gives 3, level 47 gives 4, and level 50 and above give 5.
  int count = std::min(levelID / 10, 5);
  if (count < 3) count = 2;
  // Each later spread only once the level is past every earlier threshold.
  std::vector<int> offsets = {0};
  const std::pair<int, int> spreads[] = {{30, -1}, {40, -2}, {50, -3}, {70, 1}, {100, 2}, {130, 3}};
  // The thresholds must stay in ascending order because the loop stops at the first one not
  // passed. Level 45 passes 30 and 40, so its offsets are 0, -1, -2; level 30 itself passes none.
  for (const auto& [above, offset] : spreads) {
    if (levelID <= above) break;
    offsets.push_back(offset);
  }
  // The seed picks one offset. For level 45 the base is 4, and seed 100 gives 100 % 3 = 1, so -1
  // and 3 sections. Above level 130 all seven offsets are open, and 5 becomes anything from 2 to
  // 8. The result never drops below 2, because each negative offset opens only once the base is
  // large enough; a change to either table has to keep that balance.
  if (offsets.size() > 1) {
    count += offsets[static_cast<size_t>(seed) % offsets.size()];
  }
  return count;
}

std::vector<LevelMetadata> LevelSectionsProgression::GetLevelSections(int levelID, bool oldLevels) {
  if (oldLevels) return GetLevelSectionsOldLevels(levelID);
  std::vector<LevelMetadata> sections;
  const std::shared_ptr<LevelSectionsPoolDetails> pool =
      ResourceHandler::GetLevelSectionsPoolDetails(poolName);
  // Without the pool's details the result is empty, and no seed is drawn.
  if (!pool) return sections;
  const int seed = GetLevelSeed(levelID);
  engine::Log::Info("levelID = " + std::to_string(levelID) + " seed = " + std::to_string(seed));
  AddPick(*pool, LevelSectionType::Start, levelID, seed, 0, sections);
  const int mids = GetMidSectionsCount(levelID, seed);
  // Every pick of a level shares one seed, so the index k is what tells one middle section from
  // the next.
  for (int k = 0; k < mids; ++k) AddPick(*pool, LevelSectionType::Mid, levelID, seed, k, sections);
  AddPick(*pool, LevelSectionType::End, levelID, seed, 0, sections);
  return sections;
}

std::vector<LevelMetadata> LevelSectionsProgression::GetLevelSectionsOldLevels(int levelID) {
  std::vector<LevelMetadata> sections;
  const auto row = oldProgression().find(levelID);
  // An id without a row, such as 24, gives an empty list and no error line.
  if (row == oldProgression().end()) return sections;
  bool failed = false;
  for (const std::string& name : row->second) {
    LevelMetadata parsed;
    // A name that fails to parse is skipped while the rest of the row is kept. The flag gathers
    // such failures into a single error line after the loop, however many names were bad.
    if (ResourceHandler::TryParseLevelSectionSceneName(name, "", poolName, parsed)) {
      sections.push_back(parsed);
    } else {
      failed = true;
    }
  }
  if (failed) {
    engine::Log::Error(
        "OldNewLevelsMatching: Errors found in level sections metadata for levelID: " +
        std::to_string(levelID));
  }
  return sections;
}

}  // namespace game
