// The game's haptic cue: it reaches the device's haptics only while the switch is on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/foundation/Single.h"
#include "src/services/HapticFeedback.h"
#include "tests/services/ServicesFixture.h"

namespace game::testing {
namespace {

class RecordingHaptics : public engine::HapticsService {
 public:
  explicit RecordingHaptics(std::vector<engine::HapticPattern>& played) : played(played) {}
  void Play(engine::HapticPattern pattern) override { played.push_back(pattern); }
  std::vector<engine::HapticPattern>& played;
};

class HapticFeedbackTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    Singles::ResetForTests();
    engine::PlatformServices::Get().SetHaptics(std::make_unique<RecordingHaptics>(played));
  }
  void TearDown() override {
    Singles::ResetForTests();
    ServicesFixture::TearDown();
  }
  std::vector<engine::HapticPattern> played;
};

TEST_F(HapticFeedbackTest, TriggerPlaysEachPatternOnlyWhileTheSwitchIsOn) {
  EXPECT_TRUE(HapticFeedback::IsEnabled());
  HapticFeedback::Trigger(engine::HapticPattern::ImpactHeavy);
  HapticFeedback::Trigger(engine::HapticPattern::Selection);
  HapticFeedback::SetEnabled(false);
  HapticFeedback::Trigger(engine::HapticPattern::ImpactHeavy);
  EXPECT_FALSE(HapticFeedback::IsEnabled());
  HapticFeedback::SetEnabled(true);
  HapticFeedback::Trigger(engine::HapticPattern::Success);
  EXPECT_EQ(played, (std::vector<engine::HapticPattern>{engine::HapticPattern::ImpactHeavy,
                                                        engine::HapticPattern::Selection,
                                                        engine::HapticPattern::Success}));
}

}  // namespace
}  // namespace game::testing
