#include "engine/math/RandomGenerator.h"

#include <atomic>
#include <chrono>
#include <limits>

namespace engine {
namespace {

constexpr uint64_t GOLDEN_GAMMA = 0x9E3779B97F4A7C15ull;

int ClockSeed() {
  static std::atomic<uint32_t> created{0};
  auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  // Generators made within one clock tick would otherwise share a sequence.
  uint64_t mixed = static_cast<uint64_t>(ticks) ^ (created.fetch_add(1) * GOLDEN_GAMMA);
  return static_cast<int>(static_cast<uint32_t>(mixed ^ (mixed >> 32)));
}

}  // namespace

RandomGenerator::RandomGenerator() : RandomGenerator(ClockSeed()) {}

RandomGenerator::RandomGenerator(int seed) : state(static_cast<uint32_t>(seed)) {}

// splitmix64: any state is fine, including 0, and neighbouring seeds give unrelated sequences.
uint64_t RandomGenerator::NextBits() {
  state += GOLDEN_GAMMA;
  uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int RandomGenerator::Next() { return Next(0, std::numeric_limits<int>::max()); }

int RandomGenerator::Next(int max) { return Next(0, max); }

int RandomGenerator::Next(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejecting the top partial block keeps every value equally likely.
  uint64_t limit =
      std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
  uint64_t bits = NextBits();
  while (bits >= limit) bits = NextBits();
  return static_cast<int>(min + static_cast<int64_t>(bits % span));
}

double RandomGenerator::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

float RandomGenerator::NextFloat() { return static_cast<float>(NextBits() >> 40) * 0x1.0p-24f; }

}  // namespace engine
