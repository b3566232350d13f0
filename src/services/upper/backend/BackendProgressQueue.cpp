/*
 * Keeps the waiting files as a range of two counters, so adding and removing only shifts its ends
 * and no list is stored. Save and Load carry the counters through a sealed JSON record in the user
 * preferences.
 */
#include "src/services/upper/backend/BackendProgressQueue.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/Crypto.h"
#include "src/economy/UserPrefs.h"

namespace game {
namespace {

constexpr const char* TAG = "[BackendProgressQueue] ";

}  // namespace

void BackendProgressQueue::DequeueOne() {
  if (IsEmpty()) return;
  // With last 4 and count 3, files 5 to 7 wait; afterwards 6 and 7 do, and the next number to
  // enqueue is still 8.
  ++lastProcessedFile;
  --filesCount;
}

std::vector<int32_t> BackendProgressQueue::ToArray() const {
  std::vector<int32_t> numbers;
  for (int32_t i = 1; i <= filesCount; ++i) numbers.push_back(lastProcessedFile + i);
  return numbers;
}

void BackendProgressQueue::Clear() {
  lastProcessedFile = 0;
  filesCount = 0;
}

void BackendProgressQueue::Save() {
  UserPrefs::SetString(ppKey, Crypto::ConvertToSecuredText(engine::JsonRecord::Write(*this)));
  UserPrefs::Save();
}

void BackendProgressQueue::Load() {
  if (!UserPrefs::HasKey(ppKey)) return;
  std::string json;
  isValid = Crypto::ConvertFromSecuredText(UserPrefs::GetString(ppKey, ""), json);
  if (!isValid) {
    engine::Log::Warning(std::string(TAG) + "the stored header's seal does not hold; ignored");
    return;
  }
  // Read into a separate record, so one that fails halfway cannot leave the live counters partly
  // changed.
  BackendProgressQueue stored;
  nlohmann::ordered_json document;
  isValid = engine::JsonRecord::ParseQuietly(json, document).ok &&
            engine::JsonRecord::FromJsonValueQuietly(document, stored).ok;
  if (!isValid) {
    engine::Log::Warning(std::string(TAG) + "the stored header does not read; ignored");
    return;
  }
  lastProcessedFile = stored.lastProcessedFile;
  filesCount = stored.filesCount;
}

}  // namespace game
