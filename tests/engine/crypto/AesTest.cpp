/*
 * Checks AES in ECB mode with 256-bit keys: known vectors, padding, text round trips and errors.
 * Input passes through EncryptEcb, which pads it to whole blocks, and back through DecryptEcb,
 * which checks the padding and strips it. Both report through a CryptoResult, which converts to
 * true on success and otherwise names its error. As ECB enciphers each block by itself, the tests
 * can compare a result's leading blocks and leave out the rest.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Aes.h"
#include "engine/crypto/CryptoRandom.h"
#include "engine/crypto/Hex.h"

namespace engine {
namespace {

// Reads two digits at a time. The condition i + 1 < size drops a single digit left at the end, so
// the literals need an even length.
std::vector<uint8_t> FromHex(const std::string& hex) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// from + count must not go past the end, since nothing checks it here. The casts match the signed
// offset type of the iterators.
std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, size_t from, size_t count) {
  return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
          bytes.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// 32 bytes, the one key length accepted here. The tests also cut it shorter to get keys that are
// refused.
const std::vector<uint8_t> SEQUENCE_KEY =
    FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

TEST(Aes, MatchesPublishedEcbVectors) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  const Case cases[] = {
      // Block cipher reference example for the 256-bit key.
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
       "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
      // Four-block ECB example for the 256-bit key.
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
       "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
       "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
       "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
  };
  for (const Case& c : cases) {
    auto key = FromHex(c.key);
    auto plain = FromHex(c.plain);
    CryptoResult sealed = Aes::EncryptEcb(plain, key);
    ASSERT_TRUE(sealed) << CryptoErrorName(sealed.error);
    // Whole-block input still gets a full padding block.
    ASSERT_EQ(sealed.bytes.size(), plain.size() + Aes::BLOCK_SIZE);
    // The reference values have no padding block, so only as many bytes as the plain text had are
    // compared: 64 of the 80 in the second case.
    EXPECT_EQ(Hex::Encode(Slice(sealed.bytes, 0, plain.size())), c.cipher);
    CryptoResult opened = Aes::DecryptEcb(sealed.bytes, key);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened.bytes, plain);
  }
}

TEST(Aes, PadsEveryLengthTheStandardWay) {
  auto data = CryptoRandom::Bytes(40).value();
  // Runs over two block boundaries. The padding is 16 bytes for length 0, 1 for 15, 16 again for
  // 16, and 8 for 40.
  for (size_t length = 0; length <= 40; ++length) {
    std::vector<uint8_t> plain = Slice(data, 0, length);
    CryptoResult sealed = Aes::EncryptEcb(plain, SEQUENCE_KEY);
    ASSERT_TRUE(sealed);
    size_t pad = Aes::BLOCK_SIZE - length % Aes::BLOCK_SIZE;
    ASSERT_EQ(sealed.bytes.size(), length + pad) << length;
    // The same text with its padding written out by hand enciphers to the same blocks.
    std::vector<uint8_t> padded = plain;
    padded.insert(padded.end(), pad, static_cast<uint8_t>(pad));
    CryptoResult manual = Aes::EncryptEcb(padded, SEQUENCE_KEY);
    ASSERT_TRUE(manual);
    // The hand-padded text is already whole blocks and gets one more of padding, which is cut off
    // here. Length 5 gives 16 bytes in sealed and 32 in manual.
    EXPECT_EQ(Slice(manual.bytes, 0, sealed.bytes.size()), sealed.bytes) << length;
    CryptoResult opened = Aes::DecryptEcb(sealed.bytes, SEQUENCE_KEY);
    ASSERT_TRUE(opened) << length;
    EXPECT_EQ(opened.bytes, plain);
  }
}

TEST(Aes, TextRoundTripsThroughItsBytes) {
  const std::string text = "{\"time\":1234,\"name\":\"Grüße ✓\"}";
  const std::string key = "0123456789abcdef0123456789abcdef";
  // The key's 32 characters are used as 32 bytes as they stand; they are not decoded as hex
  // digits.
  CryptoResult sealed = Aes::EncryptEcb(BytesOf(text), BytesOf(key));
  ASSERT_TRUE(sealed);
  CryptoResult opened = Aes::DecryptEcb(sealed.bytes, BytesOf(key));
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened.Text(), text);
}

TEST(Aes, DamagedInputGivesDistinctErrors) {
  auto plain = FromHex("00112233445566778899aabbccddeeff00112233");
  auto sealed = Aes::EncryptEcb(plain, SEQUENCE_KEY).bytes;
  // 20 bytes take 12 of padding. The slices below rely on this length, so the test stops here if
  // it differs.
  ASSERT_EQ(sealed.size(), 32u);
  auto otherKey = SEQUENCE_KEY;
  otherKey[0] ^= 0x80;
  auto flippedTail = sealed;
  flippedTail.back() ^= 0x01;

  struct Case {
    const char* what;
    std::vector<uint8_t> cipher;
    std::vector<uint8_t> key;
    CryptoError expected;
  };
  const Case cases[] = {
      {"empty", {}, SEQUENCE_KEY, CryptoError::BadFinalBlock},
      {"cut inside a block", Slice(sealed, 0, 31), SEQUENCE_KEY, CryptoError::BadFinalBlock},
      {"padding block dropped", Slice(sealed, 0, 16), SEQUENCE_KEY, CryptoError::BadFinalBlock},
      {"last byte changed", flippedTail, SEQUENCE_KEY, CryptoError::BadFinalBlock},
      {"other key", sealed, otherKey, CryptoError::BadFinalBlock},
      {"short key", sealed, Slice(SEQUENCE_KEY, 0, 31), CryptoError::BadKey},
      {"128-bit key", sealed, Slice(SEQUENCE_KEY, 0, 16), CryptoError::BadKey},
  };
  for (const Case& c : cases) {
    CryptoResult opened = Aes::DecryptEcb(c.cipher, c.key);
    EXPECT_EQ(opened.error, c.expected) << c.what;
    // A failed decryption hands out no partial plain text.
    EXPECT_TRUE(opened.bytes.empty()) << c.what;
  }
  EXPECT_EQ(Aes::EncryptEcb(plain, Slice(SEQUENCE_KEY, 0, 24)).error, CryptoError::BadKey);
}

}  // namespace
}  // namespace engine
