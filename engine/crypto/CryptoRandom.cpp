/*
 * Draws random bytes from OpenSSL's RAND_bytes and shapes them into vectors, integers or hex text.
 * The other calls all draw through Fill, directly or by way of Bytes, and Fill logs a failure
 * itself, so they only pass it on as nullopt and drop whatever was drawn.
 */
#include "engine/crypto/CryptoRandom.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/crypto/Hex.h"

namespace engine {

bool CryptoRandom::Fill(std::span<uint8_t> bytes) {
  // RAND_bytes takes an int count.
  while (!bytes.empty()) {
    size_t chunk = std::min<size_t>(bytes.size(), INT_MAX);
    if (RAND_bytes(bytes.data(), static_cast<int>(chunk)) != 1) {
      char reason[256];
      ERR_error_string_n(ERR_get_error(), reason, sizeof(reason));
      Log::Error(std::string("[CryptoRandom] random generator failed: ") + reason);
      return false;
    }
    bytes = bytes.subspan(chunk);
  }
  return true;
}

std::optional<std::vector<uint8_t>> CryptoRandom::Bytes(size_t count) {
  std::vector<uint8_t> bytes(count);
  if (!Fill(bytes)) return std::nullopt;
  return bytes;
}

std::optional<std::vector<uint8_t>> CryptoRandom::NonZeroBytes(size_t count) {
  // Dropping zeros keeps the rest uniform over 1..255; a mapping like (b % 255) + 1 would not.
  std::vector<uint8_t> result;
  result.reserve(count);
  std::vector<uint8_t> draw;
  while (result.size() < count) {
    size_t missing = count - result.size();
    // About one byte in 256 is zero, so the extra 1/64 plus one usually makes a single pass
    // enough: 64 missing bytes draw 66. If zeros still leave the result short, the loop draws
    // again for the rest, and surplus bytes are dropped.
    draw.resize(missing + missing / 64 + 1);
    if (!Fill(draw)) return std::nullopt;
    for (uint8_t byte : draw) {
      if (byte != 0 && result.size() < count) result.push_back(byte);
    }
  }
  return result;
}

std::optional<uint64_t> CryptoRandom::UInt64() {
  uint8_t bytes[sizeof(uint64_t)];
  if (!Fill(bytes)) return std::nullopt;
  uint64_t value = 0;
  std::memcpy(&value, bytes, sizeof(value));
  return value;
}

std::optional<std::string> CryptoRandom::HexString(size_t byteCount) {
  auto bytes = Bytes(byteCount);
  if (!bytes) return std::nullopt;
  return Hex::Encode(*bytes);
}

}  // namespace engine
