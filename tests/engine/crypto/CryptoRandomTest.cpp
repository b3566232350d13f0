/*
 * Checks that random bytes come in the requested amount, differ between draws and, for the
 * non-zero variant, are evenly spread. The drawing functions return an optional, so the tests make
 * sure of a value before they look into it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/crypto/CryptoRandom.h"

namespace engine {
namespace {

TEST(CryptoRandom, GivesTheRequestedAmount) {
  for (size_t count : {size_t{0}, size_t{1}, size_t{16}, size_t{1000}}) {
    auto bytes = CryptoRandom::Bytes(count);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), count);
    auto nonZero = CryptoRandom::NonZeroBytes(count);
    ASSERT_TRUE(nonZero.has_value());
    EXPECT_EQ(nonZero->size(), count);
  }
  auto hex = CryptoRandom::HexString(12);
  ASSERT_TRUE(hex.has_value());
  // Two digits for each of the 12 bytes.
  EXPECT_EQ(hex->size(), 24u);
  EXPECT_TRUE(std::all_of(hex->begin(), hex->end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
  }));
}

TEST(CryptoRandom, TwoDrawsDiffer) {
  // Two equal draws of 16 bytes are practically impossible. Two failed draws would compare equal
  // as empty optionals, so failure shows here too.
  EXPECT_NE(CryptoRandom::Bytes(16), CryptoRandom::Bytes(16));
  EXPECT_NE(CryptoRandom::UInt64(), CryptoRandom::UInt64());
  EXPECT_NE(CryptoRandom::HexString(16), CryptoRandom::HexString(16));
  std::array<uint8_t, 32> a{};
  std::array<uint8_t, 32> b{};
  ASSERT_TRUE(CryptoRandom::Fill(a));
  ASSERT_TRUE(CryptoRandom::Fill(b));
  EXPECT_NE(a, b);
}

TEST(CryptoRandom, NonZeroBytesAreNeverZeroAndEvenlySpread) {
  constexpr size_t PER_VALUE = 1000;
  auto bytes = CryptoRandom::NonZeroBytes(255 * PER_VALUE);
  ASSERT_TRUE(bytes.has_value());
  std::array<size_t, 256> counts{};
  for (uint8_t byte : *bytes) ++counts[byte];
  EXPECT_EQ(counts[0], 0u);
  // About 1000 +- 32 each; a folding bias such as (b % 255) + 1 doubles one value.
  for (int value = 1; value < 256; ++value) {
    // The limits of 500 and 1500 lie more than 15 standard deviations from the mean, so chance
    // will not reach them, while a doubled value near 2000 will.
    EXPECT_GT(counts[value], PER_VALUE / 2) << value;
    EXPECT_LT(counts[value], PER_VALUE * 3 / 2) << value;
  }
}

}  // namespace
}  // namespace engine
