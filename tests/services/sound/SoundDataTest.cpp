// The sound controller's data: the saved volumes (read, written only when changed, an unreadable
// record never stops the start), the music's start points and their sample positions, and the
// shipped configuration and music set.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "src/services/sound/EnvironmentSoundsHolder.h"
#include "src/services/sound/MusicStartPoints.h"
#include "src/services/sound/SoundConfigurationHolder.h"
#include "src/services/sound/SoundStorableData.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using testing::ServicesFixture;

// Goes to the preferences directly under the record's own key, so a test can plant any text and
// read back exactly what was written without relying on the class it checks.
class SoundStorableDataTest : public ServicesFixture {
 protected:
  static std::string Stored() { return engine::Prefs::GetString(SoundStorableData::STORAGE_KEY); }
  static void Store(const std::string& text) {
    engine::Prefs::SetString(SoundStorableData::STORAGE_KEY, text);
  }
};

// With no stored text, Load leaves both volumes at their starting value 1. With a stored one it
// replaces both, and 0 has to survive as a real volume and not be taken for a missing one.
TEST_F(SoundStorableDataTest, LoadsTheStoredVolumesAndKeepsDefaultsWithoutThem) {
  SoundStorableData fresh;
  fresh.Load();
  EXPECT_EQ(fresh.musicVolume, 1);
  EXPECT_EQ(fresh.soundVolume, 1);

  Store(R"({"musicVolume": 0, "soundVolume": 0.25})");
  SoundStorableData stored;
  // Marked on purpose before loading: Load has to clear the mark, since the record then equals
  // what is stored and has nothing to write.
  stored.MarkChanged();
  stored.Load();
  EXPECT_EQ(stored.musicVolume, 0);
  EXPECT_EQ(stored.soundVolume, 0.25f);
  EXPECT_FALSE(stored.IsChanged());
}

TEST_F(SoundStorableDataTest, AnUnreadableRecordLeavesTheDefaultsWithOneError) {
  // Four different failures: broken syntax, an array where an object is needed, a string for a
  // number, and a null. The last one has a valid soundVolume of 0.5 beside the null, yet both
  // volumes must stay 1, so a half-read record must not show through.
  const std::vector<std::string> texts = {"{not json", "[1, 2]", R"({"musicVolume": "loud"})",
                                          R"({"soundVolume": 0.5, "musicVolume": null})"};
  for (const std::string& text : texts) {
    Store(text);
    // A new capture for each text, so the count of one error belongs to that text alone and does
    // not add up over the loop.
    engine::LogCapture log;
    SoundStorableData record;
    record.Load();
    EXPECT_EQ(record.musicVolume, 1) << text;
    EXPECT_EQ(record.soundVolume, 1) << text;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StoredSoundData")) << text;
  }
}

// An unmarked record must not even create its key. The mark, not a comparison with the stored
// text, decides whether Save writes, as the last step shows.
TEST_F(SoundStorableDataTest, SavesIndentedOnlyWhenChanged) {
  SoundStorableData record;
  record.Save();
  EXPECT_FALSE(engine::Prefs::HasKey(SoundStorableData::STORAGE_KEY));

  record.musicVolume = 0;
  record.MarkChanged();
  record.Save();
  // The whole text is compared, so the order of the fields, the four-space indent and whole
  // numbers without a decimal point are all part of the expected format.
  EXPECT_EQ(Stored(), "{\n    \"musicVolume\": 0,\n    \"soundVolume\": 1\n}");
  EXPECT_FALSE(record.IsChanged());

  // Unmarked again: a second save leaves what another writer put there.
  Store("{}");
  // The stored text now differs from the record, but the first save cleared the mark, so nothing
  // is written and the other text stays.
  record.Save();
  EXPECT_EQ(Stored(), "{}");
}

TEST(MusicStartPoints, RandomPicksNeverTakeTheLastPoint) {
  // A fixed seed makes the 200 picks the same on each run.
  engine::Random::InitState(7);
  std::set<int> picked;
  for (int i = 0; i < 200; ++i) picked.insert(ChooseMusicStartPoint(3, 0, true));
  // Comparing whole sets checks two things at once: index 2, the last of three, never came up, and
  // both 0 and 1 did.
  EXPECT_EQ(picked, (std::set<int>{0, 1}));
  // A single point is the exception: it is also the last one, but there is nothing else to pick,
  // so the answer has to be 0.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ChooseMusicStartPoint(1, 0, true), 0);
}

// Without the random flag the pick is the index after the last one, or 0 once that is past the
// end: after 1 of three comes 2, after 2 comes 0.
TEST(MusicStartPoints, SteppingWrapsPastTheLastPoint) {
  struct Case {
    int count;
    int last;
    int expected;
  };
  const std::vector<Case> cases = {
      {3, 0, 1},
      {3, 1, 2},
      {3, 2, 0},
      {1, 0, 0},
      // A set shorter than the last index used (a new set) starts over.
      {2, 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseMusicStartPoint(c.count, c.last, false), c.expected)
        << c.count << " points after " << c.last;
  }
}

// Converting a float that is out of int's range, or not a number, is undefined in C++, so the
// function has to catch such products before the conversion.
TEST(MusicStartPoints, SamplesAreTheTruncatedProductSaturatedAtIntsEnds) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr int lowest = std::numeric_limits<int>::lowest();
  constexpr int highest = std::numeric_limits<int>::max();
  struct Case {
    float seconds;
    int frequency;
    int expected;
  };
  // 30 s at 22050 Hz is 661500 samples. 1.99999 × 10 is about 19.9999 and gives 19, where rounding
  // would give 20. Products too large for an int stop at its nearest end, and not-a-number gives
  // 0.
  const std::vector<Case> cases = {
      {30, 22050, 661500},     {1.99999f, 10, 19},        {-0.5f, 10, -5},
      {inf, 22050, highest},   {-inf, 22050, lowest},     {1e30f, 48000, highest},
      {-1e30f, 48000, lowest}, {std::nanf(""), 22050, 0}, {12, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartPointSamples(c.seconds, c.frequency), c.expected)
        << c.seconds << " s at " << c.frequency;
  }
}

TEST(ShippedSoundContent, EveryConfiguredClipLoadsAndTheMusicSetFitsItsLoop) {
  const auto config = engine::Resources::LoadAsset<SoundConfigurationHolder>(
      SoundConfigurationHolder::RESOURCE_PATH);
  // Stops the test here, because the next line dereferences the pointer.
  ASSERT_TRUE(config);
  const SoundConfigurationHolder& c = *config;
  const std::vector<std::shared_ptr<const engine::AudioClip>> clips = {c.rollingFloorSound,
                                                                       c.StartCountNo,
                                                                       c.StartCountGo,
                                                                       c.Checkpoint,
                                                                       c.Spawnpoint,
                                                                       c.ReSpawn,
                                                                       c.Finish,
                                                                       c.Key,
                                                                       c.PickupEnergy,
                                                                       c.PickupCoin,
                                                                       c.PickupBanana,
                                                                       c.EnvironmentPortal,
                                                                       c.Click,
                                                                       c.WindowOpen,
                                                                       c.WindowClose,
                                                                       c.ButtonHighlight,
                                                                       c.StarReward,
                                                                       c.WOFSpinClick,
                                                                       c.UpgradeSphere,
                                                                       c.CoinReward,
                                                                       c.TicketReward,
                                                                       c.GiftOpenNormal,
                                                                       c.GiftOpenSpecial,
                                                                       c.CardsShuffle,
                                                                       c.CardDeal,
                                                                       c.SlotsSpin,
                                                                       c.SlotsSpinFinish,
                                                                       c.SlotsAmbiance,
                                                                       c.MapSoundLoop,
                                                                       c.MenuLoopSound};
  for (size_t i = 0; i < clips.size(); ++i) {
    // A missing clip has no name to print, so the message gives its position in the list above.
    // The assertion also keeps the next line from dereferencing null.
    ASSERT_TRUE(clips[i]) << "clip " << i;
    EXPECT_EQ(clips[i]->Frequency(), 22050) << clips[i]->Name();
  }
  // Collecting the names in a set drops duplicates, so a size of seven proves that no two groups
  // share a name.
  const std::set<std::string> groups = {c.musicGroup,   c.menuGroup, c.ballGroup,  c.actorsGroup,
                                        c.pickupsGroup, c.revGroup,  c.engineGroup};
  EXPECT_EQ(groups.size(), 7u);
  // Seven different names could still include one empty one, hence the separate check.
  EXPECT_FALSE(groups.contains(""));
  // Three points on the curve, both ends and the middle, where the output has to equal the input.
  EXPECT_NEAR(c.VolumeMenuCurve.Evaluate(0), 0, 1e-6);
  EXPECT_NEAR(c.VolumeMenuCurve.Evaluate(0.5f), 0.5f, 1e-6);
  EXPECT_NEAR(c.VolumeMenuCurve.Evaluate(1), 1, 1e-6);

  const auto music = engine::Resources::LoadAsset<EnvironmentSoundsHolder>(
      EnvironmentSoundsHolder::ResourcePath(0));
  ASSERT_TRUE(music);
  ASSERT_TRUE(music->MusicLoop);
  EXPECT_GE(music->MusicLoop->Length(), 30);
  EXPECT_LE(music->MusicLoop->Length(), 40);
  // Random picks leave out the last point, so three points still give two to choose from.
  ASSERT_GE(music->MusicStartPoints.size(), 3u);
  for (float point : music->MusicStartPoints) {
    EXPECT_GE(point, 0);
    // Strictly below the length: a start at the very end would leave nothing of the loop to play.
    EXPECT_LT(point, music->MusicLoop->Length());
  }
}

}  // namespace
}  // namespace game
