/*
 * Hashes text or raw bytes through one shared helper and returns the digest as hex, or logs and
 * returns an empty string when OpenSSL fails.
 */
#include "engine/crypto/Md5.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/base/Log.h"
#include "engine/crypto/Hex.h"

namespace engine {
namespace {

std::string Digest(const void* data, size_t size) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The length check guarantees that a non-empty result has exactly 32 characters.
  if (EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr) != 1 || length != 16) {
    char reason[256];
    ERR_error_string_n(ERR_get_error(), reason, sizeof(reason));
    Log::Error(std::string("[Md5] digest failed: ") + reason);
    return {};
  }
  return Hex::Encode(std::span<const uint8_t>(digest, length));
}

}  // namespace

std::string Md5::Hex(std::string_view utf8) { return Digest(utf8.data(), utf8.size()); }

std::string Md5::Hex(std::span<const uint8_t> bytes) { return Digest(bytes.data(), bytes.size()); }

}  // namespace engine
