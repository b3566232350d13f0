#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/math/Random.h"
#include "src/foundation/GameCommon.h"

namespace game {
namespace {

class PlayerName : public ::testing::Test {
 protected:
  void TearDown() override { GameCommon::SetSignedInPlayerQuery(nullptr); }
  static bool IsNumberedDefault(const std::string& name) {
    return std::regex_match(name, std::regex("Player[1-9][0-9]{4}"));
  }
};

TEST_F(PlayerName, CleansWhatThePlayerTyped) {
  EXPECT_EQ(GameCommon::CheckPlayerName("  Ann \t"), "Ann");
  EXPECT_EQ(GameCommon::CheckPlayerName("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(GameCommon::CheckPlayerName("Guestly"), "Guestly");
  // Fifteen characters, not bytes.
  EXPECT_EQ(GameCommon::CheckPlayerName("Zoë Ünterwegs-Blümchen"), "Zoë Ünterwegs-B");
  for (const char* unnamed : {"", "   ", "Player", "Guest", " Guest "}) {
    EXPECT_TRUE(IsNumberedDefault(GameCommon::CheckPlayerName(unnamed))) << unnamed;
  }
  engine::Random::InitState(5);
  const std::string first = GameCommon::CheckPlayerName("");
  engine::Random::InitState(5);
  EXPECT_EQ(GameCommon::CheckPlayerName(""), first);
}

TEST_F(PlayerName, DefaultNamesTakeTheSignedInAccount) {
  GameCommon::SetSignedInPlayerQuery([] { return std::optional<std::string>("RollerQueen"); });
  EXPECT_EQ(GameCommon::CheckPlayerName(""), "RollerQueen");
  EXPECT_EQ(GameCommon::CheckPlayerName("Guest"), "RollerQueen");
  EXPECT_EQ(GameCommon::CheckPlayerName("Ann"), "Ann");
  GameCommon::SetSignedInPlayerQuery(
      [] { return std::optional<std::string>("AVeryLongAccountName"); });
  EXPECT_EQ(GameCommon::CheckPlayerName(""), "AVeryLongAccoun");
  GameCommon::SetSignedInPlayerQuery([] { return std::optional<std::string>(); });
  EXPECT_TRUE(IsNumberedDefault(GameCommon::CheckPlayerName("")));
}

TEST(GameCommon, BallStatsMapOntoThePhysicalRanges) {
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalTopSpeed(0), 16);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalTopSpeed(0.5f), 19);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalTopSpeed(2), 22);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalHandling(-1), 0.9f);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalHandling(1), 1.5f);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalTopSpeed(), 22);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalMaxTopSpeed(), 22);
  EXPECT_FLOAT_EQ(GameCommon::GetPhysicalHandling(), 1.5f);
  EXPECT_EQ(GameCommon::GetVisualBodyLevel(1), 5);
}

TEST(GameCommon, GameTimeTexts) {
  const struct {
    int ms;
    bool showZero;
    int size;
    const char* text;
  } cases[] = {
      {0, false, 50, "--:--"},
      {-20, false, 50, "--:--"},
      {0, true, 50, "0:00<size=50%>.000</size>"},
      {65370, false, 60, "1:05<size=60%>.370</size>"},
      {5, false, 60, "0:00<size=60%>.005</size>"},
      {3725042, false, 70, "62:05<size=70%>.042</size>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameCommon::FormatGameTime(c.ms, c.showZero, c.size), c.text) << c.ms;
  }
  EXPECT_EQ(GameCommon::GetGameTimeDifference(1000, 65370), 64370);
  EXPECT_EQ(GameCommon::GetGameTimeDifference(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(GameCommon, CompactTimeTexts) {
  const struct {
    float seconds;
    bool hours, minutes;
    const char* text;
  } cases[] = {
      {0, true, true, ""},
      {-3, false, false, ""},
      {42, false, false, "42"},
      {42, false, true, "0:42"},
      {42, true, false, "0:00:42"},
      {125, false, false, "2:05"},
      {3725, false, false, "1:02:05"},
      {59.999f, false, false, "1:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameCommon::FormatTime(c.seconds, c.hours, c.minutes), c.text) << c.seconds;
  }
}

TEST(GameCommon, NamesAndCurrencies) {
  EXPECT_EQ(GameCommon::GetEnvironmentShortName(1), "Arena 1");
  EXPECT_EQ(GameCommon::GetEnvironmentShortName(6), "unknown short name");
  EXPECT_EQ(GameCommon::GetEnvironmentFullName(4), "Desert City");
  EXPECT_EQ(GameCommon::GetEnvironmentFullName(0), "unknown full name");
  EXPECT_EQ(GameCommon::GetCurrencySymbol("USD"), "$");
  EXPECT_EQ(GameCommon::GetCurrencySymbol("EUR"), "€");
  EXPECT_EQ(GameCommon::GetCurrencySymbol("GBP"), "£");
  EXPECT_EQ(GameCommon::GetCurrencySymbol("JPY"), "¥");
  EXPECT_EQ(GameCommon::GetCurrencySymbol("usd"), "");
}

}  // namespace
}  // namespace game
