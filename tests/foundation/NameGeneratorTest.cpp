/*
 * Checks the fixed list of 293 handles, the random names drawn from it and the walk that steps
 * through it by index. AllNames collects the list through GetNameByIndex, and the random test uses
 * that set to tell handles from numbered players. The walk keeps its position between static
 * calls, so its test measures from wherever the walk stands instead of assuming a start, while the
 * random test seeds the generator to be repeatable.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/math/Random.h"
#include "src/foundation/NameGenerator.h"

namespace game::NorvexX {
namespace {

// The set merges duplicates, so its size equals NAME_COUNT only if the handles are all different.
std::set<std::string> AllNames() {
  std::set<std::string> names;
  for (int i = 0; i < NameGenerator::NAME_COUNT; ++i)
    names.insert(NameGenerator::GetNameByIndex(i));
  return names;
}

TEST(NameGenerator, HandlesAreDistinctAndPlayerShaped) {
  const std::set<std::string> names = AllNames();
  EXPECT_EQ(names.size(), 293u);
  int withDigits = 0;
  int withInnerBlank = 0;
  int withSymbol = 0;
  int padded = 0;
  for (const std::string& name : names) {
    EXPECT_GE(name.size(), 3u) << name;
    EXPECT_LE(name.size(), 16u) << name;
    if (name.find_first_of("0123456789") != std::string::npos) ++withDigits;
    if (name.find_first_of("$_.-^") != std::string::npos) ++withSymbol;
    // A padded name is counted once and kept out of the inner blank count, even if it has a blank
    // inside as well.
    if (name.front() == ' ' || name.back() == ' ') {
      ++padded;
    } else if (name.find(' ') != std::string::npos) {
      ++withInnerBlank;
    }
  }
  EXPECT_EQ(padded, 2);
  // Integer division gives 73 and 146, so from 74 to 145 handles may contain a digit.
  EXPECT_GT(withDigits, 293 / 4);
  EXPECT_LT(withDigits, 293 / 2);
  EXPECT_GT(withInnerBlank, 0);
  EXPECT_GT(withSymbol, 0);
}

TEST(NameGenerator, RandomNamesAreHandlesOrNumberedPlayers) {
  const std::set<std::string> names = AllNames();
  // The whole name has to match, which allows Player10000 to Player99999.
  const std::regex numbered("Player[1-9][0-9]{4}");
  engine::Random::InitState(11);
  int handles = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::string name = NameGenerator::GetRandomName();
    if (names.count(name)) {
      ++handles;
    } else {
      EXPECT_TRUE(std::regex_match(name, numbered)) << name;
    }
  }
  // About nine draws in ten should be handles; the seed fixes the sequence, so the count does not
  // vary between runs.
  EXPECT_GT(handles, 850);
  EXPECT_LT(handles, 950);

  engine::Random::InitState(42);
  const std::string first = NameGenerator::GetRandomName();
  engine::Random::InitState(42);
  EXPECT_EQ(NameGenerator::GetRandomName(), first);
}

TEST(NameGenerator, TheWalkVisitsEveryHandleBeforeRepeating) {
  const int start = NameGenerator::GetNextNameIndex();
  const int next = NameGenerator::GetNextNameIndex();
  // Adding 293 before the modulo keeps the step positive when the walk has wrapped: from 290 to 10
  // is -280 + 293 = 13.
  const int step = (next - start + 293) % 293;
  EXPECT_GE(step, 1);
  EXPECT_LE(step, 99);
  std::set<int> visited = {start, next};
  int previous = next;
  // Two indices are already taken, so 291 more calls complete the round. As 293 is prime, any step
  // from 1 to 99 reaches every index before returning to the start.
  for (int i = 2; i < 293; ++i) {
    const int index = NameGenerator::GetNextNameIndex();
    EXPECT_EQ(index, (previous + step) % 293);
    visited.insert(index);
    previous = index;
  }
  EXPECT_EQ(visited.size(), 293u);
  EXPECT_EQ(NameGenerator::GetNextNameIndex(), start);
  // The call before this one gave start again, so GetNextName is now at next: both calls advance
  // the same walk.
  EXPECT_EQ(NameGenerator::GetNextName(), NameGenerator::GetNameByIndex(next));
}

TEST(NameGenerator, IndexOutsideTheListIsEmptyAndLogged) {
  engine::LogCapture log;
  EXPECT_EQ(NameGenerator::GetNameByIndex(-1), "");
  // The last valid index is 292. Either bad index logs one error, hence two in total.
  EXPECT_EQ(NameGenerator::GetNameByIndex(293), "");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace game::NorvexX
