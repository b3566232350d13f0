#include "src/economy/OfflineEarningsData.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/UserPrefs.h"

namespace game {

void OfflineEarningsData::Load() {
  if (!UserPrefs::HasKey(STORAGE_KEY)) return;
  const std::string text = UserPrefs::GetString(STORAGE_KEY, "");
  engine::JsonResult read = engine::JsonRecord::Read(text, *this);
  if (!read.ok) {
    // Two flags the consent window sets again; the next save replaces the unreadable text, so
    // it is only kept in this log line.
    engine::Log::Error(
        std::string("[OfflineEarnings] the stored ") + STORAGE_KEY + " could not be read (" +
        read.error + "); starting without consent, the text is replaced at the next save: " + text);
  }
}

void OfflineEarningsData::Save() const {
  UserPrefs::SetString(STORAGE_KEY, engine::JsonRecord::Write(*this, true));
}

}  // namespace game
