#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace engine::fuzz {

// Splits one fuzz input into the values a program needs, as libFuzzer's own data provider does
// (numbers taken from the end, the rest as text), so that a committed seed means the same to
// the fuzz program and to its replay without clang.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : bytes(data), remaining(size) {}

  // A number in min..max from up to sizeof(T) bytes off the end; min when none are left.
  template <class T>
  requires std::is_integral_v<T> T ConsumeIntegralInRange(T min, T max) {
    const uint64_t range = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    uint64_t result = 0;
    size_t offset = 0;
    while (offset < sizeof(T) * CHAR_BIT && (range >> offset) > 0 && remaining != 0) {
      --remaining;
      result = (result << CHAR_BIT) | bytes[remaining];
      offset += CHAR_BIT;
    }
    if (range != std::numeric_limits<uint64_t>::max()) result = result % (range + 1);
    return static_cast<T>(static_cast<uint64_t>(min) + result);
  }

  template <class T>
  requires std::is_integral_v<T> T ConsumeIntegral() {
    return ConsumeIntegralInRange(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
  }

  std::string ConsumeRemainingBytesAsString() {
    std::string text(reinterpret_cast<const char*>(bytes), remaining);
    bytes += remaining;
    remaining = 0;
    return text;
  }

 private:
  const uint8_t* bytes;
  size_t remaining;
};

}  // namespace engine::fuzz
