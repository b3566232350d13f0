/*
 * Sends each message to stderr, to an optional file and to registered callbacks, all from one
 * process-wide state behind a single mutex. Write serves stderr and the file under the lock, then
 * calls a copy of the sinks after releasing it. Opening a file first moves an existing one aside.
 * File lines are stamped with the time since static initialisation, while stderr lines carry only
 * the level.
 */
#include "engine/base/Log.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  std::filesystem::path filePath;
  LogLevel stderrLevel = LogLevel::Info;
  bool stderrEnabled = true;
  std::map<int, Log::Sink> sinks;
  // Ids only grow, so the id of a removed sink is not handed out again.
  int nextSinkId = 1;
};

// A function-local static is built on first use, so a static initialiser in another source file
// can already log, and the language makes that first construction thread-safe.
LogState& State() {
  static LogState state;
  return state;
}

std::chrono::steady_clock::time_point ProcessStart() {
  static const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}

// Taken during static initialisation, before main, so that stamps count from the process start
// and not from the first line.
[[maybe_unused]] const std::chrono::steady_clock::time_point processStarted = ProcessStart();

// "[   1234 ms] [info] " before each line of the message, so that a multi-line message keeps
// every line stamped.
void WriteStamped(std::ofstream& file, LogLevel level, std::string_view message) {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - ProcessStart());
  // Holds the widest stamp: 20 characters for a 64-bit count, 7 for "warning", 9 of punctuation
  // and the terminator.
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "[%7" PRId64 " ms] [%s] ",
                static_cast<int64_t>(elapsed.count()), Log::LevelName(level));
  for (;;) {
    // "a\nb\n" gives two stamped lines: the newline that ends the message stops the loop, so no
    // empty line follows. An empty message still gives one line holding just the stamp.
    const size_t end = message.find('\n');
    file << stamp << message.substr(0, end) << '\n';
    if (end == std::string_view::npos || end + 1 == message.size()) break;
    message.remove_prefix(end + 1);
  }
  file.flush();
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(state.mutex);
    if (state.stderrEnabled && level >= state.stderrLevel) {
      // The view need not end in a zero byte, so the length is passed as the precision.
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                   message.data());
    }
    if (state.file.is_open()) WriteStamped(state.file, level, message);
    // Copied under the lock, so a sink that adds or removes sinks changes the shared map and not
    // the one being iterated.
    sinks = state.sinks;
  }
  // Sinks run outside the lock so that one may log or remove itself.
  if (!sinks.empty()) {
    LogEntry entry{level, std::string(message)};
    // The map is sorted by id, so sinks run in the order they were added. Two threads may be in
    // the same sink at once, so a sink must guard its own data.
    for (auto& [id, sink] : sinks) sink(entry);
  }
}

bool Log::OpenFile(const std::filesystem::path& path) {
  // Carried out of the locked block because Warning takes the same non-recursive mutex and would
  // deadlock inside it.
  std::string keptProblem;
  {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Opening a stream that is already open fails, and the open file may be the very one renamed
    // below.
    if (state.file.is_open()) state.file.close();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path previous = path;
    // Appends to the file name itself, so "game.log" becomes "game.log.prev" in the same folder.
    previous += ".prev";
    bool kept = true;
    if (std::filesystem::exists(path, ec)) {
      std::filesystem::rename(path, previous, ec);
      if (ec) {
        kept = false;
        keptProblem = ec.message();
      }
    }
    // When the previous run's lines cannot move aside they stay, and this run's follow them.
    state.file.open(path, std::ios::out | (kept ? std::ios::trunc : std::ios::app));
    state.filePath = state.file.is_open() ? path : std::filesystem::path();
    if (!state.file.is_open()) return false;
  }
  if (!keptProblem.empty()) {
    std::filesystem::path previous = path;
    previous += ".prev";
    Warning("[Log] could not keep the previous log as " + previous.string() + " (" + keptProblem +
            "); this run's lines follow it in " + path.string());
  }
  return true;
}

void Log::CloseFile() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.file.is_open()) state.file.close();
  state.filePath.clear();
}

std::filesystem::path Log::FilePath() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.filePath;
}

void Log::SetStderrLevel(LogLevel level) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.stderrLevel = level;
}

void Log::SetStderrEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.stderrEnabled = enabled;
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  int id = state.nextSinkId++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.erase(id);
}

}  // namespace engine
