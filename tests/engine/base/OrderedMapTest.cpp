/*
 * Checks that OrderedMap enumerates its keys in the order they were first added, whatever
 * assignments and erasures follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace engine {
namespace {

std::vector<std::string> KeysOf(const OrderedMap<std::string, int>& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(OrderedMap, EnumeratesInInsertionOrder) {
  OrderedMap<std::string, int> map;
  map["zebra"] = 1;
  map["apple"] = 2;
  EXPECT_TRUE(map.Insert("mango", 3));
  // A key already present makes Insert return false and keep the stored 2, where Assign below
  // overwrites.
  EXPECT_FALSE(map.Insert("apple", 9));
  EXPECT_EQ(*map.Find("apple"), 2);
  map.Assign("zebra", 10);  // keeps its place
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"zebra", "apple", "mango"}));
  EXPECT_EQ(*map.Find("zebra"), 10);

  EXPECT_TRUE(map.Erase("apple"));
  EXPECT_FALSE(map.Erase("apple"));
  map["kiwi"] = 4;  // new keys go to the end, not into the erased place
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"zebra", "mango", "kiwi"}));
  // The erased entry stood before mango, so lookups must still reach the right values once the
  // order has closed up.
  EXPECT_EQ(*map.Find("mango"), 3);
  EXPECT_EQ(*map.Find("kiwi"), 4);
  EXPECT_EQ(map.Find("apple"), nullptr);
  EXPECT_EQ(map.Size(), 3u);
  map.Clear();
  EXPECT_TRUE(map.Empty());
  EXPECT_FALSE(map.Contains("zebra"));
}

}  // namespace
}  // namespace engine
