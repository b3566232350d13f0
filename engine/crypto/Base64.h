#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace engine {

// Standard Base64 (alphabet A-Z a-z 0-9 + /, '=' padding to a multiple of four characters).
class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  // Strict: anything but whole four-character groups of the alphabet, with at most two '=' at the
  // very end, is BadBase64 (whitespace and line breaks included).
  static CryptoResult Decode(std::string_view text);
};

}  // namespace engine
