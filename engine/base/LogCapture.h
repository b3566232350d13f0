#pragma once

#include <mutex>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

// Collects every log line written while it lives; tests assert on what the code reported.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  // True when some captured line of that level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;
  bool Contains(std::string_view text) const;
  size_t Count(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex;
  std::vector<LogEntry> entries;
  int sinkId = 0;
};

}  // namespace engine
