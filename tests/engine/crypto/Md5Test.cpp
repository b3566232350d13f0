/*
 * Compares MD5 digests, written as lower-case hex, with fixed values for text and for raw bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/crypto/Md5.h"

namespace engine {
namespace {

TEST(Md5, MatchesReferenceDigests) {
  struct Case {
    const char* text;
    const char* digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"1234567890123456789012345678901234567890"
       "1234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      // Non-ASCII text is digested as its UTF-8 bytes.
      {"Grüße, Vantu Sphere – ½ ✓ 🎱", "edb8467e38c8bda78ceb2bb248225c79"},
  };
  for (const Case& c : cases) EXPECT_EQ(Md5::Hex(c.text), c.digest) << c.text;
}

TEST(Md5, DigestsRawBytesIncludingZeros) {
  // The vector carries its own length, so the leading zero counts as data; as a C string the input
  // would end there and be empty.
  const std::vector<uint8_t> bytes{0x00, 0x01, 0xFE, 0xFF};
  EXPECT_EQ(Md5::Hex(bytes), "f129ac2d8a0ee74923012d1c8ed83a86");
}

}  // namespace
}  // namespace engine
