#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Seals for stored text records, and the record cipher of the backend race cache. A seal is the
// MD5 of the record followed by the seal text of SealSettings: it notices casual edits and damage,
// it does not keep anything secret.
class Crypto {
 public:
  static constexpr size_t SEAL_LENGTH = 32;

  // input followed by its 32 lower-case hex seal characters.
  static std::string ConvertToSecuredText(std::string_view input);
  // True with the payload in output when the seal matches exactly; false with output empty.
  static bool ConvertFromSecuredText(std::string_view input, std::string& output);
  static std::string GeneratePermaString();
  // The cipher key: the seal text's MD5 as 32 hex characters, used as 32 key bytes.
  static std::string GetKey();
  // length characters drawn from letters, digits and 14 punctuation marks, on a private
  // generator so the game's global random sequence is untouched.
  static std::string RandomString(int length);
  // max non-zero random bytes read as UTF-8 (malformed sequences become U+FFFD); none when the
  // system's random source fails.
  static std::optional<std::string> GetSalt(int max);
  // Base64 of the enciphered record; none when the random source or the cipher fails.
  static std::optional<std::string> Encrypt(std::string_view toEncrypt);
  // The record, or none with "ERROR: could not decrypt properly" for text that is not Base64,
  // not enciphered with our key, or not one of our records.
  static std::optional<std::string> Decrypt(std::string_view toDecrypt);
  // Character shifts over 16-bit code units, wrapping at the ends of their range.
  static std::u16string Obfuscate(std::u16string_view input);
  static std::u16string Deobfuscate(std::u16string_view input);
  static std::u16string Caesar(std::u16string_view source, int shift);

 private:
  static constexpr int OBFUSCATION_SHIFT = 7;
};

}  // namespace game
