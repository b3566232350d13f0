#include "engine/crypto/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"

namespace engine {
namespace {

// EVP takes int lengths; feed long inputs in chunks.
constexpr size_t CHUNK = size_t{1} << 20;

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

CryptoResult LibraryFailure(const char* step) {
  char reason[256];
  ERR_error_string_n(ERR_get_error(), reason, sizeof(reason));
  Log::Error(std::string("[Aes] ") + step + " failed: " + reason);
  return {{}, CryptoError::Library};
}

CryptoResult Run(std::span<const uint8_t> input, std::span<const uint8_t> key, bool encrypt) {
  if (key.size() != Aes::KEY_SIZE) return {{}, CryptoError::BadKey};
  // Whole blocks only: OpenSSL would otherwise report this as a padding failure at the end,
  // after having done the work.
  if (!encrypt && (input.empty() || input.size() % Aes::BLOCK_SIZE != 0))
    return {{}, CryptoError::BadFinalBlock};
  std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
  if (!context) return LibraryFailure("context");
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr,
                        encrypt ? 1 : 0) != 1)
    return LibraryFailure("init");
  CryptoResult result;
  result.bytes.resize(input.size() + Aes::BLOCK_SIZE);
  size_t written = 0;
  while (!input.empty()) {
    size_t chunk = std::min(input.size(), CHUNK);
    int outLength = 0;
    if (EVP_CipherUpdate(context.get(), result.bytes.data() + written, &outLength, input.data(),
                         static_cast<int>(chunk)) != 1)
      return LibraryFailure("update");
    written += static_cast<size_t>(outLength);
    input = input.subspan(chunk);
  }
  int finalLength = 0;
  if (EVP_CipherFinal_ex(context.get(), result.bytes.data() + written, &finalLength) != 1) {
    if (encrypt) return LibraryFailure("final");
    // The padding did not check out: wrong key or damaged data. Not worth an error line; the
    // caller decides what it means.
    ERR_clear_error();
    return {{}, CryptoError::BadFinalBlock};
  }
  result.bytes.resize(written + static_cast<size_t>(finalLength));
  return result;
}

}  // namespace

CryptoResult Aes::EncryptEcb(std::span<const uint8_t> plain, std::span<const uint8_t> key) {
  return Run(plain, key, true);
}

CryptoResult Aes::DecryptEcb(std::span<const uint8_t> cipher, std::span<const uint8_t> key) {
  return Run(cipher, key, false);
}

}  // namespace engine
