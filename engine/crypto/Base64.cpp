#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine {
namespace {

// EVP takes int lengths; whole groups per chunk keep the chunks independent.
constexpr size_t ENCODE_CHUNK = 3 * (size_t{1} << 18);
constexpr size_t DECODE_CHUNK = 4 * (size_t{1} << 18);

bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// Number of '=' at the end, or -1 when the text is not strict standard Base64. EVP_DecodeBlock
// alone would skip surrounding whitespace and count padding as zero bytes.
int Padding(std::string_view text) {
  if (text.size() % 4 != 0) return -1;
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  for (size_t i = 0; i < text.size() - padding; ++i) {
    if (!InAlphabet(text[i])) return -1;
  }
  return static_cast<int>(padding);
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::string part;
  while (!bytes.empty()) {
    size_t length = std::min(bytes.size(), ENCODE_CHUNK);
    part.resize((length + 2) / 3 * 4 + 1);
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(part.data()), bytes.data(),
                                  static_cast<int>(length));
    text.append(part.data(), static_cast<size_t>(written));
    bytes = bytes.subspan(length);
  }
  return text;
}

CryptoResult Base64::Decode(std::string_view text) {
  int padding = Padding(text);
  if (padding < 0) return {{}, CryptoError::BadBase64};
  CryptoResult result;
  result.bytes.reserve(text.size() / 4 * 3);
  std::vector<uint8_t> part;
  while (!text.empty()) {
    size_t length = std::min(text.size(), DECODE_CHUNK);
    part.resize(length / 4 * 3);
    int written = EVP_DecodeBlock(part.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(length));
    if (written < 0) return {{}, CryptoError::BadBase64};
    result.bytes.insert(result.bytes.end(), part.begin(), part.begin() + written);
    text.remove_prefix(length);
  }
  // The decoder writes the padding as zero bytes.
  result.bytes.resize(result.bytes.size() - static_cast<size_t>(padding));
  return result;
}

}  // namespace engine
