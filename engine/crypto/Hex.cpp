/*
 * Writes each byte as two digits, high half first, so 0x3F becomes "3f"; empty input gives empty
 * text.
 */
#include "engine/crypto/Hex.h"

namespace engine {

std::string Hex::Encode(std::span<const uint8_t> bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    text.push_back(DIGITS[byte >> 4]);
    text.push_back(DIGITS[byte & 0x0F]);
  }
  return text;
}

}  // namespace engine
