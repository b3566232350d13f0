/*
 * Registers a log sink that stores a copy of each entry and answers queries over the stored list.
 * Entries can arrive from other threads during a query, so one mutex guards the list in the sink
 * and in the queries.
 */
#include "engine/base/LogCapture.h"

namespace engine {

LogCapture::LogCapture() {
  sinkId = Log::AddSink([this](const LogEntry& entry) {
    std::lock_guard lock(mutex);
    entries.push_back(entry);
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

// Returns a copy, because a reference would be read after the lock is released.
std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mutex);
  return entries;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex);
  for (const LogEntry& entry : entries) {
    if (entry.level == level && entry.message.find(text) != std::string::npos) return true;
  }
  return false;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(mutex);
  for (const LogEntry& entry : entries) {
    if (entry.message.find(text) != std::string::npos) return true;
  }
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex);
  size_t count = 0;
  for (const LogEntry& entry : entries) count += entry.level == level ? 1 : 0;
  return count;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex);
  entries.clear();
}

}  // namespace engine
