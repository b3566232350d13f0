/*
 * Forwards static calls to a single PreferenceStore shared by the whole process. Most calls fetch
 * it through a helper that logs the first use without an open store, while opening, closing and
 * asking whether it is open go past that helper. The store works without a file too, so early
 * calls still take effect in memory.
 */
#include "engine/storage/Prefs.h"

#include "engine/base/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

namespace {

struct State {
  PreferenceStore store;
  bool reportedClosed = false;
};

State& GetState() {
  // Built on first use, so calls made while other static objects are being initialised already
  // find it.
  static State state;
  return state;
}

// One error per stretch without an open store: enough to spot the bug without flooding the log.
PreferenceStore& Store() {
  State& state = GetState();
  if (!state.store.IsOpen() && !state.reportedClosed) {
    state.reportedClosed = true;
    Log::Error("[Prefs] Used before Open; values stay in memory until a store is opened");
  }
  return state.store;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& path) {
  State& state = GetState();
  const bool opened = state.store.Open(path);
  // A failed open keeps the flag, so the same stretch without a store is not reported twice.
  if (opened) state.reportedClosed = false;
  return opened;
}

void Prefs::Close() {
  State& state = GetState();
  state.store.Close();
  state.reportedClosed = false;
}

// Avoids Store(), because merely asking should not log an error.
bool Prefs::IsOpen() { return GetState().store.IsOpen(); }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
  return Store().GetInt(key, defaultValue);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}

void Prefs::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }

void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

void Prefs::DeleteAll() { Store().DeleteAll(); }

std::vector<std::string> Prefs::Keys() { return Store().Keys(); }

std::optional<std::string> Prefs::ValueText(std::string_view key) { return Store().ValueText(key); }

bool Prefs::Flush() {
  PreferenceStore& store = Store();
  // Tested first so that a closed store does not add the error of its own Flush to the one from
  // Store().
  return store.IsOpen() && store.Flush();
}

}  // namespace engine
