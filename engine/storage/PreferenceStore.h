#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Typed key-value store for the player's settings and progress, kept in one SQLite file.
//
// - Reads and writes work on an in-memory copy loaded at Open(). Writes reach the file only through
//   Flush(), which commits every change since the last successful flush in one transaction; on
//   failure it logs, returns false and keeps the changes for the next try.
// - Close() and the destructor do NOT flush: unflushed changes are dropped. The game flushes on
//   pause and on quit.
// - Changes made while no file is open stay in memory; Open() applies them over the loaded values
//   and they are pending for the first Flush().
// - A kill at any moment leaves the file at the last completed flush or the one in progress.
// - A file that is not a valid store is renamed aside to "<name>.corrupt-<unix seconds>" (never
//   deleted), an error is logged and the store opens empty. The file's write-ahead log and index
//   ("-wal", "-shm") go with it byte for byte: a log left by a killed run is checked on a private
//   copy first, since a connection to the file itself would merge the log in and delete it. A
//   file that cannot be opened for other reasons (missing folder, locked, I/O error, no room for
//   that copy) is left alone and Open() returns false.
// - Values are strings (any bytes; meant for UTF-8), 32-bit ints and floats. A key holding another
//   type reads as the default but still counts for HasKey(). Float NaN reads back as a quiet NaN.
// Not thread-safe: use it from one thread.
class PreferenceStore {
 public:
  PreferenceStore();
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Creates the file when missing (its folder must exist). Fails when a file is already open.
  bool Open(const std::filesystem::path& path);
  // For tools that only look: reads a private copy of the file and its log taken now, so nothing
  // on disk changes whatever its state (a damaged file stays where it is); Flush() is refused.
  // False, with the reason in problem, when the file is missing, unreadable or not a valid store.
  bool OpenReadOnly(const std::filesystem::path& path, std::string& problem);
  // Drops unflushed changes (logged as a warning) and every value held in memory.
  void Close();
  bool IsOpen() const { return db != nullptr; }

  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every key in byte order (for developer tools).
  std::vector<std::string> Keys() const;
  // The value as text whatever its type (numbers in their shortest form), so that a row of an
  // unexpected type can still be shown or kept; none for a missing key.
  std::optional<std::string> ValueText(std::string_view key) const;

  bool Flush();

 private:
  using Value = std::variant<std::string, int32_t, float>;
  using Values = std::map<std::string, Value, std::less<>>;
  enum class LoadResult { Loaded, Invalid, Failed };
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  class PrivateCopy;

  LoadResult CheckLogOnCopy(const std::filesystem::path& file, std::string& problem);
  void Adopt(Values loaded);
  LoadResult Connect(const std::filesystem::path& file, Values& loaded, std::string& problem);
  LoadResult Validate(Values& loaded, bool& fresh, std::string& problem);
  LoadResult LoadRows(Values& loaded, std::string& problem);
  LoadResult Failure(std::string& problem) const;
  void Disconnect();
  Statement Prepare(const char* sql) const;
  bool Run(const char* sql) const;
  bool Run(sqlite3_stmt* statement) const;
  bool WritePending();
  bool WriteValue(std::string_view key, const Value& value);
  void Put(std::string_view key, const Value& value);
  void Record(std::string_view key, const std::optional<Value>& change);

  sqlite3* db = nullptr;
  std::filesystem::path filePath;
  Statement beginStatement;
  Statement commitStatement;
  Statement rollbackStatement;
  Statement clearStatement;
  Statement upsertStatement;
  Statement deleteStatement;
  // While open read-only: the copy the connection reads, removed on disconnecting.
  std::unique_ptr<PrivateCopy> readOnlyCopy;
  Values values;
  // Changes since the last flush, applied after clearing when clearPending is set; nullopt deletes.
  std::map<std::string, std::optional<Value>, std::less<>> pending;
  bool clearPending = false;
};

}  // namespace engine
