#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
};

// Process-wide log. Lines go to stderr, to the log file once one is opened, and to any sinks
// (tests capture through LogCapture). Callers add their own diagnostic prefixes. Each line of the
// file starts with the milliseconds since the process started and the level:
// "[    412 ms] [info] [Prefs] ...". Safe to call from any thread: the audio thread logs too.
class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Opens (truncating) the log file; the previous run's file is kept beside it with ".prev". When
  // it cannot be moved there, it stays and this run's lines follow it, after a warning. Returns
  // false when the file cannot be opened; logging then goes on without it.
  static bool OpenFile(const std::filesystem::path& path);
  static void CloseFile();
  static std::filesystem::path FilePath();

  // Lines below this level are not written to stderr (the file and sinks get every line).
  static void SetStderrLevel(LogLevel level);
  static void SetStderrEnabled(bool enabled);

  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  static const char* LevelName(LogLevel level);
};

}  // namespace engine
