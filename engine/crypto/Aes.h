#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/crypto/CryptoResult.h"

namespace engine {

// AES-256 in ECB mode with PKCS7 padding, for the record cipher. ECB leaks equal blocks: it is
// kept for compatibility with records already written that way, not for anything new.
// Failures come back as the result's error (BadKey for a key that is not 32 bytes, BadFinalBlock
// for a cipher text that is not whole blocks or whose padding does not check out); nothing throws.
class Aes {
 public:
  static constexpr size_t KEY_SIZE = 32;
  static constexpr size_t BLOCK_SIZE = 16;

  static CryptoResult EncryptEcb(std::span<const uint8_t> plain, std::span<const uint8_t> key);
  static CryptoResult DecryptEcb(std::span<const uint8_t> cipher, std::span<const uint8_t> key);
};

}  // namespace engine
