// Offline earnings: the consent, the welcome-back reward and the come-back notifications.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/DateTime.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "src/economy/OfflineEarningsController.h"
#include "tests/economy/SessionFixture.h"
#include "tests/support/ServiceEvents.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Prefs;
using engine::TimeSpan;

// The texts as bytes, so the emoji, the typographic apostrophe and the variation selectors are
// checked one by one.
const std::string REWARDS_TEXT =
    "Come back to claim your rewards! \xF0\x9F\x8E\x81\xF0\x9F\x8E\x81\xF0\x9F\x8E\x81";
// The hex escapes are UTF-8 bytes, four for the symbol here, so an expectation compares the exact
// bytes and not what an editor or a font makes of them.
const std::string ROLL_TEXT = "Let's roll! \xF0\x9F\x8E\xB1";
const std::string SPHERE_TEXT =
    "You can unlock a new sphere! "
    "\xF0\x9F\xA7\xB6\xF0\x9F\x8E\xB1\xE2\x9A\xBD\xF0\x9F\x8F\x80\xF0\x9F\x8F\x89";
// A set, because the order in which the texts turn up does not matter, only that each one does and
// no other. A hex escape in C++ takes in every hex digit after it, so the character that follows
// one must not be 0-9 or a-f: the space and the "s" here end it properly.
const std::set<std::string> HALLOWEEN_TEXTS = {
    "We miss you! \xF0\x9F\x8E\x83\xF0\x9F\x8E\x83",
    "\xF0\x9F\x92\x80 Ready for an Epic race? 1..2..3 go! \xF0\x9F\x92\x80",
    "\xE2\x9A\xB0\xEF\xB8\x8F It\xE2\x80\x99s Halloween, come and play! \xE2\x9A\xB0\xEF\xB8\x8F",
};

class OfflineEarningsTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    CreateSessionManager();
  }

  // Creates the controller on first use and not in SetUp, because creation itself registers the
  // channel, reads the stored consent and cancels leftovers. A test can therefore prepare the
  // store, the log capture or the notifications first.
  OfflineEarningsController* Controller() {
    if (!controller) controller = OfflineEarningsController::Create();
    return controller;
  }
  // The grant comes one frame after the request, hence the single Play. A failed ASSERT in a
  // helper ends only the helper; the test that called it runs on.
  void Consent() {
    Controller()->RequestAutorization();
    Play(1);
    ASSERT_TRUE(Controller()->HasAuthorisation());
  }
  void RelaunchGame() {
    // The old pointer belongs to the run that Relaunch ends. With it cleared, the next
    // Controller() call builds a new one from the store. Relaunch does not flush, so a test that
    // wants its consent carried over must go to the background first.
    controller = nullptr;
    Relaunch();
    CreateSessionManager();
  }

  static engine::NotificationService& Notifications() {
    return engine::PlatformServices::Get().Notifications();
  }
  // The notification stand-in's calls, in order.
  std::vector<nlohmann::json> NotificationCalls(const std::string& event) const {
    return engine::testing::ServiceEvents(folder.Path(), "notifications", event);
  }
  // Reads the whole log of the test, oldest first, including cancels made when the controller was
  // created. Tests that care about one step compare from a remembered size.
  std::vector<int> CancelledIds() const {
    std::vector<int> ids;
    for (const auto& call : NotificationCalls("Cancel")) ids.push_back(call["id"].get<int>());
    return ids;
  }

  // Puts the season straight into the static slot and marks it as loaded, so the controller sees
  // these dates and not those of the shipped asset.
  void UseSeason(SeasonID id, engine::DateTime start, engine::DateTime end) {
    auto details = std::make_shared<SeasonDetails>();
    details->seasonID = id;
    details->dateStart = DateStruct(start);
    details->dateEnd = DateStruct(end);
    SeasonDetails::_currentSeasonDetails = details;
    SeasonDetails::currentSeasonDetailsLoaded = true;
  }

  OfflineEarningsController* controller = nullptr;
};

// In the order in which the controller cancels them, since the comparison is between vectors. The
// fourth id is cancelled even when only three were scheduled.
const std::vector<int> ALL_IDS = {66601, 66602, 66603, 66604};

TEST_F(OfflineEarningsTest, TheRewardFollowsTheTimeAwayOnceConsented) {
  Consent();
  struct Case {
    double away;
    int coins;
  };
  // The amounts agree with 25 + 1975 * t * (2 - t), where t is the seconds away divided by 604800,
  // a week. For one day t is 1/7, which gives 548.98 and so 549 coins. Below 300 seconds there is
  // nothing; one second past the week the amount drops from 2000 to a flat 300.
  const Case cases[] = {
      {0, 0},
      {299, 0},
      {300, 27},
      {3600, 48},
      // The curve lands exactly on a half here: it goes to the even neighbour, up or down.
      {89719, 568},
      {134253, 804},
      {86400, 549},
      {3 * 86400, 1355},
      {7 * 86400, 2000},
      {7 * 86400 + 1, 300},
      {30 * 86400, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    // The stays follow one another in one run without adding up: each reward counts from the
    // latest move to the background.
    Away(c.away);
    // Asked twice with distant levels: the level does not change the amount, and asking does not
    // use it up.
    EXPECT_EQ(Controller()->GetCurrentOfflineEarningsForLevel(1), c.coins);
    EXPECT_EQ(Controller()->GetCurrentOfflineEarningsForLevel(250), c.coins);
  }
  // The raw curve has no threshold and no rounding.
  EXPECT_FLOAT_EQ(OfflineEarningsController::timeToReward(0), 25.0f);
  // Half a week: t is 0.5, so t * (2 - t) is 0.75.
  EXPECT_FLOAT_EQ(OfflineEarningsController::timeToReward(302400), 25.0f + 1975.0f * 0.75f);
  EXPECT_FLOAT_EQ(OfflineEarningsController::timeToReward(604800), 2000.0f);
  EXPECT_FLOAT_EQ(OfflineEarningsController::timeToReward(604801), 300.0f);
}

TEST_F(OfflineEarningsTest, TheRewardAtStartUpCountsFromThePreviousRunsLastBackgroundMove) {
  Consent();
  // Needed for two things: it stamps the moment the day is counted from, and it flushes that stamp
  // together with the consent. The relaunch would lose both otherwise.
  GoToBackground();
  AdvanceUtc(86400);
  RelaunchGame();
  EXPECT_EQ(Controller()->GetCurrentOfflineEarningsForLevel(3), 549);
}

TEST_F(OfflineEarningsTest, BeforeTheConsentThereIsNoRewardAndNothingIsScheduled) {
  // Someone else's notification on the same ids must survive: without consent nothing is ours.
  engine::NotificationChannel other;
  other.id = "other";
  Notifications().RegisterChannel(other);
  // Takes an id the controller uses too, on a foreign channel, so a careless cancel or a
  // reschedule would show.
  ASSERT_TRUE(Notifications().Schedule({66601, "other", "t", "x", "", "", 60}));

  EXPECT_FALSE(Controller()->DidRequestAuthorisation());
  EXPECT_FALSE(Controller()->HasAuthorisation());
  GoToBackground();
  // Still the foreign one alone: the move to the background neither removed it nor added any.
  EXPECT_EQ(Notifications().Pending().size(), 1u);
  StayAway(86400);
  Resume();
  // With the consent, the same day away would be worth 549 coins.
  EXPECT_EQ(Controller()->GetCurrentOfflineEarningsForLevel(1), 0);
  EXPECT_TRUE(CancelledIds().empty());
  // The one call is the test's own.
  EXPECT_EQ(NotificationCalls("Schedule").size(), 1u);
}

TEST_F(OfflineEarningsTest, InitRegistersTheChannel) {
  Controller();
  const auto calls = NotificationCalls("RegisterChannel");
  ASSERT_EQ(calls.size(), 1u);
  const auto& channel = calls[0];
  EXPECT_EQ(channel["id"], "Quastel2");
  EXPECT_EQ(channel["name"], "Quastel2");
  EXPECT_EQ(channel["description"], "Generic notifications");
  EXPECT_EQ(channel["importance"], 3);
  for (const char* option :
       {"canBypassDoNotDisturb", "canShowBadge", "enableLights", "enableVibration"}) {
    EXPECT_EQ(channel[option], false) << option;
  }
  // Init runs once however often the operations call it.
  Controller()->Init();
  Controller()->HasAuthorisation();
  EXPECT_EQ(NotificationCalls("RegisterChannel").size(), 1u);
}

TEST_F(OfflineEarningsTest, TheConsentArrivesAFrameLaterIsStoredAndCountsOnce) {
  Controller()->RequestAutorization();
  EXPECT_TRUE(Controller()->DidRequestAuthorisation());
  EXPECT_FALSE(Controller()->HasAuthorisation());
  // The request is stored at once, before the answer is known. The comparison is on the exact
  // text, so field order and the indent of four spaces count as well.
  EXPECT_EQ(Prefs::GetString(OfflineEarningsData::STORAGE_KEY),
            "{\n    \"didRequestAuthorisation\": true,\n    \"hasAuthorisation\": false\n}");
  Play(1);
  EXPECT_TRUE(Controller()->HasAuthorisation());
  EXPECT_EQ(Prefs::GetString(OfflineEarningsData::STORAGE_KEY),
            "{\n    \"didRequestAuthorisation\": true,\n    \"hasAuthorisation\": true\n}");

  // The session's background flush takes the record to the next run.
  GoToBackground();
  // The new controller starts from the stored text alone, so both flags must come from there.
  RelaunchGame();
  EXPECT_TRUE(Controller()->DidRequestAuthorisation());
  EXPECT_TRUE(Controller()->HasAuthorisation());

  // A second request neither saves nor starts the routine again.
  Prefs::DeleteKey(OfflineEarningsData::STORAGE_KEY);
  // With the key deleted beforehand, any save would bring it back and be noticed. The two frames
  // leave time for a routine that was started by mistake to finish and save.
  Controller()->RequestAutorization();
  Play(2);
  EXPECT_FALSE(Prefs::HasKey(OfflineEarningsData::STORAGE_KEY));
}

TEST_F(OfflineEarningsTest, TheBackgroundSchedulesComeBackNotificationsAndResumeCancelsThem) {
  Consent();
  // Creating the controller may already have logged cancels; they are cut off before the
  // comparison below.
  const size_t cancelsBefore = CancelledIds().size();
  GoToBackground();
  const auto pending = Notifications().Pending();
  struct Expected {
    int id;
    double delay;
    // Refers to the constants at the top, which outlive the array.
    const std::string& text;
  };
  // Each delay is 900 seconds short of a whole number of days: 86400 - 900 = 85500 for one day,
  // 259200 - 900 = 258300 for three and 604800 - 900 = 603900 for seven.
  const Expected expected[] = {
      {66601, 85500, REWARDS_TEXT}, {66602, 258300, ROLL_TEXT}, {66603, 603900, SPHERE_TEXT}};
  // Must stop the test on a mismatch, because the loop indexes the expected array by the pending
  // one's size.
  ASSERT_EQ(pending.size(), std::size(expected));
  for (size_t i = 0; i < pending.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(pending[i].id, expected[i].id);
    EXPECT_EQ(pending[i].text, expected[i].text);
    EXPECT_EQ(pending[i].title, "Skarvel");
    EXPECT_EQ(pending[i].channelId, "Quastel2");
    EXPECT_EQ(pending[i].smallIcon, "icon_small");
    EXPECT_EQ(pending[i].largeIcon, "icon_large");
    // An absolute UTC time. The fake clock has not moved since the pause, so utcTicks is still the
    // moment of scheduling; the check has to come before StayAway.
    EXPECT_EQ(pending[i].fireTimeTicks,
              utcTicks + static_cast<int64_t>(expected[i].delay * TimeSpan::TICKS_PER_SECOND));
  }

  // Ten minutes, well short of the first delay, so the list is empty afterwards because of the
  // cancel and not because something fired.
  StayAway(600);
  Resume();
  EXPECT_TRUE(Notifications().Pending().empty());
  const std::vector<int> cancelled = CancelledIds();
  EXPECT_EQ(std::vector<int>(cancelled.begin() + cancelsBefore, cancelled.end()), ALL_IDS);

  // Each stay away schedules them anew.
  GoToBackground();
  EXPECT_EQ(Notifications().Pending().size(), 3u);
}

TEST_F(OfflineEarningsTest, DuringHalloweenAFourthNotificationCarriesOneOfThreeTexts) {
  // Dereferences the optional unchecked, so it is for real calendar days only.
  const auto day = [](int year, int month, int dayOfMonth) {
    return *engine::DateTime::FromCalendar(year, month, dayOfMonth, 0, 0, 0, 0,
                                           engine::DateTimeKind::Utc);
  };
  struct Case {
    SeasonID season;
    engine::DateTime now;
    bool halloween;
  };
  // Both conditions are tried apart: the right season one day after its end on 2 November, and a
  // date inside the range under another season's id.
  const Case cases[] = {
      {SeasonID::Halloween_2023, day(2026, 10, 31), true},
      {SeasonID::Halloween_2023, day(2026, 11, 3), false},
      {SeasonID::Xmass_2023, day(2026, 10, 31), false},
  };
  Consent();
  // A fixed seed makes the draws repeatable, so whether thirty stays show all three texts does not
  // vary between runs. The fixture puts the generator's state back in TearDown.
  engine::Random::InitState(20261031);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.ToIsoString() + " season " + std::to_string(static_cast<int>(c.season)));
    UseSeason(c.season, day(2026, 10, 20), day(2026, 11, 2));
    // The fixture's clock reads this field, so the assignment is a jump in time, forwards to 3
    // November and then back to 31 October.
    utcTicks = c.now.Ticks();
    std::set<std::string> texts;
    for (int stay = 0; stay < (c.halloween ? 30 : 1); ++stay) {
      GoToBackground();
      const auto pending = Notifications().Pending();
      ASSERT_EQ(pending.size(), c.halloween ? 4u : 3u);
      for (const auto& notification : pending) {
        if (notification.id != 66604) continue;
        // 81900 seconds are 22 hours 45 minutes, an hour before the first of the regular ones at
        // 85500.
        EXPECT_EQ(notification.fireTimeTicks, utcTicks + 81900 * TimeSpan::TICKS_PER_SECOND);
        texts.insert(notification.text);
      }
      Resume();
      // Without this the next stay would find the old ones still pending, and the counts above
      // would mean nothing.
      EXPECT_TRUE(Notifications().Pending().empty());
    }
    // For the other cases the empty set says that id 66604 did not appear at all.
    EXPECT_EQ(texts, c.halloween ? HALLOWEEN_TEXTS : std::set<std::string>{});
  }
}

TEST_F(OfflineEarningsTest, TheNextStartCancelsWhatThePreviousRunLeftPending) {
  Consent();
  // Left without a Resume, which would have cancelled them in the same run.
  GoToBackground();
  RelaunchGame();
  // The stand-in keeps its schedule across runs, like the phone would.
  ASSERT_EQ(Notifications().Pending().size(), 3u);
  // Creating the controller is the step under test: the session manager already exists at this
  // point and the three are still there.
  Controller();
  EXPECT_TRUE(Notifications().Pending().empty());
}

TEST_F(OfflineEarningsTest, AnUnreadableRecordMeansNoConsentUntilItIsWrittenAgain) {
  Prefs::SetString(OfflineEarningsData::STORAGE_KEY, "{\"didRequestAuthorisation\": tru");
  // In place before the first Controller() call, since the record is read, and the error logged,
  // during creation.
  engine::LogCapture log;
  EXPECT_FALSE(Controller()->DidRequestAuthorisation());
  EXPECT_TRUE(log.Contains(LogLevel::Error, OfflineEarningsData::STORAGE_KEY));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "{\"didRequestAuthorisation\": tru"));
  Away(86400);
  EXPECT_EQ(Controller()->GetCurrentOfflineEarningsForLevel(1), 0);

  // The request writes the whole record anew, so the broken text is replaced and not patched.
  Controller()->RequestAutorization();
  EXPECT_EQ(Prefs::GetString(OfflineEarningsData::STORAGE_KEY),
            "{\n    \"didRequestAuthorisation\": true,\n    \"hasAuthorisation\": false\n}");
}

}  // namespace
}  // namespace game
