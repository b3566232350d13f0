#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's process-wide preference store: Prefs::SetInt("coins", 3); ... Prefs::Flush();
// It follows PreferenceStore's rules: nothing reaches the file before Flush(), and Close() (or the
// end of the process) drops unflushed changes. Until Open() the calls work on memory only and the
// first one logs an error; Open() then applies the writes made so far over the loaded values, and
// they are written by the next Flush(). Flush() before Open() returns false.
// Not thread-safe: call it from the main thread.
class Prefs {
 public:
  static bool Open(const std::filesystem::path& path);
  static void Close();
  static bool IsOpen();

  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static std::vector<std::string> Keys();
  // The stored value as text whatever its type; none for a missing key.
  static std::optional<std::string> ValueText(std::string_view key);
  static bool Flush();
};

}  // namespace engine
