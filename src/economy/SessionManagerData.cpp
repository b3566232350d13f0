#include "src/economy/SessionManagerData.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/UserPrefs.h"

namespace game {

void SessionManagerData::Load() {
  if (UserPrefs::HasKey(STORAGE_KEY)) {
    const std::string text = UserPrefs::GetString(STORAGE_KEY, "");
    engine::JsonResult read = engine::JsonRecord::Read(text, *this);
    if (!read.ok) {
      // Only play-time statistics and the last pause are lost: the next background move
      // overwrites the unreadable text, which is cheaper than keeping a second copy around.
      engine::Log::Error(
          std::string("[Session] the stored ") + STORAGE_KEY + " could not be read (" + read.error +
          "); starting from defaults, the text is replaced at the next save: " + text);
    }
  }
  someValueChanged = false;
}

void SessionManagerData::Save() {
  if (!someValueChanged) return;
  someValueChanged = false;
  UserPrefs::SetString(STORAGE_KEY, engine::JsonRecord::Write(*this, true));
}

}  // namespace game
