#pragma once

#include <cstdint>

namespace engine {

// A private random sequence for code that must not disturb (or be disturbed by) the global
// Random, e.g. content generation with its own seed. Not for security.
class RandomGenerator {
 public:
  // Seeded from the wall clock; two generators made at once still differ.
  RandomGenerator();
  // The same seed always gives the same sequence.
  explicit RandomGenerator(int seed);

  // [0, INT32_MAX).
  int Next();
  // [0, max); 0 when max <= 0.
  int Next(int max);
  // [min, max); min when max <= min.
  int Next(int min, int max);
  // [0, 1).
  double NextDouble();
  float NextFloat();

 private:
  uint64_t NextBits();

  uint64_t state = 0;
};

}  // namespace engine
