/*
 * Supplies the seal text and cipher marker from one shared optional, filled on first use. The
 * getters go through Current, which calls LoadFrom when nothing is loaded; LoadFrom starts from
 * the built-in pair and lets seal.json replace each value that has the right form. Use sets both
 * values directly, and Reset empties the optional. The getters return references into this shared
 * state, so copy a value that must survive a Reset or a change.
 */
#include "src/economy/SealSettings.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

struct Values {
  std::string sealText;
  std::string cipherMarker;
};

struct Statics {
  std::optional<Values> loaded;
};

std::optional<Values>& Loaded() { return Single<Statics>::State().loaded; }

const Values& Current() {
  if (!Loaded()) SealSettings::LoadFrom(engine::DataFolder::Path());
  // Safe to dereference because LoadFrom stores a pair before its first return, whatever the file
  // holds.
  return *Loaded();
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

const std::string& SealSettings::SealText() { return Current().sealText; }

const std::string& SealSettings::CipherMarker() { return Current().cipherMarker; }

bool SealSettings::LoadFrom(const std::filesystem::path& folder) {
  Values values{BuiltInSealText(), BuiltInCipherMarker()};
  // Stored ahead of the file checks, so the early returns below leave the built-in pair in place.
  Loaded() = values;
  const std::filesystem::path file = folder / FILE_NAME;
  if (!engine::Files::Exists(file)) return true;
  std::optional<std::string> text = engine::Files::ReadAllText(file);
  nlohmann::ordered_json document;
  if (!text || !engine::JsonRecord::Parse(*text, document).ok || !document.is_object()) {
    engine::Log::Warning("Seal settings " + file.string() + " do not read; using built-in values");
    return false;
  }
  bool ok = true;
  auto take = [&](const char* key, std::string& out, bool (*isForm)(std::string_view)) {
    auto found = document.find(key);
    // An absent key is no error: the built-in value stays and the result is still true.
    if (found == document.end()) return;
    if (found->is_string() && isForm(found->get<std::string>())) {
      out = found->get<std::string>();
    } else {
      engine::Log::Warning(std::string("Seal settings ") + file.string() + ": '" + key +
                           "' is not of its form; using the built-in value");
      ok = false;
    }
  };
  take("sealText", values.sealText, &IsSealTextForm);
  take("cipherMarker", values.cipherMarker, &IsCipherMarkerForm);
  Loaded() = values;
  return ok;
}

bool SealSettings::Use(std::string_view sealText, std::string_view cipherMarker) {
  // Both are checked before either is stored, so the pair changes together or not at all.
  if (!IsSealTextForm(sealText) || !IsCipherMarkerForm(cipherMarker)) return false;
  Loaded() = Values{std::string(sealText), std::string(cipherMarker)};
  return true;
}

void SealSettings::Reset() { Loaded().reset(); }

bool SealSettings::IsSealTextForm(std::string_view text) {
  if (text.size() != 20) return false;
  for (size_t i = 0; i < text.size(); i += 2) {
    // The fixed length of 20 keeps i + 1 in range. Bytes above 127 fail either way: as a signed
    // char they are below the space, as an unsigned one above '~'.
    if (text[i] != ' ' || text[i + 1] <= ' ' || text[i + 1] > '~') return false;
  }
  return true;
}

bool SealSettings::IsCipherMarkerForm(std::string_view text) {
  if (text.size() != 24) return false;
  for (char c : text) {
    if (!IsAsciiLetter(c)) return false;
  }
  return true;
}

std::string SealSettings::BuiltInSealText() {
  // Built by a running sum rather than kept as a literal, so the text does not sit in the binary
  // as one string. Changing any constant here makes every stored record unreadable.
  uint16_t a = 0x5a17;
  uint16_t b = 0x2c3b;
  constexpr int OFFSET = 33;
  std::string text;
  text.reserve(20);
  for (int round = 0; round < 10; ++round) {
    text += ' ';
    // The remainder is 0 to 93, so the character lies between 33 and 126, the printable range
    // IsSealTextForm accepts.
    text += static_cast<char>(OFFSET + (a ^ b) % 94);
    // The casts wrap both sums at 65536. b adds the already updated a, so swapping these two lines
    // would change the text.
    a = static_cast<uint16_t>(a + 0x1f3d);
    b = static_cast<uint16_t>(b + a);
  }
  return text;
}

std::string SealSettings::BuiltInCipherMarker() { return "VxKqTmRwLpZbNcHdYfJgSsUa"; }

}  // namespace game
