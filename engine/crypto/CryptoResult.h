#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Distinct failures so that a caller can tell a damaged text record (bad Base64) from one made
// with another key or cut short (bad final block).
enum class CryptoError {
  None,
  BadBase64,
  BadFinalBlock,
  BadKey,
  Library,
};

struct CryptoResult {
  std::vector<uint8_t> bytes;
  CryptoError error = CryptoError::None;

  bool Ok() const { return error == CryptoError::None; }
  explicit operator bool() const { return Ok(); }
  std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

const char* CryptoErrorName(CryptoError error);

// The UTF-8 bytes of a text, for the byte-based crypto calls.
inline std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace engine
