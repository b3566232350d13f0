#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/math/MathTypes.h"

namespace game {

// Typed access to the preference store. Every getter returns the caller's default for a missing
// key; flags are ints, dates are tick counts in decimal text, vectors are "x|y|z". Writes reach
// storage only at Save, which the session flushes on pause.
class UserPrefs {
 public:
  // Filled by Init from the version the previous launch left behind.
  static inline bool isNewVersion = false;
  static inline bool isNewInstall = false;
  static inline std::string previousAppVersion;

  static void Init();

  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  // What the key holds as text whatever its type (a number another build stored reads as its
  // digits), for records that are kept aside when unusable; empty for a missing key.
  static std::string GetStoredText(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);
  static int32_t GetInt(std::string_view key, int32_t defaultValue);
  static void SetInt(std::string_view key, int32_t value);
  static float GetFloat(std::string_view key, float defaultValue);
  static void SetFloat(std::string_view key, float value);
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view key, bool value);
  static engine::DateTime GetDate(std::string_view key, engine::DateTime defaultValue);
  static void SetDate(std::string_view key, engine::DateTime value);
  static engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultValue);
  static void SetVector3(std::string_view key, engine::Vector3 value);
  // False when the store could not be written; the changes stay pending for the next try.
  static bool Save();
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // The stored text forms. A date outside the calendar's range, a vector without exactly three
  // numbers or with a NaN among them reads as none.
  static std::string DateToText(engine::DateTime date);
  static std::optional<engine::DateTime> DateFromText(std::string_view text);
  static std::string Vector3ToText(engine::Vector3 value);
  static std::optional<engine::Vector3> Vector3FromText(std::string_view text);

 private:
  static constexpr const char* versionPPKey = "appVersion";
};

}  // namespace game
