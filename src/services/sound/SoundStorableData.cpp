/*
 * Reads the two stored volumes from the preferences and writes them back as JSON, with a change
 * mark that spares needless writes.
 */
#include "src/services/sound/SoundStorableData.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/UserPrefs.h"

namespace game {

void SoundStorableData::Load() {
  if (!UserPrefs::HasKey(STORAGE_KEY)) return;
  const std::string text = UserPrefs::GetString(STORAGE_KEY, "");
  // Parsing fills a separate record, so a text that fails halfway cannot leave one volume new and
  // the other old.
  SoundStorableData read;
  nlohmann::ordered_json document;
  engine::JsonResult result = engine::JsonRecord::ParseQuietly(text, document);
  if (result.ok) result = engine::JsonRecord::FromJsonValueQuietly(document, read);
  if (!result.ok) {
    engine::Log::Error(std::string("[SoundController] the stored ") + STORAGE_KEY +
                       " does not read (" + result.error +
                       "); both volumes stay at their defaults");
    return;
  }
  musicVolume = read.musicVolume;
  soundVolume = read.soundVolume;
  // The volumes now equal the stored ones, so there is nothing to write.
  changed = false;
}

void SoundStorableData::Save() {
  if (!changed) return;
  changed = false;
  UserPrefs::SetString(STORAGE_KEY, engine::JsonRecord::Write(*this, true));
}

}  // namespace game
