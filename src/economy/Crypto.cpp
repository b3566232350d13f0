/*
 * Seals text records with an MD5 suffix, and enciphers records with AES in ECB mode under a key
 * made from the same seal text. An enciphered record holds a 32-character random prefix, the
 * marker, the salt length in braces, the payload and the salt, all wrapped in Base64. Decrypt
 * takes these parts off in the same order, so it and Encrypt have to change together. The UTF-8
 * helpers turn random bytes into salt text and count or cut that salt in UTF-16 units.
 */
#include "src/economy/Crypto.h"

#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoRandom.h"
#include "engine/crypto/Md5.h"
#include "engine/math/RandomGenerator.h"
#include "src/economy/SealSettings.h"

namespace game {
namespace {

// All of these are single-byte characters, so Decrypt can cut the random prefix off by byte count.
constexpr std::string_view RANDOM_CHARACTERS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*()-_=+";
constexpr size_t RANDOM_PREFIX_LENGTH = 32;
constexpr const char* DECRYPT_ERROR = "ERROR: could not decrypt properly";

// Expects a valid code point; nothing is checked here. For example 0xfffd is written as the three
// bytes EF BF BD.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xe0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
}

// Length of the well-formed sequence at bytes[at], 0 when it is not one.
size_t SequenceLength(const std::vector<uint8_t>& bytes, size_t at, uint32_t& code) {
  const uint8_t lead = bytes[at];
  size_t length = 0;
  uint32_t minimum = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xc2 && lead <= 0xdf) {
    // Leads 0xc0 and 0xc1 are left out because they could only begin overlong forms: C1 BF would
    // decode to 0x7f, which fits in one byte.
    length = 2, minimum = 0x80, code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, minimum = 0x800, code = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, minimum = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  // Keeps the loop below inside the buffer when a sequence is cut off at the end.
  if (at + length > bytes.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((bytes[at + i] & 0xc0) != 0x80) return 0;
    code = (code << 6) | (bytes[at + i] & 0x3f);
  }
  // Refuses overlong forms, surrogates and values past the Unicode range. E0 80 AF gives 0x2f,
  // below the 0x800 minimum, and ED A0 80 gives the surrogate 0xd800.
  if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  return length;
}

std::string DecodeUtf8Lossy(const std::vector<uint8_t>& bytes) {
  std::string text;
  for (size_t at = 0; at < bytes.size();) {
    uint32_t code = 0;
    size_t length = SequenceLength(bytes, at, code);
    if (length == 0) {
      AppendUtf8(text, 0xfffd);
      // Skipping one byte lets the next one start a sequence of its own: C3 28 becomes U+FFFD
      // followed by "(".
      ++at;
    } else {
      AppendUtf8(text, code);
      at += length;
    }
  }
  return text;
}

// The salt length is written in 16-bit code units, so a character outside the basic plane
// counts twice.
size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xc0) != 0x80) units += c >= 0xf0 ? 2 : 1;
  }
  return units;
}

// utf8 without its last `units` 16-bit code units; empty when it has no more than that.
std::string_view DropUtf16Tail(std::string_view utf8, size_t units) {
  size_t end = utf8.size();
  while (units > 0 && end > 0) {
    // Steps back over continuation bytes to the lead byte, so the cut falls between characters.
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(utf8[start]) & 0xc0) == 0x80) --start;
    const size_t width = static_cast<unsigned char>(utf8[start]) >= 0xf0 ? 2 : 1;
    // Stops at zero instead of wrapping: a two-unit character is removed whole even when one unit
    // is left to drop.
    units = units > width ? units - width : 0;
    end = start;
  }
  return utf8.substr(0, end);
}

std::optional<std::string> DecryptFailed() {
  engine::Log::Error(DECRYPT_ERROR);
  return std::nullopt;
}

}  // namespace

std::string Crypto::ConvertToSecuredText(std::string_view input) {
  std::string sealed(input);
  // The hash is taken before the append, so it covers the input and the seal text but not itself.
  sealed += engine::Md5::Hex(sealed + GeneratePermaString());
  return sealed;
}

// The length test keeps the subtraction from wrapping; exactly 32 characters can be a sealed empty
// payload. The input must not view output, which is cleared first.
bool Crypto::ConvertFromSecuredText(std::string_view input, std::string& output) {
  output.clear();
  if (input.size() < SEAL_LENGTH) return false;
  const std::string_view payload = input.substr(0, input.size() - SEAL_LENGTH);
  const std::string_view seal = input.substr(payload.size());
  if (engine::Md5::Hex(std::string(payload) + GeneratePermaString()) != seal) return false;
  output = payload;
  return true;
}

// Both the seal and the cipher key derive from this text, so changing it makes earlier records
// fail.
std::string Crypto::GeneratePermaString() { return SealSettings::SealText(); }

std::string Crypto::GetKey() { return engine::Md5::Hex(GeneratePermaString()); }

std::string Crypto::RandomString(int length) {
  engine::RandomGenerator generator;
  std::string text;
  for (int i = 0; i < length; ++i) {
    text += RANDOM_CHARACTERS[static_cast<size_t>(
        generator.Next(static_cast<int>(RANDOM_CHARACTERS.size())))];
  }
  return text;
}

// max counts random bytes, not characters of the result. A malformed byte grows to three bytes as
// U+FFFD, and a negative max asks for zero bytes.
std::optional<std::string> Crypto::GetSalt(int max) {
  std::optional<std::vector<uint8_t>> bytes =
      engine::CryptoRandom::NonZeroBytes(static_cast<size_t>(max > 0 ? max : 0));
  if (!bytes) return std::nullopt;
  return DecodeUtf8Lossy(*bytes);
}

std::optional<std::string> Crypto::Encrypt(std::string_view toEncrypt) {
  std::optional<std::string> salt = GetSalt(32);
  if (!salt) return std::nullopt;
  // The salt length goes in front because nothing separates payload from salt. A payload "abc"
  // with a salt of 20 units is written as prefix, marker, "{20}", "abc", salt.
  const std::string plain = RandomString(static_cast<int>(RANDOM_PREFIX_LENGTH)) +
                            SealSettings::CipherMarker() + "{" +
                            engine::Text::ToString(static_cast<int64_t>(Utf16Length(*salt))) + "}" +
                            std::string(toEncrypt) + *salt;
  const std::string key = GetKey();
  engine::CryptoResult cipher =
      engine::Aes::EncryptEcb(engine::BytesOf(plain), engine::BytesOf(key));
  if (!cipher) {
    engine::Log::Error(std::string("Record cipher failed: ") +
                       engine::CryptoErrorName(cipher.error));
    return std::nullopt;
  }
  return engine::Base64::Encode(cipher.bytes);
}

std::optional<std::string> Crypto::Decrypt(std::string_view toDecrypt) {
  engine::CryptoResult cipher = engine::Base64::Decode(toDecrypt);
  if (!cipher) return DecryptFailed();
  const std::string key = GetKey();
  engine::CryptoResult plain = engine::Aes::DecryptEcb(cipher.bytes, engine::BytesOf(key));
  if (!plain) return DecryptFailed();
  const std::string text = plain.Text();
  // Checked first because substr throws when its start lies past the end.
  if (text.size() < RANDOM_PREFIX_LENGTH) return DecryptFailed();
  std::string_view rest = std::string_view(text).substr(RANDOM_PREFIX_LENGTH);
  const std::string& marker = SealSettings::CipherMarker();
  if (!engine::Text::StartsWith(rest, marker) || rest.substr(marker.size(), 1) != "{") {
    return DecryptFailed();
  }
  // The search starts at the marker, so the marker must hold no closing brace. Braces in the
  // payload come later and are not reached.
  const size_t close = rest.find('}');
  if (close == std::string_view::npos) return DecryptFailed();
  const size_t open = marker.size();
  std::optional<int32_t> saltLength =
      engine::Text::ParseInt(rest.substr(open + 1, close - open - 1));
  // A negative length would turn into a huge size_t and drop the whole payload.
  if (!saltLength || *saltLength < 0) return DecryptFailed();
  rest.remove_prefix(close + 1);
  return std::string(DropUtf16Tail(rest, static_cast<size_t>(*saltLength)));
}

std::u16string Crypto::Obfuscate(std::u16string_view input) {
  return Caesar(input, OBFUSCATION_SHIFT);
}

std::u16string Crypto::Deobfuscate(std::u16string_view input) {
  return Caesar(input, -OBFUSCATION_SHIFT);
}

// The mask makes opposite shifts undo each other across the ends: 3 shifted by -7 is 0xfffc, and
// 0xfffc shifted by 7 is 3 again. A shifted unit can land among the surrogates, so the result need
// not be valid UTF-16.
std::u16string Crypto::Caesar(std::u16string_view source, int shift) {
  std::u16string shifted;
  shifted.reserve(source.size());
  for (char16_t c : source) {
    shifted += static_cast<char16_t>((static_cast<int64_t>(c) + shift) & 0xffff);
  }
  return shifted;
}

}  // namespace game
