/*
 * Keeps the state of a pachinko game as JSON in UserPrefs and repairs it on the way back in. Load
 * parses the text, drops nulls, reads the rest into a copy and commits that only on success;
 * Refill then gives the fixed-length lists their proper size, whatever happened before.
 * GetInstance returns a fresh copy by value, so a change is seen by later callers only after Save.
 */
#include "src/rewards/PachinkoUserData.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/base/Log.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/UserPrefs.h"

namespace game {
namespace {

constexpr std::string_view TAG = "[PachinkoUserData] ";

// Refills a list that is empty (quietly: the default record has none) or of the wrong length
// (logged).
template <class T>
void Refill(std::vector<T>& list, const std::vector<T>& fallback, std::string_view name) {
  // A list of the wrong length is replaced whole, not padded: three stored target hits become five
  // zeros.
  if (list.size() == fallback.size()) return;
  if (!list.empty()) {
    engine::Log::Warning(std::string(TAG) + "the stored " + std::string(name) + " has " +
                         std::to_string(list.size()) + " entries, not " +
                         std::to_string(fallback.size()) + ": its defaults stand");
  }
  list = fallback;
}

}  // namespace

PachinkoUserData PachinkoUserData::GetInstance() {
  PachinkoUserData data;
  data.Load();
  return data;
}

void PachinkoUserData::Save() {
  UserPrefs::SetString(STORAGE_KEY, engine::JsonRecord::Write(*this));
}

void PachinkoUserData::Load() {
  if (UserPrefs::HasKey(STORAGE_KEY)) {
    const std::string text = UserPrefs::GetString(STORAGE_KEY, "");
    nlohmann::ordered_json tree;
    engine::JsonResult read = engine::JsonRecord::ParseQuietly(text, tree);
    if (read.ok && tree.is_object()) {
      // A list written as null reads as a missing one.
      for (auto it = tree.begin(); it != tree.end();) {
        // erase returns the following element, so each pass advances exactly once.
        it = it->is_null() ? tree.erase(it) : std::next(it);
      }
      // Reading into a copy keeps a failure halfway from leaving some fields new and others old.
      PachinkoUserData read_into = *this;
      read = engine::JsonRecord::FromJsonValueQuietly(tree, read_into);
      if (read.ok) *this = std::move(read_into);
    } else if (read.ok) {
      // Valid JSON such as an array gets a reason here and is logged like a parse error.
      read = engine::JsonResult{false, "not an object"};
    }
    if (!read.ok) {
      engine::Log::Error(std::string(TAG) + "the stored " + std::string(STORAGE_KEY) +
                         " does not read (" + read.error + "); the defaults stand: " + text);
    }
  }
  Refill(prizesHits, {0, 0}, "prizesHits");
  Refill(prizesTypes, {PrizeType::Coins, PrizeType::Coins}, "prizesTypes");
  // True means no pair is being played for, so a fresh record counts as all collected.
  Refill(prizesCollected, {true, true}, "prizesCollected");
  Refill(targetsHits, {0, 0, 0, 0, 0}, "targetsHits");
  Refill(targetsCoins, {0, 0, 0, 0, 0}, "targetsCoins");
}

bool PachinkoUserData::AllPrizesCollected() const {
  return std::all_of(prizesCollected.begin(), prizesCollected.end(), [](bool won) { return won; });
}

int PachinkoUserData::GetTargetsHitsSum() const {
  return std::accumulate(targetsHits.begin(), targetsHits.end(), 0);
}

}  // namespace game
