/*
 * Picks the data folder, creates it and remembers the result for the whole process. Path resolves
 * on demand through Choose and Resolve, and Set discards the remembered result so that the next
 * Path starts again. One mutex covers the override and the result, and it is held during
 * resolution, so threads asking at the same time get one answer.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* FOLDER_NAME = "vantu-sphere";

struct State {
  std::mutex mutex;
  fs::path explicitPath;
  std::optional<fs::path> resolved;
};

State& GetState() {
  static State state;
  return state;
}

// An unset variable and an empty one both come back empty, so Choose passes over either.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

fs::path Choose(const fs::path& explicitPath) {
  if (!explicitPath.empty()) return explicitPath;
  if (std::string dataDir = Environment("VANTU_DATA_DIR"); !dataDir.empty()) return dataDir;
  // Relative XDG paths are invalid by the base-directory rules and must be ignored.
  if (fs::path xdg = Environment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / FOLDER_NAME;
  if (std::string home = Environment("HOME"); !home.empty()) {
    return fs::path(home) / ".local" / "share" / FOLDER_NAME;
  }
  Log::Warning("[DataFolder] HOME is not set; keeping data in the current folder");
  return FOLDER_NAME;
}

fs::path Resolve(const fs::path& explicitPath) {
  fs::path path = Choose(explicitPath);
  std::error_code error;
  // Under /work, "saves/../data" becomes "/work/data". If the absolute path cannot be found, the
  // chosen one is kept as it is.
  if (fs::path absolute = fs::absolute(path, error); !error) path = absolute.lexically_normal();
  fs::create_directories(path, error);
  if (error) {
    Log::Error(
        Text::Format("[DataFolder] Cannot create '{0}': {1}", path.string(), error.message()));
  } else {
    Log::Info(Text::Format("[DataFolder] Data folder is '{0}'", path.string()));
  }
  return path;
}

}  // namespace

fs::path DataFolder::Path() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  // A path whose folder could not be created is remembered too; creation is not tried again until
  // Set or Reset.
  if (!state.resolved) state.resolved = Resolve(state.explicitPath);
  return *state.resolved;
}

void DataFolder::Set(const fs::path& path) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.explicitPath = path;
  state.resolved.reset();
}

void DataFolder::Reset() { Set({}); }

}  // namespace engine
