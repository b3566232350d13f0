/*
 * Keeps the ad pacing record in the user preferences as one JSON text under a single key. Load
 * fills this object from that text, and Save writes it back only after markForSaving has flagged a
 * change.
 */
#include "src/services/upper/AdStorableData.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/UserPrefs.h"

namespace game {

void AdStorableData::Load() {
  if (UserPrefs::HasKey(STORAGE_KEY)) {
    const std::string text = UserPrefs::GetString(STORAGE_KEY, "");
    nlohmann::ordered_json document;
    engine::JsonResult read = engine::JsonRecord::ParseQuietly(text, document);
    if (read.ok) {
      // A list stored as none reads as an empty one.
      if (document.is_object() && document.contains("LastRewardedVideosTotalPlaytime") &&
          document["LastRewardedVideosTotalPlaytime"].is_null()) {
        // Replaced before the record is read, so that a null does not reach the list field.
        document["LastRewardedVideosTotalPlaytime"] = nlohmann::ordered_json::array();
      }
      read = engine::JsonRecord::FromJsonValueQuietly(document, *this);
    }
    if (!read.ok) {
      engine::Log::Error(std::string("[AdController] the stored ") + STORAGE_KEY +
                         " does not read (" + read.error +
                         "); the pacing clocks start afresh and the next save replaces it");
    }
  }
  // Set after reading, so both intervals start from the default whatever the stored text held.
  InterstitialFinishTimeInterval = DEFAULT_INTERVAL;
  InterstitialDelayForRewarded = DEFAULT_INTERVAL;
  someValueChanged = false;
}

void AdStorableData::Save() {
  if (!someValueChanged) return;
  someValueChanged = false;
  UserPrefs::SetString(STORAGE_KEY, engine::JsonRecord::Write(*this, true));
}

// Without forceSave the change waits in memory for the next Save.
void AdStorableData::markForSaving(bool forceSave) {
  someValueChanged = true;
  if (forceSave) Save();
}

// Appends the current total play time and drops the oldest entries from the front, so the list
// stays in order of arrival and never exceeds KEPT_REWARD_TIMES.
void AdStorableData::AddRewardTime() {
  LastRewardedVideosTotalPlaytime.push_back(TotalPlayTime);
  while (LastRewardedVideosTotalPlaytime.size() > KEPT_REWARD_TIMES) {
    LastRewardedVideosTotalPlaytime.erase(LastRewardedVideosTotalPlaytime.begin());
  }
}

}  // namespace game
