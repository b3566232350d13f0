/*
 * Stores the match-three record as JSON in the user preferences and repairs what it reads back.
 * Load parses the text, fills the fields, then checks the opened lockers; a text that does not
 * read is logged rather than passed on to the caller. A list that had to be corrected also clears
 * the prizes drawn with it.
 */
#include "src/rewards/MatchThreeUserData.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/UserPrefs.h"

namespace game {
namespace {

constexpr std::string_view TAG = "[MatchThreeUserData] ";

// Keeps the first twelve distinct entries inside 0..11, in order; true when something was dropped.
bool DropBadEntries(std::vector<int>& items) {
  // {3, 3, 12, 5} becomes {3, 5} and counts as changed.
  std::vector<int> kept;
  for (const int item : items) {
    if (static_cast<int>(kept.size()) == MatchThreeUserData::LOCKERS) break;
    if (item < 0 || item >= MatchThreeUserData::LOCKERS) continue;
    if (std::find(kept.begin(), kept.end(), item) != kept.end()) continue;
    kept.push_back(item);
  }
  // Compared before the move, which empties kept.
  const bool changed = kept != items;
  items = std::move(kept);
  return changed;
}

}  // namespace

MatchThreeUserData MatchThreeUserData::GetInstance() {
  // Each call builds a separate record, so changes made in one reach the next only through Save.
  MatchThreeUserData data;
  data.Load();
  return data;
}

void MatchThreeUserData::Save() {
  UserPrefs::SetString(STORAGE_KEY, engine::JsonRecord::Write(*this));
}

void MatchThreeUserData::Load() {
  if (UserPrefs::HasKey(STORAGE_KEY)) {
    const std::string text = UserPrefs::GetString(STORAGE_KEY, "");
    nlohmann::ordered_json tree;
    engine::JsonResult read = engine::JsonRecord::ParseQuietly(text, tree);
    if (read.ok && tree.is_object()) {
      // A list written as null reads as a missing one.
      const auto items = tree.find("currentUnlockedItems");
      const bool listed = items != tree.end() && !items->is_null();
      if (items != tree.end() && !listed) tree.erase(items);
      read = engine::JsonRecord::FromJsonValueQuietly(tree, *this);
      // Without a list in the text, entries already in this object would survive the load and mix
      // with the stored prizes.
      if (read.ok && !listed) currentUnlockedItems.clear();
    } else if (read.ok) {
      read = engine::JsonResult{false, "not an object"};
    }
    if (!read.ok) {
      engine::Log::Error(std::string(TAG) + "the stored " + std::string(STORAGE_KEY) +
                         " does not read (" + read.error + "); the defaults stand: " + text);
    }
  }
  // Runs after a failed read or with no stored key too, so the list is within bounds whenever Load
  // returns.
  if (DropBadEntries(currentUnlockedItems)) {
    engine::Log::Warning(std::string(TAG) +
                         "the stored opened lockers were out of range, "
                         "repeated or too many: the current game starts over (games played " +
                         std::to_string(gamesPlayed) + " kept)");
    ResetCurrentGame();
  }
}

void MatchThreeUserData::ResetCurrentGame() {
  amountCoins = 0;
  amountCoinsBig = 0;
  amountTickets = 0;
  amountRVTickets = 0;
  prizeSphere = VantuSphereModels::none;
  currentUnlockedItems.clear();
}

}  // namespace game
