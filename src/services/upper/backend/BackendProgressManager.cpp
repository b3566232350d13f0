/*
 * Stores each upload as a sealed file named by its number and feeds the files to the backend from
 * the late update. AddProgress writes the file and then advances the queue header; LateUpdate
 * decides when a send is due, and SendNextFile reads, unseals and parses the oldest file and hands
 * it over. A file leaves the queue in OnSaveProgressResponse once confirmed, or in SkipFile when
 * it cannot be sent. The header counters and the folder's contents must agree, so the order of
 * file and header writes matters throughout. ActivateQueue has to run before the rest takes
 * effect.
 */
#include "src/services/upper/backend/BackendProgressManager.h"

#include <optional>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/DataFolder.h"
#include "src/economy/Crypto.h"
#include "src/economy/FileHandler.h"
#include "src/economy/UserPrefs.h"
#include "src/services/backend/Backend.h"
#include "src/services/backend/BackendProgress.h"
#include "src/services/backend/ResponseContentSaveProgressData.h"

namespace game {
namespace {

std::string FileName(int32_t number) { return std::to_string(number); }

}  // namespace

std::filesystem::path BackendProgressManager::FolderPath() {
  return engine::DataFolder::Path() / FOLDER;
}

void BackendProgressManager::Init(Backend*) {}

void BackendProgressManager::ActivateQueue(Backend& bound) {
  backend = &bound;
  folder = FolderPath().string();
  queue.Load();
  initialized = true;
  isQueueProcessingEnabled = true;
}

void BackendProgressManager::SetQueueProcessingEnabled(bool enabled) {
  if (initialized) isQueueProcessingEnabled = enabled;
}

int32_t BackendProgressManager::GetProgressQueueLength() const {
  return initialized ? queue.GetLength() : 0;
}

bool BackendProgressManager::AddProgress(const BackendProgress& progress) {
  if (!initialized) return false;
  const int32_t number = queue.NextToEnqueue();
  // A header that lost its seal counts from 1 again: what is stored under a number is kept.
  std::string aside;
  switch (MoveAside(number, aside)) {
    case Aside::NotThere:
      break;
    case Aside::Moved:
      engine::Log::Warning(std::string(TAG) + "queue file " + FileName(number) +
                           " was already there; kept as " + aside);
      break;
    // Writing now would replace the stored file that could not be moved, so the add is refused
    // with the header unchanged.
    case Aside::Failed:
      return false;
  }
  const std::string text = Crypto::ConvertToSecuredText(engine::JsonRecord::Write(progress));
  if (!FileHandler::SaveFile(folder, FileName(number), text)) {
    engine::Log::Error(std::string(TAG) + "could not write queue file " + FileName(number) +
                       " in " + folder);
    return false;
  }
  // The header counts the file only once it is written. If the program stops in between, the file
  // stays uncounted, and the next add finds it under the same number and moves it aside; the
  // reverse order would count a file that does not exist.
  queue.EnqueueOne();
  queue.Save();
  skipFrame = engine::Time::FrameCount();
  return true;
}

void BackendProgressManager::SaveInventory(const std::string& inventoryJson) {
  Backend* bound = backend.Get();
  // Queued uploads carry an inventory of their own. One sent ahead of them would be followed by
  // older ones, so this waits for an empty queue.
  if (!initialized || !bound || !queue.IsEmpty() || bound->HaveUserConflict()) return;
  bound->SaveInventory(inventoryJson);
}

void BackendProgressManager::ClearProgressQueue() {
  UserPrefs::DeleteKey(BackendProgressQueue::ppKey);
  FileHandler::ClearFolder(FolderPath().string());
}

void BackendProgressManager::LateUpdate() {
  if (!initialized || !isQueueProcessingEnabled || queue.IsEmpty()) return;
  const uint64_t frame = engine::Time::FrameCount();
  // With a rate of 10, frames 10, 20 and 30 qualify; an upload queued in frame 20 is first tried
  // in frame 30.
  if (frame % frameRate != 0 || frame == skipFrame) return;
  // An upload sent at 100 s is repeated on the first qualifying frame after 130 s; at exactly 130
  // s it still waits.
  if (processingQueueItem && engine::Time::UnscaledTime() - processingStartedAt <= retryInterval) {
    return;
  }
  SendNextFile();
}

// Nothing is dequeued here: the file keeps its place until an answer confirms it, so calling this
// again sends the same file again.
void BackendProgressManager::SendNextFile() {
  Backend* bound = backend.Get();
  if (!bound || bound->HaveUserConflict() || queue.IsEmpty()) return;
  const int32_t number = queue.NextToDequeue();
  const std::optional<std::string> text = FileHandler::LoadFile(folder, FileName(number));
  if (!text) {
    SkipFile(number, "is missing");
    return;
  }
  std::string json;
  if (!Crypto::ConvertFromSecuredText(*text, json)) {
    SkipFile(number, "does not pass its seal");
    return;
  }
  BackendProgress progress;
  nlohmann::ordered_json document;
  if (!engine::JsonRecord::ParseQuietly(json, document).ok ||
      !engine::JsonRecord::FromJsonValueQuietly(document, progress).ok) {
    SkipFile(number, "does not read");
    return;
  }
  // Marked as in flight before the call, because the response handler ignores an answer when the
  // flag and number do not match the queue's head.
  processingQueueItem = true;
  processingStartedAt = engine::Time::UnscaledTime();
  processingNumber = number;
  bound->SaveProgress(progress, {this, &BackendProgressManager::OnSaveProgressResponse});
}

// The number is passed over whether or not the move worked; the result only changes the log text.
// Clearing the in-flight flag lets the next file go without waiting for the retry interval.
void BackendProgressManager::SkipFile(int32_t number, std::string_view why) {
  std::string aside;
  const bool moved = MoveAside(number, aside) == Aside::Moved;
  queue.DequeueOne();
  queue.Save();
  processingQueueItem = false;
  engine::Log::Warning(std::string(TAG) + "queue file " + FileName(number) + " " +
                       std::string(why) + (moved ? "; kept as " + aside : "") + "; skipped");
}

BackendProgressManager::Aside BackendProgressManager::MoveAside(int32_t number,
                                                                std::string& newName) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(folder) / FileName(number);
  // With an error code these calls report failure instead of throwing; a file whose status cannot
  // be read counts as not there.
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return Aside::NotThere;
  // For number 7 the names tried are "7.unreadable", "7.unreadable-2", "7.unreadable-3" and so on,
  // so an earlier file set aside is not replaced.
  for (int attempt = 1;; ++attempt) {
    newName = FileName(number) + ".unreadable" +
              (attempt > 1 ? "-" + std::to_string(attempt) : std::string());
    if (!fs::exists(fs::path(folder) / newName, error)) break;
  }
  fs::rename(file, fs::path(folder) / newName, error);
  if (error) {
    engine::Log::Error(std::string(TAG) + "could not move queue file " + FileName(number) +
                       " aside: " + error.message());
    return Aside::Failed;
  }
  return Aside::Moved;
}

// A missing or unsuccessful answer leaves the in-flight state alone, so LateUpdate sends the file
// again after the retry interval.
void BackendProgressManager::OnSaveProgressResponse(const ResponseContentSaveProgressData* answer) {
  const Backend* bound = backend.Get();
  if (!answer || !answer->Success || (bound && bound->HaveUserConflict())) return;
  // An answer for a file that was skipped meanwhile changes nothing.
  if (!processingQueueItem || processingNumber != queue.NextToDequeue()) return;
  // Deleted before the header moves on: a stop in between leaves the header at a missing file,
  // which the next send skips.
  FileHandler::DeleteFile(folder, FileName(processingNumber));
  queue.DequeueOne();
  queue.Save();
  processingQueueItem = false;
  processingNumber = -1;
}

}  // namespace game
