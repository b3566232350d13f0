/*
 * Keeps two maps in step with one SQLite connection: one holds every current value, the other the
 * changes the file has not seen yet. Opening runs a chain that validates the file, loads its rows,
 * sets the journal up and prepares the statements, and only then merges earlier in-memory changes
 * over what was loaded. Setters and deletes touch just the two maps, and a flush replays the
 * second one inside a single transaction. Each load step reports loaded, invalid or failed, and
 * only invalid lets a file be renamed aside. A failed connection attempt closes itself, so the
 * handle is non-null only while a store is usable.
 */
#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int SCHEMA_VERSION = 1;
// Repeats SCHEMA_VERSION as a literal, so the two must change together. If they differed, a new
// file would carry a version that Validate rejects, and the next Open would move it aside.
constexpr const char* SET_SCHEMA_VERSION = "PRAGMA user_version = 1";
// The kind numbers are stored in every row and written out again in the table's CHECK, so
// renumbering them would misread existing files.
constexpr int KIND_STRING = 0;
constexpr int KIND_INT = 1;
constexpr int KIND_FLOAT = 2;
// Only another program holding the file (a developer tool) makes us wait; never for long.
constexpr int BUSY_TIMEOUT_MS = 500;

// The CHECK keeps every row readable as the type it claims, so a row that breaks it means damage.
// Float NaN is stored as NULL (SQLite has no NaN). Open compares this text with the file's schema,
// so any change here needs a new SCHEMA_VERSION and a migration.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY, "
    "CHECK ((kind = 0 AND typeof(value) = 'text') OR "
    "(kind = 1 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) OR "
    "(kind = 2 AND typeof(value) IN ('real', 'null')))) STRICT, WITHOUT ROWID";

// Takes the length from sqlite3_column_bytes, so text with embedded zero bytes survives. The text
// call comes first because it may convert the value, and the byte count must describe the
// converted form. NULL becomes an empty string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Tests the companion names too, because a rename would replace a leftover log of the same name.
// symlink_status does not follow links, so a dangling link also counts as taken.
bool IsTaken(const std::string& name) {
  std::error_code error;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(fs::symlink_status(name + suffix, error))) return true;
  }
  return false;
}

// Renames the file and its WAL companions together, so the aside copy still opens as it was.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& problem) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::string base =
      file.string() + ".corrupt-" +
      Text::ToString(std::chrono::duration_cast<std::chrono::seconds>(now).count());
  std::string aside = base;
  // A second file set aside within the same second gets the suffix ".2", the next one ".3".
  for (int n = 2; IsTaken(aside); ++n) aside = Text::Format("{0}.{1}", base, n);
  std::error_code error;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path from = file.string() + suffix;
    // Only the companions may be absent. The main file has the empty suffix and skips this test,
    // so its absence surfaces as a rename error.
    if (*suffix != '\0' && !fs::exists(fs::symlink_status(from, error))) continue;
    fs::rename(from, aside + suffix, error);
    if (error) {
      problem = Text::Format("cannot rename '{0}': {1}", from.string(), error.message());
      return std::nullopt;
    }
  }
  return fs::path(aside);
}

bool HasLog(const fs::path& file) {
  std::error_code error;
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(fs::symlink_status(file.string() + suffix, error))) return true;
  }
  return false;
}

}  // namespace

// The file and its write-ahead log copied into a fresh folder under the system's temporary
// folder, removed with everything in it when the copy goes. The index ("-shm") is not copied:
// the first connection rebuilds it from the log, as it does for the file itself after a kill.
class PreferenceStore::PrivateCopy {
 public:
  // Returns null with the reason in problem on failure.
  static std::unique_ptr<PrivateCopy> Make(const fs::path& file, std::string& problem) {
    std::error_code error;
    // mkdtemp replaces the X characters in place, so the path must sit in a writable string.
    // Afterwards that string names the folder actually created.
    std::string pattern = (fs::temp_directory_path(error) / "vantu-prefs-XXXXXX").string();
    if (error || ::mkdtemp(pattern.data()) == nullptr) {
      problem = "cannot make a folder for a private copy: " +
                (error ? error.message() : std::generic_category().message(errno));
      return nullptr;
    }
    // From here the object owns the folder, so the early return below also removes a half-made
    // copy.
    auto copy = std::unique_ptr<PrivateCopy>(new PrivateCopy(pattern));
    // The file name is kept and the log gets the same suffix, because SQLite finds a log by the
    // database's own name.
    const fs::path target = copy->folder / file.filename();
    for (const char* suffix : {"", "-wal"}) {
      const fs::path from = file.string() + suffix;
      // Whatever is missing is missing for a connection to the file as well.
      if (!fs::exists(from, error)) continue;
      fs::copy_file(from, target.string() + suffix, error);
      if (error) {
        problem = Text::Format("cannot copy '{0}': {1}", from.string(), error.message());
        return nullptr;
      }
    }
    copy->file = target;
    return copy;
  }

  // Uses the error_code overload so that a failed removal does not throw out of the destructor.
  ~PrivateCopy() {
    std::error_code error;
    fs::remove_all(folder, error);
  }
  PrivateCopy(const PrivateCopy&) = delete;
  PrivateCopy& operator=(const PrivateCopy&) = delete;

  const fs::path& File() const { return file; }

 private:
  explicit PrivateCopy(fs::path made) : folder(std::move(made)) {}

  fs::path folder;
  fs::path file;
};

void PreferenceStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

// Defined here rather than in the header because the readOnlyCopy member needs PrivateCopy to be a
// complete type.
PreferenceStore::PreferenceStore() = default;

// Goes straight to Disconnect and not through Close, so changes dropped here are not logged.
PreferenceStore::~PreferenceStore() { Disconnect(); }

// Rows are collected in a local map and reach the members only through Adopt at the end. A failed
// open therefore leaves earlier in-memory values and pending changes as they were.
bool PreferenceStore::Open(const fs::path& path) {
  if (IsOpen()) {
    Log::Error(Text::Format("[PreferenceStore] Cannot open '{0}': '{1}' is still open",
                            path.string(), filePath.string()));
    return false;
  }
  Values loaded;
  std::string problem;
  // An Invalid verdict from the copy skips Connect on the real file and goes directly to the move,
  // so the log is still unmerged when it is renamed.
  LoadResult result = CheckLogOnCopy(path, problem);
  if (result == LoadResult::Loaded) result = Connect(path, loaded, problem);
  if (result == LoadResult::Invalid) {
    std::string moveProblem;
    const std::optional<fs::path> aside = MoveAside(path, moveProblem);
    if (!aside) {
      Log::Error(
          Text::Format("[PreferenceStore] '{0}' is not a valid store ({1}) and stays "
                       "untouched: {2}",
                       path.string(), problem, moveProblem));
      return false;
    }
    Log::Error(
        Text::Format("[PreferenceStore] '{0}' is not a valid store ({1}); moved it to '{2}' "
                     "and starting empty",
                     path.string(), problem, aside->string()));
    // Rows read before the damaged one may already be in the map. The path is free now, so this
    // second Connect creates a new file there.
    loaded.clear();
    result = Connect(path, loaded, problem);
  }
  if (result != LoadResult::Loaded) {
    Log::Error(Text::Format("[PreferenceStore] Cannot open '{0}': {1}", path.string(), problem));
    return false;
  }
  Adopt(std::move(loaded));
  Log::Info(
      Text::Format("[PreferenceStore] Opened '{0}' with {1} keys", path.string(), values.size()));
  return true;
}

// Works like Open but on a copy kept for the whole session, and an invalid store is only reported,
// not replaced.
bool PreferenceStore::OpenReadOnly(const fs::path& path, std::string& problem) {
  if (IsOpen()) {
    problem = Text::Format("'{0}' is still open", filePath.string());
    return false;
  }
  std::error_code error;
  // This test is needed because PrivateCopy::Make skips missing files and Connect creates them.
  // Without it a wrong path would open as an empty store.
  if (!fs::is_regular_file(path, error)) {
    problem = error ? error.message() : "no store file there";
    return false;
  }
  std::unique_ptr<PrivateCopy> copy = PrivateCopy::Make(path, problem);
  if (!copy) return false;
  Values loaded;
  const LoadResult result = Connect(copy->File(), loaded, problem);
  if (result != LoadResult::Loaded) {
    if (result == LoadResult::Invalid) problem = "not a valid store (" + problem + ")";
    return false;
  }
  // Connect left the path of the copy here. Messages should name the file the caller asked for.
  filePath = path;
  // Keeps the folder alive as long as the connection and also serves as the read-only mark that
  // Flush tests.
  readOnlyCopy = std::move(copy);
  Adopt(std::move(loaded));
  return true;
}

// A log left beside the file means the last run did not close it (or another program has it
// open). Reading it through the file would merge it into the file, so it is read on a copy; the
// file itself is only touched once the copy proves valid.
PreferenceStore::LoadResult PreferenceStore::CheckLogOnCopy(const fs::path& file,
                                                            std::string& problem) {
  // Loaded here means only that nothing speaks against connecting to the file itself.
  if (!HasLog(file)) return LoadResult::Loaded;
  std::unique_ptr<PrivateCopy> copy = PrivateCopy::Make(file, problem);
  if (!copy) return LoadResult::Failed;
  Values ignored;
  const LoadResult result = Connect(copy->File(), ignored, problem);
  // A successful Connect stays open, so it must be closed before the copy's folder is removed and
  // before Open connects to the real file through the same members.
  Disconnect();
  return result;
}

// Rebuilds the in-memory view in the order a flush would write: the clear first, then each pending
// change. With a=1 and b=2 in the file, a DeleteAll and SetInt("c", 3) made before Open leave only
// c=3. The pending changes stay recorded, since the file has not received them.
void PreferenceStore::Adopt(Values loaded) {
  if (clearPending) loaded.clear();
  for (const auto& [key, value] : pending) {
    if (value) {
      loaded.insert_or_assign(key, *value);
    } else {
      loaded.erase(key);
    }
  }
  values = std::move(loaded);
}

void PreferenceStore::Close() {
  // A pending clear counts as one change, so DeleteAll followed by writes to two keys reports 3.
  const size_t unflushed = pending.size() + (clearPending ? 1 : 0);
  if (unflushed > 0) {
    // The path has to be read before Disconnect empties it.
    const std::string which = filePath.empty() ? std::string("a store that never opened a file")
                                               : "'" + filePath.string() + "'";
    Log::Warning(Text::Format("[PreferenceStore] Closing {0} drops {1} unflushed changes", which,
                              unflushed));
  }
  Disconnect();
  values.clear();
  pending.clear();
  clearPending = false;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values.find(key);
  if (it == values.end()) return std::string(defaultValue);
  // get_if gives null for another stored type where std::get would throw, which is how a mismatch
  // falls back to the default.
  const auto* text = std::get_if<std::string>(&it->second);
  return text != nullptr ? *text : std::string(defaultValue);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  const auto* number = std::get_if<int32_t>(&it->second);
  return number != nullptr ? *number : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  const auto* number = std::get_if<float>(&it->second);
  return number != nullptr ? *number : defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Put(key, Value(std::string(value)));
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Put(key, Value(value)); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, Value(value)); }

bool PreferenceStore::HasKey(std::string_view key) const {
  return values.find(key) != values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  // While open, memory mirrors the file plus pending changes, so an absent key needs no write.
  // Before Open the key may still be in the file.
  const auto it = values.find(key);
  if (it == values.end() && IsOpen()) return;
  if (it != values.end()) values.erase(it);
  // Replaces any unflushed write of the same key, which would otherwise bring it back at the next
  // flush. If the file never held the key, the DELETE simply matches no row.
  Record(key, std::nullopt);
}

// Earlier pending changes can be forgotten because the clear would wipe them anyway. Changes
// recorded after this call are applied on top of the clear.
void PreferenceStore::DeleteAll() {
  values.clear();
  pending.clear();
  clearPending = true;
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values.size());
  for (const auto& entry : values) keys.push_back(entry.first);
  return keys;
}

std::optional<std::string> PreferenceStore::ValueText(std::string_view key) const {
  const auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  if (const auto* number = std::get_if<int32_t>(&it->second)) return Text::ToString(*number);
  // Only float is left at this point. A further alternative in Value would need its own branch, or
  // std::get would throw for it.
  return Text::ToString(std::get<float>(it->second));
}

bool PreferenceStore::Flush() {
  const size_t changes = pending.size() + (clearPending ? 1 : 0);
  if (!IsOpen()) {
    Log::Error(Text::Format(
        "[PreferenceStore] Cannot flush: no file is open; {0} changes stay in memory", changes));
    return false;
  }
  // With nothing to write, a read-only store also reports success.
  if (changes == 0) return true;
  if (readOnlyCopy) {
    Log::Error(Text::Format(
        "[PreferenceStore] Cannot flush: '{0}' is open read-only; {1} changes stay in memory",
        filePath.string(), changes));
    return false;
  }
  // Pending changes are forgotten only after the commit succeeded, so a failed flush can be
  // repeated in full.
  if (WritePending()) {
    pending.clear();
    clearPending = false;
    return true;
  }
  // Copied before the rollback, which would overwrite the connection's error message.
  const std::string problem = sqlite3_errmsg(db);
  // Autocommit is off only while a transaction is open. A failed BEGIN never started one, and
  // SQLite ends the transaction by itself on some errors, so there may be nothing to roll back.
  if (sqlite3_get_autocommit(db) == 0) Run(rollbackStatement.get());
  Log::Error(Text::Format(
      "[PreferenceStore] Flush of '{0}' failed: {1}; {2} changes kept for the next flush",
      filePath.string(), problem, changes));
  return false;
}

// Leaves the connection open with all statements prepared on Loaded, and fully disconnected on any
// other result. It serves the real file and private copies alike, and it creates a missing file.
PreferenceStore::LoadResult PreferenceStore::Connect(const fs::path& file, Values& loaded,
                                                     std::string& problem) {
  filePath = file;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  // SQLite usually hands back a handle even when opening fails. It carries the message and still
  // has to be closed, which Disconnect does.
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    problem = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    Disconnect();
    return LoadResult::Failed;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);

  // Validation only reads, so an invalid file is moved aside byte for byte.
  bool fresh = false;
  LoadResult result = Validate(loaded, fresh, problem);
  if (result != LoadResult::Loaded) {
    Disconnect();
    return result;
  }

  // WAL: a commit appends to the log and the database file changes only at checkpoints, which
  // SQLite replays safely, so a process killed at any moment leaves either the previous flush or
  // the new one. synchronous=FULL syncs the log at every commit, so a flush that returned true also
  // survives a power cut (NORMAL could lose it); flushes are rare, so one sync each is cheap.
  Statement journal = Prepare("PRAGMA journal_mode = WAL");
  if (!journal || sqlite3_step(journal.get()) != SQLITE_ROW) {
    // Failure reads the error from the connection, so it must run before Disconnect.
    result = Failure(problem);
    Disconnect();
    return result;
  }
  if (ColumnText(journal.get(), 0) != "wal") {
    problem = "the file system does not support a WAL journal";
    Disconnect();
    return LoadResult::Failed;
  }
  journal.reset();
  bool ready = Run("PRAGMA synchronous = FULL");
  if (ready && fresh) {
    // Table and version are committed together. A kill in between leaves an empty database that
    // counts as fresh again, not a table with version 0, which Validate would call invalid.
    ready = Run("BEGIN IMMEDIATE") && Run(CREATE_TABLE) && Run(SET_SCHEMA_VERSION) && Run("COMMIT");
  }
  if (ready) {
    // Prepared only now because compiling a statement that names prefs fails until the table
    // exists.
    beginStatement = Prepare("BEGIN IMMEDIATE");
    commitStatement = Prepare("COMMIT");
    rollbackStatement = Prepare("ROLLBACK");
    clearStatement = Prepare("DELETE FROM prefs");
    upsertStatement =
        Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    deleteStatement = Prepare("DELETE FROM prefs WHERE key = ?1");
    ready = beginStatement && commitStatement && rollbackStatement && clearStatement &&
            upsertStatement && deleteStatement;
  }
  if (!ready) {
    result = Failure(problem);
    Disconnect();
    return result;
  }
  return LoadResult::Loaded;
}

// Goes from general to specific: page structure, version, schema, then rows. An empty database
// sets fresh and returns without reading rows, since there is no table yet.
PreferenceStore::LoadResult PreferenceStore::Validate(Values& loaded, bool& fresh,
                                                      std::string& problem) {
  Statement check = Prepare("PRAGMA quick_check");
  // Opening reads little of the file, so one that is no database at all typically shows up here,
  // as an error that Failure turns into Invalid.
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return Failure(problem);
  if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
    problem = "damaged: " + verdict;
    return LoadResult::Invalid;
  }
  check.reset();

  Statement version = Prepare("PRAGMA user_version");
  if (!version || sqlite3_step(version.get()) != SQLITE_ROW) return Failure(problem);
  const int userVersion = sqlite3_column_int(version.get(), 0);
  version.reset();

  Statement schema = Prepare("SELECT type, name, sql FROM sqlite_schema");
  if (!schema) return Failure(problem);
  int objects = 0;
  bool ours = false;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
    ++objects;
    // Overwritten for every object, so it describes the last one only. That suffices because the
    // check below also demands exactly one object. WITHOUT ROWID matters to that count: the text
    // primary key of an ordinary table would add an index entry.
    ours = ColumnText(schema.get(), 0) == "table" && ColumnText(schema.get(), 1) == "prefs" &&
           ColumnText(schema.get(), 2) == CREATE_TABLE;
  }
  if (rc != SQLITE_DONE) return Failure(problem);
  schema.reset();

  // A missing or zero-length file ends up here. An empty database with a version of its own does
  // not, and is treated as a foreign file.
  if (objects == 0 && userVersion == 0) {
    fresh = true;
    return LoadResult::Loaded;
  }
  // A higher version is refused as well: a file with version 2 is Invalid here, and Open would
  // move it aside.
  if (userVersion != SCHEMA_VERSION || objects != 1 || !ours) {
    problem = Text::Format("unknown schema (version {0}, {1} objects)", userVersion, objects);
    return LoadResult::Invalid;
  }
  return LoadRows(loaded, problem);
}

// Adds rows to loaded as it reads, so the map may be partly filled when the result is not Loaded.
// One unreadable row makes the whole store invalid.
PreferenceStore::LoadResult PreferenceStore::LoadRows(Values& loaded, std::string& problem) {
  Statement select = Prepare("SELECT key, kind, value FROM prefs");
  if (!select) return Failure(problem);
  sqlite3_stmt* row = select.get();
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
      problem = "a key is not text";
      return LoadResult::Invalid;
    }
    std::string key = ColumnText(row, 0);
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    // Stays empty unless kind, storage type and range all agree, and the check after the branches
    // turns that into damage.
    std::optional<Value> value;
    if (kind == KIND_STRING && type == SQLITE_TEXT) {
      value = ColumnText(row, 2);
    } else if (kind == KIND_INT && type == SQLITE_INTEGER) {
      // Read as 64 bits so that an oversized number is noticed. sqlite3_column_int would cut
      // 4294967297 down to 1.
      const int64_t number = sqlite3_column_int64(row, 2);
      if (number >= std::numeric_limits<int32_t>::min() &&
          number <= std::numeric_limits<int32_t>::max()) {
        value = static_cast<int32_t>(number);
      }
    } else if (kind == KIND_FLOAT && type == SQLITE_FLOAT) {
      const double number = sqlite3_column_double(row, 2);
      // Converting a finite double beyond float's range, such as 1e39, is undefined, so it counts
      // as damage. Infinities convert properly and are let through.
      if (!std::isfinite(number) || std::fabs(number) <= std::numeric_limits<float>::max()) {
        value = static_cast<float>(number);
      }
    } else if (kind == KIND_FLOAT && type == SQLITE_NULL) {
      value = std::numeric_limits<float>::quiet_NaN();
    }
    if (!value) {
      problem = Text::Format("the value of '{0}' is damaged", key);
      return LoadResult::Invalid;
    }
    loaded.insert_or_assign(std::move(key), std::move(*value));
  }
  if (rc != SQLITE_DONE) return Failure(problem);
  return LoadResult::Loaded;
}

// Must run before another call on the connection replaces its error state.
PreferenceStore::LoadResult PreferenceStore::Failure(std::string& problem) const {
  problem = sqlite3_errmsg(db);
  // The low byte of an extended code is the primary one: 779 (SQLITE_CORRUPT_INDEX) gives 11
  // (SQLITE_CORRUPT). Anything but damage, such as a busy file, yields Failed, so the file is not
  // moved.
  const int code = sqlite3_extended_errcode(db) & 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? LoadResult::Invalid : LoadResult::Failed;
}

// Works from any state, including half-connected or never opened, and leaves values and pending
// alone. Statements go first, since sqlite3_close_v2 would otherwise postpone the real close. The
// private copy goes last because its folder holds the open database.
void PreferenceStore::Disconnect() {
  beginStatement.reset();
  commitStatement.reset();
  rollbackStatement.reset();
  clearStatement.reset();
  upsertStatement.reset();
  deleteStatement.reset();
  sqlite3_close_v2(db);
  db = nullptr;
  filePath.clear();
  readOnlyCopy.reset();
}

// A statement that does not compile comes back null, with the reason left on the connection for
// Failure or Flush to read.
PreferenceStore::Statement PreferenceStore::Prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return Statement(statement);
}

bool PreferenceStore::Run(const char* sql) const {
  Statement statement = Prepare(sql);
  return statement && Run(statement.get());
}

bool PreferenceStore::Run(sqlite3_stmt* statement) const {
  int rc = SQLITE_ROW;
  while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
  // reset() keeps the error message for the caller; the bindings are replaced before every use.
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

// Stops at the first failure and leaves the transaction open; Flush does the rollback.
bool PreferenceStore::WritePending() {
  // BEGIN IMMEDIATE takes the write lock at once, so a competing writer is met here and not
  // halfway through the changes.
  if (!Run(beginStatement.get())) return false;
  // Has to precede the loop, or it would delete the rows just written.
  if (clearPending && !Run(clearStatement.get())) return false;
  for (const auto& [key, value] : pending) {
    if (value) {
      if (!WriteValue(key, *value)) return false;
      continue;
    }
    sqlite3_stmt* remove = deleteStatement.get();
    // SQLITE_STATIC makes SQLite use the bytes without copying them. The key lives in pending,
    // which does not change until the statement has run.
    if (sqlite3_bind_text64(remove, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) !=
            SQLITE_OK ||
        !Run(remove)) {
      return false;
    }
  }
  return Run(commitStatement.get());
}

bool PreferenceStore::WriteValue(std::string_view key, const Value& value) {
  sqlite3_stmt* upsert = upsertStatement.get();
  // rc carries the first binding error through the steps below, so a row is written only if all
  // three parameters were bound.
  int rc = sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 2, KIND_STRING);
    if (rc == SQLITE_OK) {
      // An empty string binds as empty text, because data() is not null. A null pointer would bind
      // NULL, which the CHECK rejects for this kind.
      rc = sqlite3_bind_text64(upsert, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
  } else if (const auto* number = std::get_if<int32_t>(&value)) {
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 2, KIND_INT);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 3, *number);
  } else {
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 2, KIND_FLOAT);
    if (rc == SQLITE_OK) rc = sqlite3_bind_double(upsert, 3, std::get<float>(value));
  }
  return rc == SQLITE_OK && Run(upsert);
}

// Updates the visible value and the pending change together; setting only one would make reads and
// the next flush disagree. The new value may have another type than the old one.
void PreferenceStore::Put(std::string_view key, const Value& value) {
  if (const auto it = values.find(key); it != values.end()) {
    it->second = value;
  } else {
    values.emplace(std::string(key), value);
  }
  Record(key, value);
}

// Holds one entry per key, and the latest change wins. SetInt("a", 1), SetInt("a", 2) and
// DeleteKey("a") leave a single deletion to flush.
void PreferenceStore::Record(std::string_view key, const std::optional<Value>& change) {
  if (const auto it = pending.find(key); it != pending.end()) {
    it->second = change;
  } else {
    pending.emplace(std::string(key), change);
  }
}

}  // namespace engine
