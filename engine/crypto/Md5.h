#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// MD5 digests as 32 lower-case hex characters. For content keys and checksums only: MD5 is no
// protection against anyone who wants to forge a match.
class Md5 {
 public:
  // Digest of the text's UTF-8 bytes. Empty (and an error logged) if the library refuses.
  static std::string Hex(std::string_view utf8);
  static std::string Hex(std::span<const uint8_t> bytes);
};

}  // namespace engine
