#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Random.h"

namespace engine {
class Transform;
}

namespace game {

// Chance draws, picks, ids and version numbers. Draws use the global generator, so a caller that
// seeds it (and restores it afterwards) gets repeatable picks.
class Utils {
 public:
  // True when a uniform draw in [0, 1] is strictly below the chance.
  static bool IsLucky(float successPercent01);
  // The fixed luck pattern over earlier attempts: 0, 2, 5, then 9, 12 and 17 of every twelve.
  static bool IsLucky(int triesCount);

  // One draw among the options not in except (duplicates count twice); T{} when none is left.
  template <class T>
  static T RandomFromArray(const std::vector<T>& options, const std::vector<T>& except = {}) {
    std::vector<T> candidates;
    for (const T& option : options) {
      if (std::find(except.begin(), except.end(), option) == except.end()) {
        candidates.push_back(option);
      }
    }
    if (candidates.empty()) return T{};
    return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
  }

  // Coin-flip swaps of neighbours, front to back: a light shuffle, not a uniform one.
  template <class T>
  static void ScrambleList(std::vector<T>& list) {
    for (size_t i = 1; i < list.size(); ++i) {
      if (engine::Random::Value() > 0.5f) std::swap(list[i], list[i - 1]);
    }
  }

  template <class T>
  static bool TryCast(engine::Object* object, T*& result) {
    result = dynamic_cast<T*>(object);
    return result != nullptr;
  }

  static float Pow2(float value) { return value * value; }
  static float Pow3(float value) { return value * value * value; }
  static float Pow4(float value) { return value * value * value * value; }
  static float Pow5(float value) { return value * value * value * value * value; }
  // Where ab lies between a and b; no guard for a == b.
  static float UnLerp(float a, float b, float ab) { return (ab - a) / (b - a); }
  // Decimal digits, plus one for a minus sign.
  static int DigitsCount(int n);
  // English ordinal: 1st, 2nd, 3rd, 4th, 11th-13th, 21st, 22nd, 23rd, 101st ...
  static std::string FormatNumeral(int number);
  // "1.2" gives 1002000, "2.10.3" gives 2010003; anything else 0 with a log line.
  static int ConvertVersionToInt(std::string_view versionString);

  // Strictly increasing within the process: 100-ns ticks since 2022-02-02 UTC, or one above the
  // previous id when the clock has not moved on (or went back).
  static int64_t GetUniqueID();
  // Forgets the last id handed out, so that a pinned clock gives the same ids again (the level
  // tools pin it per level).
  static void ResetUniqueIDSequence();
  // "language-platform-seconds-microseconds-random", the last three in upper-case hexadecimal.
  // The random part comes from the cryptographic generator because the id later identifies the
  // install to the backend; none (logged) when that generator fails.
  static std::optional<std::string> GenerateUniqueID();

  // As signed 32-bit values: a layer of 31 never tests true.
  static bool IsInLayerMask(int layer, uint32_t layerMask);
  static void SetTagWithChildren(engine::Transform* transform, const std::string& tag);
  static void SetLayerWithChildren(engine::Transform* transform, int layer);

  static const std::array<int, 9> firstSequence;
  static const std::array<int, 12> repeatSequence;

 private:
  static int64_t lastUniqueID;
};

}  // namespace game
