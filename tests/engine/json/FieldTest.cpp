/*
 * Checks that ForEachField walks a record's Fields() tuple in order and hands the visitor
 * references to the members themselves, for a record that joins its base's tuple in front of its
 * own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecords.h"
#include "engine/json/Field.h"

namespace engine {
namespace {

using testing::Base;

struct Saved : Base {
  std::string name;
  int lives = 3;
  static constexpr auto Fields() {
    return std::tuple_cat(Base::Fields(), std::make_tuple(Field("name", &Saved::name),
                                                          Field("lives", &Saved::lives)));
  }
};

struct NotARecord {
  int level = 0;
};

static_assert(IsRecord<Base>);
static_assert(IsRecord<Saved>);
static_assert(!IsRecord<NotARecord>);
static_assert(!IsRecord<int>);

TEST(Field, VisitsDeclaredFieldsBaseFirst) {
  const Saved saved;
  std::vector<std::string> names;
  ForEachField(saved, [&](std::string_view name, const auto&) { names.emplace_back(name); });
  EXPECT_EQ(names, (std::vector<std::string>{"level", "speed", "name", "lives"}));
}

TEST(Field, VisitorReachesTheRecordsOwnMembers) {
  Saved saved;
  ForEachField(saved, [](std::string_view, auto& member) {
    // Only int members change: level goes from 1 to 11 and lives from 3 to 13, while the float
    // speed stays 0.5.
    if constexpr (std::is_same_v<std::decay_t<decltype(member)>, int>) member += 10;
  });
  EXPECT_EQ(saved.level, 11);
  EXPECT_EQ(saved.lives, 13);
  EXPECT_EQ(saved.speed, 0.5f);
}

}  // namespace
}  // namespace engine
