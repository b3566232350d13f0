#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/services/upper/backend/BackendProgressQueue.h"

namespace game {

class Backend;
struct BackendProgress;
struct ResponseContentSaveProgressData;

// The offline progress queue: uploads kept in sealed numbered files under the data folder's
// "Progress" and sent to the backend one at a time, in order, until the server confirms each.
//
// The game never works it: Init leaves it inactive, and then every operation that needs it does
// nothing. Only a developer tool or a test turns it on, with ActivateQueue. Once on, the late
// update of every tenth frame (but the frame of an enqueue) sends the next file; an upload in
// flight is sent again after retryInterval of unscaled time; a login conflict holds everything
// until it is solved. A file that is missing or does not read is moved aside (renamed in the
// folder, never deleted) and skipped, so it cannot hold up the files behind it.
class BackendProgressManager : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BackendProgressManager";
  static constexpr const char* TAG = "[BackendProgressManager] ";
  static constexpr const char* FOLDER = "Progress";
  // Frames between attempts.
  static constexpr uint64_t frameRate = 10;
  // Unscaled seconds.
  static constexpr float retryInterval = 30;

  // Does nothing: the queue stays inactive in the game.
  void Init(Backend* backend);
  // Binds the backend, loads the header and turns processing on.
  void ActivateQueue(Backend& backend);
  // Only once active.
  void SetQueueProcessingEnabled(bool enabled);
  bool IsInitialized() const { return initialized; }
  // 0 while inactive.
  int32_t GetProgressQueueLength() const;
  // False while inactive or when the file cannot be written (the header is then unchanged).
  bool AddProgress(const BackendProgress& progress);
  // Sent at once, only while active, nothing waits and no conflict is known.
  void SaveInventory(const std::string& inventoryJson);
  // Forgets the header and empties the folder.
  static void ClearProgressQueue();

  void LateUpdate() override;

  const BackendProgressQueue& DebugGetQueue() const { return queue; }
  bool IsProcessingQueueItem() const { return processingQueueItem; }
  static std::filesystem::path FolderPath();

 private:
  void SendNextFile();
  // Dequeues a file that cannot be sent, keeping what there is of it under another name.
  void SkipFile(int32_t number, std::string_view why);
  enum class Aside { NotThere, Moved, Failed };
  // Renames the file to the first free "<number>.unreadable[-k]" (a failure is logged).
  Aside MoveAside(int32_t number, std::string& newName);
  void OnSaveProgressResponse(const ResponseContentSaveProgressData* answer);

  bool initialized = false;
  bool isQueueProcessingEnabled = false;
  bool processingQueueItem = false;
  float processingStartedAt = 0;
  int32_t processingNumber = -1;
  uint64_t skipFrame = 0;
  engine::Ref<Backend> backend;
  BackendProgressQueue queue;
  std::string folder;
};

}  // namespace game
