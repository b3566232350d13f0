#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Lower-case hexadecimal text of raw bytes, two characters per byte.
class Hex {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
};

}  // namespace engine
