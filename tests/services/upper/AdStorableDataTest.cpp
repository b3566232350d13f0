// The ad manager's stored pacing record: read over the stored text, written only when changed,
// a text that does not read never stops the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Prefs.h"
#include "src/services/upper/AdStorableData.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using testing::ServicesFixture;

// Checks how the pacing record moves between its fields and the text in the preferences. Load
// reads the stored text over the fields and clears the change mark, while Save writes only if the
// mark is set and then clears it. Setting a field does not set the mark; markForSaving does, and
// with true it also writes at once. The tests put raw text under the record's own key and read it
// back from there, so they see the stored form and not just the fields.
class AdStorableDataTest : public ServicesFixture {
 protected:
  static std::string Stored() { return engine::Prefs::GetString(AdStorableData::STORAGE_KEY); }
  static void Store(const std::string& text) {
    engine::Prefs::SetString(AdStorableData::STORAGE_KEY, text);
  }
};

TEST_F(AdStorableDataTest, StartsWithTwentySecondIntervalsAndEverythingElseEmpty) {
  const AdStorableData record;
  EXPECT_EQ(record.InterstitialFinishTimeInterval, 20);
  EXPECT_EQ(record.InterstitialDelayForRewarded, 20);
  // Compared as one string, so a changed key, order or number format shows up here.
  EXPECT_EQ(engine::JsonRecord::Write(record),
            R"({"InterstitialFinishTimeInterval":20,"InterstitialDelayForRewarded":20,)"
            R"("LastInterstitialShowTotalPlayTime":0,"InterstitialDelayForAppBackground":0,)"
            R"("InterstitialNotBefore":0,"NewInterstitialNotBefore":0,)"
            R"("InterstitialNotBeforeCumulative":0,"TotalPlayTime":0,)"
            R"("NewLastInterstitialTotalPlaytime":0,"LastRewardedVideosTotalPlaytime":[],)"
            R"("didInitLastRVsTotalPlaytimeForVariant4":false,)"
            R"("didInitLastRVsTotalPlaytimeForDynamicWindow":false})");
  // Nothing stored: the constructor's values, unmarked.
  AdStorableData loaded;
  loaded.Load();
  EXPECT_EQ(engine::JsonRecord::Write(loaded), engine::JsonRecord::Write(record));
  EXPECT_FALSE(loaded.IsMarked());
}

TEST_F(AdStorableDataTest, LoadReadsOverTheRecordAndResetsBothIntervals) {
  Store(R"({"InterstitialFinishTimeInterval": 45, "InterstitialDelayForRewarded": 90,
            "LastInterstitialShowTotalPlayTime": 812.5, "InterstitialDelayForAppBackground": 7,
            "TotalPlayTime": 1200, "LastRewardedVideosTotalPlaytime": [1000, 1100],
            "didInitLastRVsTotalPlaytimeForVariant4": true})");
  AdStorableData record;
  record.InterstitialNotBefore = 33;  // not in the text: kept
  // Marked first, so that the check after Load shows the mark being cleared and not merely never
  // set.
  record.markForSaving();
  record.Load();
  // The text holds 45 and 90, yet both intervals are back at 20 after Load, so stored values for
  // these two have no effect.
  EXPECT_EQ(record.InterstitialFinishTimeInterval, 20);
  EXPECT_EQ(record.InterstitialDelayForRewarded, 20);
  EXPECT_EQ(record.LastInterstitialShowTotalPlayTime, 812.5f);
  EXPECT_EQ(record.InterstitialDelayForAppBackground, 7);
  EXPECT_EQ(record.TotalPlayTime, 1200);
  EXPECT_EQ(record.LastRewardedVideosTotalPlaytime, (std::vector<float>{1000, 1100}));
  EXPECT_TRUE(record.didInitLastRVsTotalPlaytimeForVariant4);
  EXPECT_EQ(record.InterstitialNotBefore, 33);
  EXPECT_FALSE(record.IsMarked());

  // A list stored as none reads as an empty one.
  Store(R"({"LastRewardedVideosTotalPlaytime": null, "TotalPlayTime": 5})");
  // Loads over the same record, so the null has to empty a list that holds 1000 and 1100 from the
  // first text.
  record.Load();
  EXPECT_TRUE(record.LastRewardedVideosTotalPlaytime.empty());
  EXPECT_EQ(record.TotalPlayTime, 5);
}

TEST_F(AdStorableDataTest, AnUnreadableRecordIsLoggedOnceAndReplacedByTheNextSave) {
  // Well-formed JSON, 200 lists nested in one another, which must end in the same single logged
  // error as the broken texts.
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += "[";
  for (int i = 0; i < 200; ++i) deep += "]";
  const std::string unreadable[] = {
      R"({"TotalPlayTime": 12,)",                          // not JSON
      R"({"TotalPlayTime": "twelve"})",                    // a text where a number goes
      R"({"LastRewardedVideosTotalPlaytime": [1, "x"]})",  // a list of the wrong things
      R"({"didInitLastRVsTotalPlaytimeForVariant4": 1, "TotalPlayTime": 9})",
      R"([1, 2, 3])",  // not a record at all
      "",
      deep,
  };
  for (const std::string& text : unreadable) {
    // Cut to 40 characters, because the nested text is 400 long.
    SCOPED_TRACE(text.substr(0, 40));
    Store(text);
    engine::LogCapture log;
    AdStorableData record;
    record.Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[AdController]"));
    // A failed read leaves no partial values: the text with a valid TotalPlayTime of 9 beside a
    // wrongly typed flag still gives a record equal to a new one.
    EXPECT_EQ(engine::JsonRecord::Write(record), engine::JsonRecord::Write(AdStorableData{}));
    // Left as it is until the next save replaces it with a record that reads.
    EXPECT_EQ(Stored(), text);
    record.TotalPlayTime = 3;
    record.markForSaving(true);
    AdStorableData again;
    // A second record does the reading, so the 3 can only have come from the stored text.
    again.Load();
    EXPECT_EQ(again.TotalPlayTime, 3);
  }
}

TEST_F(AdStorableDataTest, SavesIndentedJsonOnlyWhenChanged) {
  // A marker text: whatever Save writes would replace it, so finding it again means that nothing
  // was written.
  Store("untouched");
  AdStorableData record;
  record.TotalPlayTime = 77;
  record.Save();
  EXPECT_EQ(Stored(), "untouched");

  // Without the force argument the mark alone stores nothing; the write waits for Save.
  record.markForSaving();
  EXPECT_EQ(Stored(), "untouched");
  record.Save();
  const std::string written = Stored();
  EXPECT_EQ(written, engine::JsonRecord::Write(record, true));
  // Pins the layout as well: one field to a line, indented by four spaces.
  EXPECT_NE(written.find("{\n    \"InterstitialFinishTimeInterval\": 20,\n"), std::string::npos);
  EXPECT_FALSE(record.IsMarked());
  // A second save after it writes nothing.
  Store("untouched");
  record.Save();
  EXPECT_EQ(Stored(), "untouched");
  // Forced: at once.
  record.markForSaving(true);
  // No field has changed since the first save, so the forced write gives the same text.
  EXPECT_EQ(Stored(), written);
}

TEST_F(AdStorableDataTest, KeepsTheLastTwoRewardTimes) {
  AdStorableData record;
  // AddRewardTime takes the time from TotalPlayTime. The third call pushes out 100, the oldest,
  // and leaves 200 and 300 in the order they were added.
  for (float at : {100.0f, 200.0f, 300.0f}) {
    record.TotalPlayTime = at;
    record.AddRewardTime();
  }
  EXPECT_EQ(record.LastRewardedVideosTotalPlaytime, (std::vector<float>{200, 300}));
}

}  // namespace
}  // namespace game
