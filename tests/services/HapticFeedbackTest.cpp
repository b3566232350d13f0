// The haptics switch across starts (fresh install, toggle, next start, read from the store file
// itself), which cues reach the device, and that a failing device never fails the caller.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/storage/Prefs.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/Single.h"
#include "src/services/HapticFeedback.h"
#include "src/services/ServicesComponents.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/RecordingHaptics.h"

namespace game::testing {
namespace {

using Type = HapticFeedback::HapticFeedbackType;
using engine::HapticPattern;

class HapticFeedbackTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    Singles::ResetForTests();
    // The recorder writes into this fixture's played list. It can be installed only after the base
    // SetUp(), which adds the platform services to the engine.
    engine::PlatformServices::Get().SetHaptics(
        std::make_unique<engine::testing::RecordingHaptics>(played));
  }
  void TearDown() override {
    // The haptics section registered by a test would otherwise stay in the static run report for
    // later tests.
    RunReport::Clear();
    Singles::ResetForTests();
    ServicesFixture::TearDown();
  }

  // The report is collected anew on each call, so it shows the switch as it is at that moment.
  static RunReport::Value Reported() { return RunReport::Collect()["haptics"]; }

  // A new run of the app on the same install: memory forgotten, only the store's file remains.
  void Restart() {
    // The store is closed before the singles are reset and then reopened on the same path. The
    // switch's state can therefore come back only from the file, through the next Init().
    engine::Prefs::Close();
    Singles::ResetForTests();
    ASSERT_TRUE(engine::Prefs::Open(temp.Path() / "prefs.db"));
  }

  std::optional<int> Stored() {
    // The empty result keeps "never stored" apart from a stored 0, which means switched off.
    if (!engine::Prefs::HasKey("HapticEnabled")) return std::nullopt;
    return engine::Prefs::GetInt("HapticEnabled");
  }

  std::vector<HapticPattern> played;
};

TEST_F(HapticFeedbackTest, TheSwitchIsOffUntilInitOnAFreshInstallAndSurvivesARestartOnceToggled) {
  ServicesComponents::Register();
  // Registration alone puts the section in the report, and before Init() it shows the switch as
  // off even though a fresh install ends up on.
  EXPECT_EQ(Reported(), (RunReport::Value{{"enabled", false}}));
  HapticFeedback::Trigger(Type::ImpactHeavy);
  EXPECT_FALSE(HapticFeedback::IsEnabled());
  EXPECT_TRUE(played.empty()) << "a cue before the end of start-up reached the device";

  HapticFeedback::Init();
  EXPECT_TRUE(HapticFeedback::IsEnabled());
  EXPECT_EQ(Reported(), (RunReport::Value{{"enabled", true}}));
  EXPECT_EQ(Stored(), std::nullopt) << "reading the switch must not store it";
  HapticFeedback::Trigger(Type::ImpactHeavy);
  EXPECT_EQ(played, std::vector<HapticPattern>{HapticPattern::ImpactHeavy});

  // Turned off: in the store's file at once (a restart drops what was not flushed).
  HapticFeedback::IsEnabled(false);
  HapticFeedback::Trigger(Type::Success);
  Restart();
  EXPECT_EQ(Stored(), 0);
  HapticFeedback::Init();
  EXPECT_FALSE(HapticFeedback::IsEnabled());
  HapticFeedback::Trigger(Type::Success);
  // The single entry is the heavy impact from before. Neither the cue right after switching off
  // nor the one after the restart added to it.
  EXPECT_EQ(played.size(), 1u) << "a cue with the switch off reached the device";

  HapticFeedback::IsEnabled(true);
  Restart();
  EXPECT_EQ(Stored(), 1);
  HapticFeedback::Init();
  EXPECT_TRUE(HapticFeedback::IsEnabled());
}

TEST_F(HapticFeedbackTest, EachTypePlaysItsPatternAndValuesOutsideThePatternsPlayNothing) {
  struct Case {
    int type;
    // An empty pattern means that the device must not be called at all.
    std::optional<HapticPattern> pattern;
  };
  // The numbers fix each enumerator's value as well as its pattern. The odd subtraction gives the
  // lowest int, which can't be written as one int literal; with -1 and 1000 it checks that
  // Trigger() ignores values off both ends.
  const Case cases[] = {
      {0, HapticPattern::Selection},
      {1, HapticPattern::ImpactLight},
      {2, HapticPattern::ImpactMedium},
      {3, HapticPattern::ImpactHeavy},
      {4, HapticPattern::Success},
      {5, HapticPattern::Warning},
      {6, HapticPattern::Failure},
      {7, std::nullopt},  // None
      {8, std::nullopt},
      {-1, std::nullopt},
      {-2147483647 - 1, std::nullopt},
      {1000, std::nullopt},
  };
  HapticFeedback::Init();
  for (const Case& c : cases) {
    played.clear();
    HapticFeedback::Trigger(static_cast<Type>(c.type));
    const std::vector<HapticPattern> expected =
        c.pattern ? std::vector<HapticPattern>{*c.pattern} : std::vector<HapticPattern>{};
    EXPECT_EQ(played, expected) << "type " << c.type;
  }
}

// A device whose haptics fail on every call after the first.
class FailingHaptics : public engine::HapticsService {
 public:
  // The counter belongs to the test, because the service itself is handed over to
  // PlatformServices.
  explicit FailingHaptics(int& calls) : calls(calls) {}
  void Play(HapticPattern) override {
    // The call is counted before the throw, so failed attempts show up in the total.
    if (++calls > 1) throw std::runtime_error("vibrator gone");
  }
  int& calls;
};

TEST_F(HapticFeedbackTest, ADeviceErrorIsSwallowedAndLaterCuesStillReachTheDevice) {
  int calls = 0;
  engine::PlatformServices::Get().SetHaptics(std::make_unique<FailingHaptics>(calls));
  HapticFeedback::Init();
  EXPECT_NO_THROW(HapticFeedback::Trigger(Type::ImpactLight));
  EXPECT_NO_THROW(HapticFeedback::Trigger(Type::Warning));
  EXPECT_NO_THROW(HapticFeedback::Trigger(Type::Failure));
  // The first call succeeds and the next two throw. A total of 3 shows that an error doesn't stop
  // later cues from being tried.
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(HapticFeedback::IsEnabled());
}

}  // namespace
}  // namespace game::testing
