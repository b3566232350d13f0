#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game::NorvexX {

// Display names for opponents and made-up leaderboard players, so that they look like other
// players. Draws use the global generator.
class NameGenerator {
 public:
  static constexpr int NAME_COUNT = 293;

  // Nine times in ten a handle of the list, else "Player" with five digits.
  static std::string GetRandomName();
  // A walk through the list with a random start and stride, shared by every caller for the whole
  // run. The list size is prime, so any stride visits every handle before one repeats.
  static int GetNextNameIndex();
  // Empty text and a logged error outside 0..292.
  static std::string GetNameByIndex(int index);
  static std::string GetNextName();

 private:
  static const std::array<std::string_view, NAME_COUNT> names;
  static int currentIndex;
  static int currentStep;
};

}  // namespace game::NorvexX
