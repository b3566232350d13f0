// The typed preference wrapper: defaults, stored encodings, text forms and version detection.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/Application.h"
#include "engine/storage/Prefs.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/Utils.h"
#include "tests/economy/SaveDataFixture.h"

namespace game {
namespace {

using engine::DateTime;
using engine::Prefs;
using engine::Vector3;

class UserPrefsTest : public SaveDataFixture {};

TEST_F(UserPrefsTest, MissingKeysGiveTheCallersDefault) {
  EXPECT_EQ(UserPrefs::GetString("none", "fallback"), "fallback");
  // The defaults differ from zero and empty values, so a getter that ignores its second argument
  // fails.
  EXPECT_EQ(UserPrefs::GetInt("none", -7), -7);
  EXPECT_EQ(UserPrefs::GetFloat("none", 2.5f), 2.5f);
  EXPECT_TRUE(UserPrefs::GetBool("none", true));
  EXPECT_EQ(UserPrefs::GetDate("none", DateTime(42)).Ticks(), 42);
  EXPECT_EQ(UserPrefs::GetVector3("none", Vector3(1, 2, 3)), Vector3(1, 2, 3));
  // A key of another type counts as present but reads as the caller's default.
  UserPrefs::SetString("text", "abc");
  EXPECT_EQ(UserPrefs::GetInt("text", 9), 9);
  // Deleting a key that does not exist is allowed and does not create it.
  UserPrefs::DeleteKey("none");
  EXPECT_FALSE(UserPrefs::HasKey("none"));
}

TEST_F(UserPrefsTest, ValuesSurviveAFlushAndRelaunch) {
  UserPrefs::SetString("s", "zwölf");
  UserPrefs::SetInt("i", -12);
  UserPrefs::SetFloat("f", 0.1f);
  UserPrefs::SetBool("b", true);
  // This tick count does not fit an int and is too large for a double to hold exactly, so it only
  // survives if no such conversion takes place.
  UserPrefs::SetDate("d", DateTime(638712345678901234LL));
  UserPrefs::SetVector3("v", Vector3(0.1f, -2.5e-8f, 3e30f));
  ASSERT_TRUE(UserPrefs::Save());
  Relaunch();
  EXPECT_EQ(UserPrefs::GetString("s", ""), "zwölf");
  EXPECT_EQ(UserPrefs::GetInt("i", 0), -12);
  EXPECT_EQ(UserPrefs::GetFloat("f", 0), 0.1f);
  EXPECT_TRUE(UserPrefs::GetBool("b", false));
  // Reading through Prefs shows the stored form: a bool is the int 1, and a date is its tick count
  // as decimal text.
  EXPECT_EQ(Prefs::GetInt("b"), 1);
  EXPECT_EQ(UserPrefs::GetDate("d", DateTime()).Ticks(), 638712345678901234LL);
  EXPECT_EQ(Prefs::GetString("d"), "638712345678901234");
  EXPECT_EQ(UserPrefs::GetVector3("v", Vector3()), Vector3(0.1f, -2.5e-8f, 3e30f));
}

TEST_F(UserPrefsTest, FlagsAreAnyNonZeroInt) {
  for (int stored : {2, -1, 1}) {
    UserPrefs::SetInt("flag", stored);
    EXPECT_TRUE(UserPrefs::GetBool("flag", false)) << stored;
  }
  UserPrefs::SetInt("flag", 0);
  // The default is true here, so false can only come from the stored 0.
  EXPECT_FALSE(UserPrefs::GetBool("flag", true));
}

TEST_F(UserPrefsTest, DateTextsThatAreNotTickCountsGiveTheDefault) {
  const DateTime fallback(777);
  // 3155378976000000000 is one tick above the largest date, and the twenty nines do not fit a
  // 64-bit integer. The others are empty, negative or not made of digits alone. Both ends of the
  // range, 0 and the maximum, are accepted below.
  for (const char* text :
       {"", "abc", "12.5", "1e5", "-1", "3155378976000000000", "99999999999999999999", "12 34"}) {
    UserPrefs::SetString("d", text);
    EXPECT_EQ(UserPrefs::GetDate("d", fallback).Ticks(), 777) << '"' << text << '"';
  }
  UserPrefs::SetString("d", "0");
  EXPECT_EQ(UserPrefs::GetDate("d", fallback).Ticks(), 0);
  UserPrefs::SetString("d", "3155378975999999999");
  EXPECT_EQ(UserPrefs::GetDate("d", fallback).Ticks(), DateTime::MAX_TICKS);
}

TEST_F(UserPrefsTest, VectorTextsReadWholeOrNotAtAll) {
  const Vector3 fallback(7, 8, 9);
  // Three numbers are required. "1||3" has an empty part, "1|2|3|" has a fourth empty one, and
  // "1,5" uses a comma as its decimal mark. NaN is refused, though infinity is accepted below, as
  // is a space before a number.
  for (const char* text :
       {"", "1|2", "1|2|3|4", "1|2|x", "1||3", "NaN|2|3", "1|2|NaN", "1,5|2|3", "1|2|3|"}) {
    UserPrefs::SetString("v", text);
    EXPECT_EQ(UserPrefs::GetVector3("v", fallback), fallback) << '"' << text << '"';
  }
  UserPrefs::SetString("v", "Infinity|-2.5| 3");
  const Vector3 read = UserPrefs::GetVector3("v", fallback);
  EXPECT_TRUE(std::isinf(read.x));
  EXPECT_EQ(read.y, -2.5f);
  EXPECT_EQ(read.z, 3.0f);
  EXPECT_EQ(UserPrefs::Vector3ToText(Vector3(1.5f, -0.25f, 100)), "1.5|-0.25|100");
}

struct LaunchCase {
  const char* name;
  const char* stored;  // nullptr: nothing stored
  bool newInstall;
  bool newVersion;
};

TEST_F(UserPrefsTest, InitDetectsInstallsUpdatesAndDowngrades) {
  // This string must live as long as the table below, which holds a pointer into it.
  const std::string running = engine::Application::Version();
  // A stored version that differs from the running one counts as new, even when it is higher, as
  // 9.0.0 is. With nothing stored it is an install and not an update.
  const LaunchCase cases[] = {
      {"first launch", nullptr, true, false},
      {"same version", running.c_str(), false, false},
      {"update", "1.1.8", false, true},
      {"downgrade", "9.0.0", false, true},
  };
  for (const LaunchCase& c : cases) {
    // The previous case left the running version stored, which would turn the first launch into an
    // ordinary one. The flags are static, so Init must set them afresh each time.
    UserPrefs::DeleteAll();
    if (c.stored) UserPrefs::SetString("appVersion", c.stored);
    engine::LogCapture log;
    UserPrefs::Init();
    EXPECT_EQ(UserPrefs::isNewInstall, c.newInstall) << c.name;
    EXPECT_EQ(UserPrefs::isNewVersion, c.newVersion) << c.name;
    EXPECT_EQ(UserPrefs::previousAppVersion, c.stored ? c.stored : "") << c.name;
    // Init replaces the stored version, so the next launch with the same build counts as
    // unchanged.
    EXPECT_EQ(UserPrefs::GetString("appVersion", ""), running) << c.name;
    const std::string line = "Application.version: " + running +
                             " isNewInstall: " + (c.newInstall ? "True" : "False") +
                             " isNewVersion: " + (c.newVersion ? "True" : "False") +
                             " previousAppVersion: " + (c.stored ? c.stored : "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, line)) << c.name;
  }
}

TEST(ApplicationVersion, IsAboveTheLastVersionWhoseDataIsWipedAtStart) {
  // Start-up wipes balls and coins of data left by 1.1.8 and older: our own version must be newer.
  EXPECT_EQ(engine::Application::Version(), "2.0.0");
  // Versions are compared as numbers because text order goes wrong once a part has two digits:
  // "1.10.0" sorts before "1.9.0".
  EXPECT_GT(Utils::ConvertVersionToInt(engine::Application::Version()),
            Utils::ConvertVersionToInt("1.1.8"));
  EXPECT_GE(Utils::ConvertVersionToInt(engine::Application::Version()),
            Utils::ConvertVersionToInt("1.1.9"));
}

}  // namespace
}  // namespace game
