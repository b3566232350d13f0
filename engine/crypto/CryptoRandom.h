#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Random bytes from the system's cryptographic generator. Anything that must not be guessable
// (session ids, tokens, keys) comes from here, never from a game random stream. When the
// generator fails, an error is logged and the call returns false / nullopt.
class CryptoRandom {
 public:
  static bool Fill(std::span<uint8_t> bytes);
  static std::optional<std::vector<uint8_t>> Bytes(size_t count);
  // Every byte uniformly distributed over 1..255.
  static std::optional<std::vector<uint8_t>> NonZeroBytes(size_t count);
  static std::optional<uint64_t> UInt64();
  // byteCount random bytes as 2 * byteCount lower-case hex characters.
  static std::optional<std::string> HexString(size_t byteCount);
};

}  // namespace engine
