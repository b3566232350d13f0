#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoRandom.h"

namespace engine {
namespace {

TEST(Base64, MatchesTheStandardVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
    CryptoResult decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    // Padding is not decoded into extra zero bytes.
    EXPECT_EQ(decoded.Text(), plain);
  }
  // Both ends of the alphabet.
  const std::vector<uint8_t> edges{0xFB, 0xFF, 0xBF, 0x00, 0x00, 0x00};
  EXPECT_EQ(Base64::Encode(edges), "+/+/AAAA");
}

TEST(Base64, RoundTripsEveryByteAndLongInput) {
  std::vector<uint8_t> all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<uint8_t>(b));
  EXPECT_EQ(Base64::Decode(Base64::Encode(all)).bytes, all);
  // Longer than one internal chunk, and not a multiple of three.
  auto big = CryptoRandom::Bytes(2'000'001).value();
  std::string text = Base64::Encode(big);
  EXPECT_EQ(text.size(), (big.size() + 2) / 3 * 4);
  CryptoResult decoded = Base64::Decode(text);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded.bytes, big);
}

TEST(Base64, RejectsAnythingButStrictStandardText) {
  const char* bad[] = {
      "Zg=",  "Zg",     "Z===",  "====",      "Zm9v====", "Zm=v", "Zg==Zg==",
      "Zm9*", "Zm9v\n", " Zm9v", "Zm9v Zm9v", "Zm9-",     "Zm9_", "Zm8=\r\n",
  };
  for (const char* text : bad) {
    CryptoResult decoded = Base64::Decode(text);
    EXPECT_EQ(decoded.error, CryptoError::BadBase64) << '"' << text << '"';
    EXPECT_TRUE(decoded.bytes.empty());
  }
  // A NUL inside is not the end of the text.
  EXPECT_EQ(Base64::Decode(std::string("Zm9v\0Zm9", 8)).error, CryptoError::BadBase64);
}

}  // namespace
}  // namespace engine
