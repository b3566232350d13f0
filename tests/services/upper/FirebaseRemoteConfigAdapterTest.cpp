// The remote-configuration adapter on the service stand-in, on a manual clock: its set-up order,
// stored short and unreadable records, failed and throttled fetches, menu entry before and after
// the activation, truncated segments, the 20 s app event over uneven frames; and its app events
// against a recording fake, one of which throws.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/Time.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/Single.h"
#include "src/services/upper/FirebaseRemoteConfigAdapter.h"
#include "tests/services/upper/AnalyticsFixture.h"
#include "tests/support/ServiceEvents.h"

namespace game {
namespace {

using engine::LogLevel;

// Two fixtures drive the adapter: one runs the services over a settings file and reads back the
// log of their calls, the other records app events in a fake. The adapter reads its stored record
// when it is made, so a test must start the services, store the record and only then ask for
// Instance(). Running frames moves the clock, which lets the fetch finish and the values be
// activated. They reach the adapter's own data and the preference store only through
// UpdateLocalConfig().
constexpr const char* KEY = "STORED_FIREBASE_REMOTECONFIG_DATA";

// Builds the stored text from three independent lists. Their lengths are not checked, so a test
// can write a record with fewer entries than the five tests the adapter knows.
std::string Record(const std::vector<int>& segments, const std::vector<bool>& parts,
                   const std::vector<bool>& activated) {
  nlohmann::json json;
  json["segmentValues"] = segments;
  json["partValues"] = parts;
  json["segmentIsActivated"] = activated;
  return json.dump();
}

// The stand-in configured by the test's settings, frames of a length the test picks.
class RemoteConfigStandInTest : public testing::ServicesFixture {
 protected:
  // Leaves out the base set-up on purpose: the services read their settings when they start, and
  // those are known only once the test calls Launch().
  void SetUp() override { Singles::ResetForTests(); }
  // The base is torn down only if Launch() ran its set-up; the singles are reset in either case.
  void TearDown() override {
    if (launched) ServicesFixture::TearDown();
    Singles::ResetForTests();
  }

  // The services started over the stand-in's settings; the preference store is open from here.
  void Launch(const std::string& remoteConfigSettings) {
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before the services start on the next one.
    std::ofstream(temp.Path() / "services.json")
        << R"({"remoteConfig": )" << remoteConfigSettings << "}";
    ServicesFixture::SetUp();
    launched = true;
    // The engine takes ownership of the clock. The raw pointer kept here is for changing the step
    // and holds only while the engine keeps this clock.
    auto owned = std::make_unique<engine::DeterministicFrameClock>(1.0 / 60.0);
    clock = owned.get();
    engine.SetFrameClock(std::move(owned));
    // Lifts the cap on frame length, so that frames of many seconds, such as the 15.5 s one below,
    // are not shortened.
    engine::Time::SetMaximumDeltaTime(1000);
  }

  // The step has to be set before the frame runs, because that frame is the one that takes it.
  void Frame(double seconds) {
    clock->SetStep(seconds);
    engine.RunFrame();
  }
  // Names of all logged remote-configuration calls in the order they were made, so a comparison
  // checks both the order and that nothing extra was called.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& line : engine::testing::ServiceEvents(temp.Path(), "remote_config")) {
      calls.push_back(line["event"]);
    }
    return calls;
  }
  int Sent(const std::string& name) const {
    int count = 0;
    for (const auto& line :
         engine::testing::ServiceEvents(temp.Path(), "remote_config", "RecordEvent")) {
      count += line["name"] == name;
    }
    return count;
  }

  bool launched = false;
  engine::DeterministicFrameClock* clock = nullptr;
};

// The stored record has three entries and the adapter five, so the lists are filled up with 0 and
// false. The filled-up values become the service's defaults, which is why tests 4 and 5 appear
// among them.
TEST_F(RemoteConfigStandInTest, SetUpHandsTheStoredValuesOverThenFetchesFreshAndActivates) {
  Launch(R"({"fetchDelaySeconds": 1, "values": {"ABTest_5_Part": true, "ABTest_5_Segment": 2}})");
  // A record of an older game with three tests.
  UserPrefs::SetString(KEY, Record({4, 1, 9}, {true, false, true}, {false, true, false}));
  FirebaseRemoteConfigAdapter* adapter = FirebaseRemoteConfigAdapter::Instance();

  // Known at once, before the service answers; the grown entries read as not taking part.
  EXPECT_TRUE(adapter->IsPartOfAbTest(ABTestVersion::ABTest_1));
  EXPECT_EQ(adapter->ABTestSegment(ABTestVersion::ABTest_3), 9);
  EXPECT_TRUE(adapter->ABTestIsActivated(ABTestVersion::ABTest_2));
  EXPECT_EQ(adapter->PersistentData().SegmentValues(), (std::vector<int32_t>{4, 1, 9, 0, 0}));
  EXPECT_EQ(adapter->PersistentData().PartValues().size(), 5u);
  EXPECT_EQ(adapter->PersistentData().SegmentIsActivated().size(), 5u);
  const auto defaults = engine::testing::ServiceEvents(temp.Path(), "remote_config", "SetDefaults");
  ASSERT_EQ(defaults.size(), 1u);
  EXPECT_EQ(defaults[0]["defaults"],
            nlohmann::json::parse(R"({"ABTest_1_Part": true, "ABTest_1_Segment": 4,
              "ABTest_2_Part": false, "ABTest_2_Segment": 1, "ABTest_3_Part": true,
              "ABTest_3_Segment": 9, "ABTest_4_Part": false, "ABTest_4_Segment": 0,
              "ABTest_5_Part": false, "ABTest_5_Segment": 0})"));

  // Thirty frames of 0.1 s give 3 s for a fetch that takes 1 s; the bound ends the loop if the
  // fetch never completes.
  for (int i = 0; i < 30 && !adapter->IsRemoteDataFetched(); ++i) Frame(0.1);
  EXPECT_TRUE(adapter->IsRemoteDataFetched());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SetDefaults", "DefaultsSet", "Fetch",
                                               "FetchCompleted", "Activate", "Activated"}));
  const auto fetch = engine::testing::ServiceEvents(temp.Path(), "remote_config", "Fetch");
  // An expiration of zero asks for values from the server and not from the cache of an earlier
  // fetch.
  EXPECT_EQ(fetch[0]["cacheExpirationSeconds"], 0);
  // Activated values wait for the menu.
  EXPECT_FALSE(adapter->IsPartOfAbTest(ABTestVersion::ABTest_5));
}

class FailedFetchTest : public RemoteConfigStandInTest,
                        public ::testing::WithParamInterface<const char*> {};

// Runs once for each status. The service offers segment 5 while the record holds 1, so the segment
// read at the end tells which of the two was used.
TEST_P(FailedFetchTest, LeavesTheRecordForTheRun) {
  Launch(std::string(R"({"fetchDelaySeconds": 0.5, "fetchStatus": ")") + GetParam() +
         R"(", "values": {"ABTest_2_Part": true, "ABTest_2_Segment": 5}})");
  UserPrefs::SetString(KEY, Record({0, 1, 0, 0, 0}, {false, true, false, false, false},
                                   {false, false, false, false, false}));
  FirebaseRemoteConfigAdapter* adapter = FirebaseRemoteConfigAdapter::Instance();
  // The adapter has already read the record. With the key gone, a later write would bring it back
  // and so be noticed.
  UserPrefs::DeleteKey(KEY);
  for (int i = 0; i < 60; ++i) Frame(0.1);
  adapter->UpdateLocalConfig();
  EXPECT_FALSE(adapter->IsRemoteDataFetched());
  EXPECT_EQ(adapter->ABTestSegment(ABTestVersion::ABTest_2), 1);
  EXPECT_FALSE(UserPrefs::HasKey(KEY)) << "nothing changed, nothing written";
  // The list ends at FetchCompleted: after a fetch without success, Activate is not called.
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"SetDefaults", "DefaultsSet", "Fetch", "FetchCompleted"}));
}

INSTANTIATE_TEST_SUITE_P(Statuses, FailedFetchTest, ::testing::Values("failure", "throttled"));

TEST_F(RemoteConfigStandInTest, MenuEntryCopiesOnlyAfterActivationAndWritesOnlyOnAChange) {
  Launch(R"({"fetchDelaySeconds": 2, "values": {"ABTest_2_Part": true, "ABTest_2_Segment": 3.9,
             "ABTest_5_Part": true, "ABTest_5_Segment": "7"}})");
  FirebaseRemoteConfigAdapter* adapter = FirebaseRemoteConfigAdapter::Instance();
  // Only 0.5 s of the 2 s delay have passed, so this menu entry comes before the answer.
  Frame(0.5);
  adapter->UpdateLocalConfig();
  EXPECT_FALSE(UserPrefs::HasKey(KEY)) << "before the activation the menu changes nothing";
  EXPECT_FALSE(adapter->IsPartOfAbTest(ABTestVersion::ABTest_2));

  for (int i = 0; i < 30; ++i) Frame(0.1);
  ASSERT_TRUE(adapter->IsRemoteDataFetched());
  adapter->UpdateLocalConfig();
  EXPECT_TRUE(adapter->IsPartOfAbTest(ABTestVersion::ABTest_2));
  // The service sends 3.9, which is cut to 3, and test 5 sends its segment as the text "7", which
  // is read as a number.
  EXPECT_EQ(adapter->ABTestSegment(ABTestVersion::ABTest_2), 3);
  EXPECT_EQ(adapter->ABTestSegment(ABTestVersion::ABTest_5), 7);
  // Taking part and being activated are separate: a copied value sets the part and the segment but
  // leaves the activation flag alone.
  EXPECT_FALSE(adapter->ABTestIsActivated(ABTestVersion::ABTest_5));
  ASSERT_TRUE(UserPrefs::HasKey(KEY));
  // Both sides are parsed, so the order of the fields and the spacing in the stored text do not
  // matter.
  EXPECT_EQ(nlohmann::json::parse(UserPrefs::GetString(KEY, "")),
            nlohmann::json::parse(Record({0, 3, 0, 0, 7}, {false, true, false, false, true},
                                         {false, false, false, false, false})));

  // The same values again: no write.
  UserPrefs::DeleteKey(KEY);
  adapter->UpdateLocalConfig();
  EXPECT_FALSE(UserPrefs::HasKey(KEY));
}

// The value is raw JSON placed in the settings as it stands, so a case that means a text brings
// its own quotation marks.
struct SegmentCase {
  const char* value;
  int segment;
};

class SegmentTest : public RemoteConfigStandInTest,
                    public ::testing::WithParamInterface<SegmentCase> {};

TEST_P(SegmentTest, IsReadAsANumberAndTruncated) {
  Launch(std::string(R"({"fetchDelaySeconds": 0, "values": {"ABTest_4_Segment": )") +
         GetParam().value + "}}");
  FirebaseRemoteConfigAdapter* adapter = FirebaseRemoteConfigAdapter::Instance();
  for (int i = 0; i < 5; ++i) Frame(0.1);
  ASSERT_TRUE(adapter->IsRemoteDataFetched());
  adapter->UpdateLocalConfig();
  EXPECT_EQ(adapter->ABTestSegment(ABTestVersion::ABTest_4), GetParam().segment)
      << GetParam().value;
}

// Fractions are cut towards zero, so -2.7 gives -2 and not -3. A text that is no number, a number
// beyond 32 bits and a boolean all give 0.
INSTANTIATE_TEST_SUITE_P(Values, SegmentTest,
                         ::testing::Values(SegmentCase{"3.9", 3}, SegmentCase{"-2.7", -2},
                                           SegmentCase{"\"5\"", 5}, SegmentCase{"\"abc\"", 0},
                                           SegmentCase{"1e12", 0}, SegmentCase{"true", 0}));

// All frame lengths are binary fractions, so their sums are exact: 80 frames of 0.25 s make 20 s
// to the bit, and the event needs more than that. The next frame brings 20.125 s, sends, and the
// count starts again from zero.
TEST_F(RemoteConfigStandInTest, TwentySecondEventCountsRealTimeAndDropsTheExcess) {
  Launch(R"({"fetchStatus": "failure"})");
  FirebaseRemoteConfigAdapter::Instance();
  engine::Time::SetTimeScale(0);  // paused play still counts
  // Exactly 20 s is not yet over.
  for (int i = 0; i < 80; ++i) Frame(0.25);
  EXPECT_EQ(Sent("pr_20seconds_played"), 0);
  Frame(0.125);
  EXPECT_EQ(Sent("pr_20seconds_played"), 1);
  // Uneven frames to 45 s in all; the long frame that crosses 20 s again sends once, and its
  // excess is not carried over.
  for (int i = 0; i < 10; ++i) Frame(0.5);
  // The count stood at 5 s after the ten half-second frames, so this frame takes it to 20.5 s. One
  // event goes out and the half second is dropped.
  Frame(15.5);
  EXPECT_EQ(Sent("pr_20seconds_played"), 2);
  for (int i = 0; i < 17; ++i) Frame(0.25);
  Frame(0.125);
  EXPECT_EQ(Sent("pr_20seconds_played"), 2);
  // The total of 20.125, 5, 15.5, 4.25 and 0.125 s. The unscaled time runs on although the time
  // scale is 0.
  EXPECT_DOUBLE_EQ(engine::Time::UnscaledTime(), 45);
}

TEST_F(RemoteConfigStandInTest, TwentySecondEventCountsAFrameLongerThanTheEnginesCap) {
  Launch(R"({"fetchStatus": "failure"})");
  // Has to follow Launch(), which sets a cap of 1000 s.
  engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
  FirebaseRemoteConfigAdapter::Instance();
  Frame(1.0 / 60.0);
  // The first frame after a long stay in the background.
  Frame(25);
  EXPECT_EQ(Sent("pr_20seconds_played"), 1);
  // Capped frames still count whole below the cap, and the long one left no excess.
  for (int i = 0; i < 60; ++i) Frame(0.25);
  // The long frame ended at about 25.02 s. Had the 5.02 s over the limit been kept, these 15 s
  // would have passed 20 s and sent a second event.
  EXPECT_EQ(Sent("pr_20seconds_played"), 1);
  // 15 s and 5.25 s make 20.25 s, counted from zero after the long frame.
  Frame(5.25);
  EXPECT_EQ(Sent("pr_20seconds_played"), 2);
}

class UnreadableRecordTest : public RemoteConfigStandInTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableRecordTest, IsNoRecord) {
  const char* text = GetParam();
  Launch(R"({"fetchStatus": "failure"})");
  UserPrefs::SetString(KEY, text);
  // The capture must exist before the adapter, which reads the record and logs the error while it
  // is being made.
  engine::LogCapture log;
  FirebaseRemoteConfigAdapter* adapter = FirebaseRemoteConfigAdapter::Instance();
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, KEY));
  EXPECT_EQ(adapter->PersistentData().SegmentValues(), std::vector<int32_t>(5, 0));
  EXPECT_EQ(adapter->PersistentData().PartValues(), std::vector<bool>(5, false));
  for (int i = 0; i < 5; ++i) Frame(0.1);
  EXPECT_EQ(UserPrefs::GetString(KEY, ""), text) << "kept for a later look, not overwritten";
}

// A record is refused as a whole: the third text has five good segments, yet the adapter reads
// zeros because the rest does not fit. The others are no JSON, a text in place of a list, a
// fractional segment and a list in place of an object.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableRecordTest,
    ::testing::Values("not json", R"({"segmentValues": "three"})",
                      R"({"segmentValues": [1, 2, 3, 4, 5], "partValues": [1, 0, 1, 0, 1]})",
                      R"({"segmentValues": [1.5, 2, 3, 4, 5]})", "[1, 2, 3]"));

// The app events against a recording fake.
class RemoteConfigEventsTest : public testing::AnalyticsFixture {};

TEST_F(RemoteConfigEventsTest, AppEventsByNameAndTheMilestoneLevels) {
  FirebaseRemoteConfigAdapter* adapter = FirebaseRemoteConfigAdapter::Instance();
  adapter->LogAnyLevelFinish();
  adapter->LogShowAd_Int();
  adapter->LogShowAd_RV();
  // Only 100, 150 and 200 send an event. Their neighbours 99 and 151 and the round 1000 send
  // nothing.
  for (int level : {99, 100, 150, 151, 200, 1000}) adapter->LogNormalLevelFinish(level);
  EXPECT_EQ(remote->events,
            (std::vector<std::string>{"pr_any_level_finish", "pr_show_ad_int", "pr_show_ad_rv",
                                      "pr_finish_level_100", "pr_finish_level_150",
                                      "pr_finish_level_200"}));
}

// The record has to be stored before Instance(), since the segment 6 in the event comes from it.
// The activation is written to the preferences at once, without a menu entry.
TEST_F(RemoteConfigEventsTest, ActivationEventStoresTheFlagAndCarriesTheSegment) {
  StoreRemoteRecord(Record({0, 0, 6, 0, 0}, {false, false, true, false, false},
                           {false, false, false, false, false}));
  FirebaseRemoteConfigAdapter* adapter = FirebaseRemoteConfigAdapter::Instance();
  adapter->SendActivationEventForABTest(ABTestVersion::ABTest_3);
  EXPECT_TRUE(adapter->ABTestIsActivated(ABTestVersion::ABTest_3));
  EXPECT_EQ(nlohmann::json::parse(UserPrefs::GetString(KEY, ""))["segmentIsActivated"],
            nlohmann::json::parse("[false, false, true, false, false]"));
  EXPECT_EQ(remote->events, std::vector<std::string>{"ABTest_3_Activation segment=6"});
}

TEST_F(RemoteConfigEventsTest, AnEventThatThrowsIsLoggedAndPlayGoesOn) {
  FirebaseRemoteConfigAdapter* adapter = FirebaseRemoteConfigAdapter::Instance();
  remote->throwOnEvent = true;
  engine::LogCapture log;
  adapter->LogShowAd_RV();
  adapter->SendActivationEventForABTest(ABTestVersion::ABTest_1);
  // One error for each of the two calls. The exception stays inside the adapter, and the message
  // names the event that was lost, with its segment where it has one.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "pr_show_ad_rv"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ABTest_1_Activation (segment = 0)"));
  remote->throwOnEvent = false;
  adapter->LogShowAd_RV();
  // The two events that threw are not sent again once the service works.
  EXPECT_EQ(remote->events, std::vector<std::string>{"pr_show_ad_rv"});
}

}  // namespace
}  // namespace game
