/*
 * Puts typed reads and writes over the engine's preference store and turns dates and vectors into
 * text and back. Reads go straight to the store, even during a progress reset. Setters and Save do
 * nothing while that reset waits for its quit, whereas the deletes and the version record written
 * by Init ignore the hold. Init must run before the version flags mean anything.
 */
#include "src/economy/UserPrefs.h"

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Application.h"
#include "engine/storage/Prefs.h"
#include "src/foundation/DeveloperFlags.h"

namespace game {

using engine::Prefs;
using engine::Text;

namespace {

// A progress reset waits for its quit: what the game would save on the way there is the progress
// the reset just deleted.
bool WritesHeld() { return DeveloperFlags::Get().justResetProgress; }

}  // namespace

// Compares the stored version with the running one, then replaces it. A second call in the same
// launch finds the version just written, so it reports neither a new install nor a new version.
void UserPrefs::Init() {
  isNewVersion = false;
  isNewInstall = false;
  previousAppVersion.clear();
  const std::string version = engine::Application::Version();
  if (Prefs::HasKey(versionPPKey)) {
    previousAppVersion = Prefs::GetString(versionPPKey);
    // Plain inequality: a downgrade is a new version too.
    isNewVersion = previousAppVersion != version;
  } else {
    isNewInstall = true;
  }
  // Must follow the read above: written earlier, it would hide both a first install and a version
  // change.
  Prefs::SetString(versionPPKey, version);
  engine::Log::Info("Application.version: " + version +
                    " isNewInstall: " + (isNewInstall ? "True" : "False") +
                    " isNewVersion: " + (isNewVersion ? "True" : "False") +
                    " previousAppVersion: " + previousAppVersion);
}

bool UserPrefs::HasKey(std::string_view key) { return Prefs::HasKey(key); }

// An empty result can also be a stored empty text; HasKey tells the two apart.
std::string UserPrefs::GetStoredText(std::string_view key) {
  return Prefs::ValueText(key).value_or("");
}

std::string UserPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Prefs::GetString(key, defaultValue);
}

void UserPrefs::SetString(std::string_view key, std::string_view value) {
  if (WritesHeld()) return;
  Prefs::SetString(key, value);
}

int32_t UserPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  return Prefs::GetInt(key, defaultValue);
}

void UserPrefs::SetInt(std::string_view key, int32_t value) {
  if (WritesHeld()) return;
  Prefs::SetInt(key, value);
}

float UserPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Prefs::GetFloat(key, defaultValue);
}

void UserPrefs::SetFloat(std::string_view key, float value) {
  if (WritesHeld()) return;
  Prefs::SetFloat(key, value);
}

// Any nonzero int reads as true.
bool UserPrefs::GetBool(std::string_view key, bool defaultValue) {
  return Prefs::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void UserPrefs::SetBool(std::string_view key, bool value) {
  if (WritesHeld()) return;
  Prefs::SetInt(key, value ? 1 : 0);
}

engine::DateTime UserPrefs::GetDate(std::string_view key, engine::DateTime defaultValue) {
  if (!HasKey(key)) return defaultValue;
  // Text that does not parse falls back just as a missing key does, so the caller cannot tell the
  // two apart.
  return DateFromText(Prefs::GetString(key)).value_or(defaultValue);
}

void UserPrefs::SetDate(std::string_view key, engine::DateTime value) {
  if (WritesHeld()) return;
  Prefs::SetString(key, DateToText(value));
}

engine::Vector3 UserPrefs::GetVector3(std::string_view key, engine::Vector3 defaultValue) {
  if (!HasKey(key)) return defaultValue;
  return Vector3FromText(Prefs::GetString(key)).value_or(defaultValue);
}

void UserPrefs::SetVector3(std::string_view key, engine::Vector3 value) {
  if (WritesHeld()) return;
  Prefs::SetString(key, Vector3ToText(value));
}

// Also false while writes are held, without trying the flush, so false does not always mean that
// the store failed.
bool UserPrefs::Save() { return !WritesHeld() && Prefs::Flush(); }

void UserPrefs::DeleteKey(std::string_view key) { Prefs::DeleteKey(key); }

void UserPrefs::DeleteAll() { Prefs::DeleteAll(); }

std::string UserPrefs::DateToText(engine::DateTime date) { return Text::ToString(date.Ticks()); }

std::optional<engine::DateTime> UserPrefs::DateFromText(std::string_view text) {
  std::optional<int64_t> ticks = Text::ParseInt64(text);
  // Checked before the date is built, with both ends allowed: 0 and MAX_TICKS pass, -1 does not.
  if (!ticks || *ticks < 0 || *ticks > engine::DateTime::MAX_TICKS) return std::nullopt;
  return engine::DateTime(*ticks);
}

std::string UserPrefs::Vector3ToText(engine::Vector3 value) {
  return Text::ToString(value.x) + "|" + Text::ToString(value.y) + "|" + Text::ToString(value.z);
}

std::optional<engine::Vector3> UserPrefs::Vector3FromText(std::string_view text) {
  const std::vector<std::string> parts = Text::Split(text, '|');
  // "1|2" splits into two parts and is refused here.
  if (parts.size() != 3) return std::nullopt;
  engine::Vector3 value;
  for (int i = 0; i < 3; ++i) {
    std::optional<float> number = Text::ParseFloat(parts[static_cast<size_t>(i)]);
    // One bad part rejects the whole vector, so components already filled are never returned
    // alone.
    if (!number || std::isnan(*number)) return std::nullopt;
    value[i] = *number;
  }
  return value;
}

}  // namespace game
