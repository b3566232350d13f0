#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// The two texts behind the record seal and the record cipher. The seal only lets the game notice
// casual edits of its stored records; it is not secrecy: anyone holding the program can recompute
// it. The built-in values must never change between builds, or every stored record stops reading.
// A data folder may hold "seal.json" ({"sealText": ..., "cipherMarker": ...}, either optional) to
// use other values; that is a format change, and records sealed with the old ones are rejected.
// The game reads the file, never writes it, and never logs the values.
class SealSettings {
 public:
  static constexpr const char* FILE_NAME = "seal.json";

  // Read from the data folder on first use.
  static const std::string& SealText();
  static const std::string& CipherMarker();

  // Reads folder/seal.json; without the file the built-in values apply. A malformed file or a
  // value of the wrong form logs a warning and leaves the built-in value: false then.
  static bool LoadFrom(const std::filesystem::path& folder);
  // False (nothing changes) when a value is not of its form.
  static bool Use(std::string_view sealText, std::string_view cipherMarker);
  // Forgets the loaded values: the next use reads the data folder again.
  static void Reset();

  // Ten pairs of a space and one printable non-space ASCII character.
  static bool IsSealTextForm(std::string_view text);
  // 24 ASCII letters.
  static bool IsCipherMarkerForm(std::string_view text);

  static std::string BuiltInSealText();
  static std::string BuiltInCipherMarker();
};

}  // namespace game
