// Base64, the AES record cipher and the game's sealed and enciphered records, as read back from
// storage or a server: any input decodes or fails, and what decodes encodes back to it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/storage/DataFolder.h"
#include "src/economy/Crypto.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using engine::fuzz::Require;

// The value does not matter: the checks compare both directions under the same key. The length
// must be the cipher's key size.
const std::vector<uint8_t> KEY(engine::Aes::KEY_SIZE, 0x5a);

void Base64Text(const std::string& text) {
  engine::CryptoResult decoded = engine::Base64::Decode(text);
  if (!decoded) return;
  const std::string encoded = engine::Base64::Encode(decoded.bytes);
  engine::CryptoResult again = engine::Base64::Decode(encoded);
  // Bytes are compared, not the text, so the decoder may accept spellings that the encoder would
  // not write.
  Require(again && again.bytes == decoded.bytes, "encoded bytes decode to themselves");
}

// Takes the input first as cipher text, which may be refused, then as plain text, which must
// encipher.
void AesBytes(const std::vector<uint8_t>& bytes) {
  engine::CryptoResult plain = engine::Aes::DecryptEcb(bytes, KEY);
  if (plain) {
    engine::CryptoResult cipher = engine::Aes::EncryptEcb(plain.bytes, KEY);
    // ECB uses no random start value, so the same plain text and key must give back the very same
    // cipher bytes.
    Require(cipher && cipher.bytes == bytes, "a deciphered text enciphers back");
  }
  engine::CryptoResult cipher = engine::Aes::EncryptEcb(bytes, KEY);
  Require(cipher.Ok() && cipher.bytes.size() % engine::Aes::BLOCK_SIZE == 0,
          "any bytes encipher to whole blocks");
  engine::CryptoResult back = engine::Aes::DecryptEcb(cipher.bytes, KEY);
  Require(back && back.bytes == bytes, "enciphered bytes decipher to themselves");
}

// The record inside the cipher, reached without guessing the key.
void EncipheredRecord(const std::string& plain) {
  // Uses the game's own key, so that Decrypt gets past the cipher to the text inside. Its result
  // is dropped: any outcome but a crash passes.
  engine::CryptoResult cipher =
      engine::Aes::EncryptEcb(engine::BytesOf(plain), engine::BytesOf(game::Crypto::GetKey()));
  Require(cipher.Ok(), "the record cipher enciphers");
  game::Crypto::Decrypt(engine::Base64::Encode(cipher.bytes));
}

void RoundTrip(const std::string& text) {
  std::string ascii = text;
  // The round trip is promised here for ASCII only. Each byte from 0x80 up becomes one question
  // mark, so the length stays the same.
  std::replace_if(
      ascii.begin(), ascii.end(), [](char c) { return (c & 0x80) != 0; }, '?');
  std::optional<std::string> cipher = game::Crypto::Encrypt(ascii);
  Require(cipher.has_value(), "a record enciphers");
  Require(game::Crypto::Decrypt(*cipher) == ascii, "an enciphered record deciphers to itself");
}

void SealedText(const std::string& text) {
  std::string payload;
  if (game::Crypto::ConvertFromSecuredText(text, payload)) {
    // A text that unseals must be exactly what sealing its payload gives, so a second sealed form
    // of one payload counts as broken.
    Require(game::Crypto::ConvertToSecuredText(payload) == text, "an unsealed text seals back");
  }
  // The call on the left fills payload before the right side compares it, so the order matters.
  Require(game::Crypto::ConvertFromSecuredText(game::Crypto::ConvertToSecuredText(text), payload) &&
              payload == text,
          "a sealed text unseals to itself");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::fuzz::Quiet();
  // Set before the first input, so that files kept in the data folder land in the scratch folder.
  engine::DataFolder::Set(engine::fuzz::Scratch());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::fuzz::FuzzInput input(data, size);
  // Taken from the last byte, modulo 6: a final byte of 10 gives 4, the round trip. An empty input
  // gives 0. It must be read before the text, which takes all that is left.
  const uint8_t mode = input.ConsumeIntegralInRange<uint8_t>(0, 5);
  const std::string text = input.ConsumeRemainingBytesAsString();
  switch (mode) {
    case 0:
      Base64Text(text);
      break;
    case 1:
      AesBytes(std::vector<uint8_t>(text.begin(), text.end()));
      break;
    case 2:
      game::Crypto::Decrypt(text);
      break;
    case 3:
      EncipheredRecord(text);
      break;
    case 4:
      RoundTrip(text);
      break;
    default:
      SealedText(text);
      break;
  }
  return 0;
}
