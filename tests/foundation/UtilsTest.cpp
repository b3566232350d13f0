/*
 * Checks the Utils helpers against small tables of inputs and expected results, from chance draws
 * and random picks to casts, number texts, ids and hierarchy edits. Where a result is random, a
 * test either reseeds the global generator to make the run repeatable or draws so often that a
 * wrong rule would show. The id tests run on a fixture that swaps the wall clock for a tick count
 * they move by hand. Tests that create game objects first build a local engine.
 */
#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/math/Random.h"
#include "src/foundation/Utils.h"

namespace game {
namespace {

using engine::LogLevel;

// none stands first so that it has the value 0, which is what a pick returns when no candidate is
// left.
enum class Pick { none, a, b, c };

struct Probe : engine::Component {};

TEST(Utils, LuckPatternRepeatsEveryTwelveAfterTheFirstNine) {
  // From 9 on, the samples follow (n - 9) % 12, with 0, 3 and 8 lucky: 29 gives 20 % 12 = 8 and
  // wins, while 22 gives 13 % 12 = 1 and loses.
  for (int lucky : {0, 2, 5, 9, 12, 17, 21, 24, 29, 9 + 12 * 40}) {
    EXPECT_TRUE(Utils::IsLucky(lucky)) << lucky;
  }
  for (int unlucky : {1, 3, 4, 6, 7, 8, 10, 11, 13, 14, 20, 22, 10 + 12 * 40}) {
    EXPECT_FALSE(Utils::IsLucky(unlucky)) << unlucky;
  }
}

TEST(Utils, ChanceDrawsUseTheGlobalGenerator) {
  for (int i = 0; i < 200; ++i) {
    // The float literals select the chance overload instead of the pattern one. The 1.01 leaves a
    // margin, so nothing is said here about a chance of exactly 1.
    EXPECT_FALSE(Utils::IsLucky(0.0f));
    EXPECT_TRUE(Utils::IsLucky(1.01f));
  }
  engine::Random::InitState(7);
  std::vector<bool> first;
  for (int i = 0; i < 20; ++i) first.push_back(Utils::IsLucky(0.5f));
  // The same seed must bring the same twenty outcomes, which a generator private to Utils would
  // not give.
  engine::Random::InitState(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::IsLucky(0.5f), first[i]);
}

TEST(Utils, RandomPickSkipsExclusions) {
  EXPECT_EQ(Utils::RandomFromArray<int>({1, 2, 3}, {1, 2, 3}), 0);
  EXPECT_EQ(Utils::RandomFromArray<int>({}), 0);
  for (int i = 0; i < 50; ++i) {
    // Excluding 2 leaves both entries of 1. A pick that ignored exclusions would still return 1
    // two times in three, hence the fifty rounds.
    EXPECT_EQ(Utils::RandomFromArray<int>({1, 1, 2}, {2}), 1);
    EXPECT_NE(Utils::RandomFromArray<Pick>({Pick::a, Pick::b, Pick::c}, {Pick::b}), Pick::b);
  }
  EXPECT_EQ(Utils::RandomFromArray<Pick>({Pick::a}, {Pick::a}), Pick::none);

  engine::Engine engine;
  engine::GameObject* only = engine::GameObject::Create("only");
  EXPECT_EQ(Utils::RandomFromArray<engine::GameObject*>({only}, {only}), nullptr);

  const std::vector<int> options = {10, 20, 30, 40, 50, 60};
  engine::Random::InitState(99);
  const int pick = Utils::RandomFromArray(options);
  engine::Random::InitState(99);
  EXPECT_EQ(Utils::RandomFromArray(options), pick);
  std::set<int> seen;
  // The draws continue from seed 99, so the outcome is the same in each run. An index range one
  // too short would leave the first or last option unseen.
  for (int i = 0; i < 300; ++i) seen.insert(Utils::RandomFromArray(options));
  EXPECT_EQ(seen.size(), options.size());
}

TEST(Utils, ScrambleKeepsTheEntries) {
  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
  engine::Random::InitState(3);
  Utils::ScrambleList(list);
  // A fair shuffle may return the original order (1 in 40320 for eight entries), so the fixed seed
  // keeps this check from failing now and then.
  EXPECT_NE(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Utils, CastsAndArithmetic) {
  engine::Engine engine;
  engine::GameObject* go = engine::GameObject::Create("x");
  engine::GameObject* asObject = nullptr;
  EXPECT_TRUE(Utils::TryCast(go, asObject));
  EXPECT_EQ(asObject, go);
  // Held as the base type, so that the cast below has to find the real type at run time.
  engine::Object* probe = go->AddComponent<Probe>();
  Probe* asProbe = nullptr;
  EXPECT_TRUE(Utils::TryCast(probe, asProbe));
  // asProbe still points to the probe from the cast before, so the null check that follows proves
  // that a failed cast clears its target.
  EXPECT_FALSE(Utils::TryCast(go, asProbe));
  EXPECT_EQ(asProbe, nullptr);
  EXPECT_FALSE(Utils::TryCast<engine::GameObject>(nullptr, asObject));

  EXPECT_EQ(Utils::Pow5(-2), -32);
  // The position of 5 between 2 and 6: (5 - 2) / (6 - 2) = 0.75.
  EXPECT_FLOAT_EQ(Utils::UnLerp(2, 6, 5), 0.75f);
  const struct {
    int n;
    // A minus sign counts as a digit, so -100 gives 4. INT_MIN has ten digits and a sign, and its
    // negation does not fit in an int.
    int digits;
  } digits[] = {{0, 1},  {9, 1},    {99, 2},       {100, 3},
                {-5, 2}, {-100, 4}, {INT_MAX, 10}, {INT_MIN, 11}};
  for (const auto& c : digits) EXPECT_EQ(Utils::DigitsCount(c.n), c.digits) << c.n;
}

TEST(Utils, EnglishOrdinals) {
  const struct {
    int number;
    // The last digit picks the ending unless the last two are 11 to 13: 101 ends in st, but 111 in
    // th. Negative numbers follow their magnitude.
    const char* text;
  } cases[] = {{0, "0th"},   {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},
               {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},
               {23, "23rd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}, {1003, "1003rd"},
               {-1, "-1st"}, {-12, "-12th"}};
  for (const auto& c : cases) EXPECT_EQ(Utils::FormatNumeral(c.number), c.text);
}

TEST(Utils, VersionNumbers) {
  const struct {
    const char* text;
    // Each part takes three decimal places: 2.10.3 is 2 * 1000000 + 10 * 1000 + 3. A missing third
    // part counts as 0.
    int value;
  } cases[] = {{"1.1.8", 1001008},  {"1.1.9", 1001009}, {"1.2", 1002000},
               {"2.10.3", 2010003}, {"0.0.1", 1},       {"12.345.678", 12345678}};
  for (const auto& c : cases) EXPECT_EQ(Utils::ConvertVersionToInt(c.text), c.value) << c.text;

  for (const char* text : {"1", "1.2.3.4", ""}) {
    engine::LogCapture log;
    EXPECT_EQ(Utils::ConvertVersionToInt(text), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("Converting version '") + text +
                                                 "' to int failed: splits length not supported"));
  }
  // A part that is no number, an empty part, and a value too large for int: 3000 * 1000000 exceeds
  // 2147483647. Unlike a wrong count of parts, these are logged as errors.
  for (const char* text : {"1.x.2", "1..2", "3000.0.0"}) {
    engine::LogCapture log;
    EXPECT_EQ(Utils::ConvertVersionToInt(text), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             std::string("Converting version '") + text + "' to int failed: "))
        << text;
  }
}

class ClockTest : public ::testing::Test {
 protected:
  static constexpr int64_t EPOCH_2022 = 637793568000000000LL;
  // A tick is 100 ns, so 86400 seconds make 864,000,000,000 ticks.
  static constexpr int64_t DAY = 864'000'000'000LL;
  // Ahead of the real clock, so that ids issued earlier in this program stay below.
  int64_t now = engine::WallClock::UtcNowTicks() + DAY;
  void SetUp() override {
    // The source reads the member at each call, so a test moves time by changing now. It captures
    // this, so TearDown must reset it before the fixture is destroyed.
    engine::WallClock::SetSource([this] { return now; });
  }
  void TearDown() override { engine::WallClock::Reset(); }
};

TEST_F(ClockTest, UniqueIdsIncreaseStrictlyWithinOneTick) {
  const int64_t first = Utils::GetUniqueID();
  std::vector<int64_t> ids = {first};
  for (int i = 0; i < 5; ++i) ids.push_back(Utils::GetUniqueID());
  // The clock stands still here, so each further id has to come from the last one plus one.
  for (size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(ids[i], ids[i - 1] + 1);

  // The clock moving on gives its own tick again, and a clock set back cannot repeat an id.
  now += 10'000'000;
  const int64_t later = Utils::GetUniqueID();
  EXPECT_GT(later, ids.back());
  now -= 20'000'000;
  EXPECT_EQ(Utils::GetUniqueID(), later + 1);
}

TEST_F(ClockTest, UniqueIdsCountTicksFrom2022) {
  // The test before may have issued ids about a second past its own start. A further day puts the
  // clock above them, so the id comes from the clock and not from the last id plus one.
  now += DAY;
  EXPECT_EQ(Utils::GetUniqueID(), now - EPOCH_2022);
}

TEST_F(ClockTest, InstallIdKeepsItsFormWithARandomTail) {
  // 1970-01-01 08:00 UTC plus 255.5 seconds: rounds to the even 256.
  now = engine::WallClock::UNIX_EPOCH_TICKS + 8 * 36'000'000'000LL + 2'555'000'000LL;
  // The third part is those 256 seconds in hexadecimal, 100.
  const std::regex form("[0-9]+-[0-9]+-100-[0-9A-F]+-[0-9A-F]+");
  std::set<std::string> tails;
  for (int i = 0; i < 20; ++i) {
    const std::optional<std::string> id = Utils::GenerateUniqueID();
    ASSERT_TRUE(id);
    EXPECT_TRUE(std::regex_match(*id, form)) << *id;
    tails.insert(id->substr(id->rfind('-') + 1));
  }
  // The global generator plays no part: reseeding it does not repeat the tail.
  EXPECT_GE(tails.size(), 19u);
  engine::Random::InitState(1);
  const auto a = Utils::GenerateUniqueID();
  engine::Random::InitState(1);
  const auto b = Utils::GenerateUniqueID();
  // This also fails if both calls return nothing, since two empty optionals are equal.
  EXPECT_NE(a, b);
}

TEST(Utils, LayerMasksAndHierarchyEdits) {
  EXPECT_TRUE(Utils::IsInLayerMask(3, 1u << 3));
  EXPECT_FALSE(Utils::IsInLayerMask(4, 1u << 3));
  // Signed test: the top layer's bit reads negative.
  EXPECT_FALSE(Utils::IsInLayerMask(31, 0xFFFFFFFFu));

  engine::Engine engine;
  auto* root = engine::GameObject::Create("root");
  auto* child = engine::GameObject::Create("child");
  auto* grandchild = engine::GameObject::Create("grandchild");
  child->GetTransform()->SetParent(root->GetTransform());
  grandchild->GetTransform()->SetParent(child->GetTransform());
  // Both edits must also reach an inactive object and what hangs below it.
  child->SetActive(false);
  Utils::SetTagWithChildren(root->GetTransform(), "Finish");
  Utils::SetLayerWithChildren(root->GetTransform(), 7);
  for (auto* go : {root, child, grandchild}) {
    EXPECT_EQ(go->GetTag(), "Finish");
    EXPECT_EQ(go->GetLayer(), 7);
  }
}

}  // namespace
}  // namespace game
