#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/economy/IStorable.h"

namespace game {

// The offline queue's header: the files waiting are numbered lastProcessedFile + 1 to
// lastProcessedFile + filesCount. Stored sealed under "ProgressQueue"; a stored header whose seal
// fails is not taken (isValid false) and the counters stay as they were.
class BackendProgressQueue : public IStorable {
 public:
  static constexpr const char* ppKey = "ProgressQueue";

  int32_t lastProcessedFile = 0;
  int32_t filesCount = 0;
  bool isValid = true;

  static constexpr auto Fields() {
    using D = BackendProgressQueue;
    return std::make_tuple(engine::Field("lastProcessedFile", &D::lastProcessedFile),
                           engine::Field("filesCount", &D::filesCount));
  }

  int32_t NextToEnqueue() const { return lastProcessedFile + filesCount + 1; }
  void EnqueueOne() { ++filesCount; }
  // -1 when nothing waits.
  int32_t NextToDequeue() const { return IsEmpty() ? -1 : lastProcessedFile + 1; }
  void DequeueOne();
  bool IsEmpty() const { return filesCount <= 0; }
  int32_t GetLength() const { return filesCount; }
  std::vector<int32_t> ToArray() const;
  void Clear();

  // Also flushes the store: the files it counts are on disk already.
  void Save() override;
  void Load() override;
};

}  // namespace game
