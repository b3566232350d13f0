// The side modes' panels and the last seconds' flash: the banana and countdown bars in
// whole-second steps, the countdown's two label forms (its minutes carrying a rounded-up
// minute), the airtime panel's late eases, jump text and check mark, and the vignette's one
// count beat half-way through a flash it is visible for.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/InGameBanana.h"
#include "src/ui/InGameDisplayAirtime.h"
#include "src/ui/InGameDisplayCountdown.h"
#include "src/ui/VignetteNotification.h"
#include "tests/ui/HudFixture.h"

namespace game {
namespace {

// The banana, countdown, jump text and vignette tests each load what they need. The airtime
// panel's running behaviour has its own fixture below, because those tests all start from a begun
// panel.
class InGamePanelsTest : public testing::HudTest {};

TEST_F(InGamePanelsTest, TheBananaPanelCountsAndItsBarStepsWholeSeconds) {
  auto* banana = Load<InGameBanana>("InGameBanana");
  ASSERT_TRUE(banana && banana->imageProgress && banana->labelCount);
  banana->SetCount(17);
  EXPECT_EQ(banana->labelCount->GetText(), "17");
  // SetTime takes the elapsed time first, then the length. The elapsed part is rounded up, so 0.2
  // s and 1.0 s both count as one second of 30 and the bar stays still between them.
  banana->SetTime(0.2f, 30);
  EXPECT_FLOAT_EQ(banana->imageProgress->GetFillAmount(), 1 - 1.0f / 30);
  banana->SetTime(1.0f, 30);
  EXPECT_FLOAT_EQ(banana->imageProgress->GetFillAmount(), 1 - 1.0f / 30);
  // SetProgress writes the fill as given, without the whole-second steps.
  banana->SetProgress(0.25f);
  EXPECT_FLOAT_EQ(banana->imageProgress->GetFillAmount(), 0.25f);
  // A run of no length is over, not a division by zero.
  banana->SetTime(3, 0);
  EXPECT_FLOAT_EQ(banana->imageProgress->GetFillAmount(), 1);
}

TEST_F(InGamePanelsTest, TheCountdownShowsSecondsLeftOrMinutesWithTheRoundedMinuteCarried) {
  struct Case {
    float remaining;
    const char* text;
  };
  // The time is rounded up to whole seconds before it is split: 119.5 becomes 120 and reads 2:00,
  // where splitting first could give 1:60. Exactly 60 still uses the plain form, 60.2 becomes 61
  // and reads 1:01, and there is no form with hours, so 3599.5 reads 60:00.
  for (const Case c :
       {Case{5.7f, "6"}, Case{60, "60"}, Case{0.01f, "1"}, Case{0, "0"}, Case{60.2f, "1:01"},
        Case{90, "1:30"}, Case{119.5f, "2:00"}, Case{179.9f, "3:00"}, Case{3599.5f, "60:00"}}) {
    EXPECT_EQ(InGameDisplayCountdown::TimeLeftText(c.remaining), c.text) << c.remaining << " s";
  }

  auto* countdown = Load<InGameDisplayCountdown>("InGameDisplayCountdown");
  ASSERT_TRUE(countdown && countdown->label && countdown->imageProgress0 &&
              countdown->imageProgress1);
  // Label and bars round separately. 30 - 24.3 leaves 5.7 s, which the label shows as 6, while
  // 24.3 elapsed rounds up to 25, so the bars stand at 5/30.
  countdown->SetTime(24.3f, 30);
  EXPECT_EQ(countdown->label->GetText(), "6");
  EXPECT_FLOAT_EQ(countdown->imageProgress0->GetFillAmount(), 1 - 25.0f / 30);
  EXPECT_FLOAT_EQ(countdown->imageProgress1->GetFillAmount(), 1 - 25.0f / 30);
  countdown->SetProgress(0.4f);
  EXPECT_FLOAT_EQ(countdown->imageProgress0->GetFillAmount(), 0.4f);
  EXPECT_FLOAT_EQ(countdown->imageProgress1->GetFillAmount(), 0.4f);
}

TEST_F(InGamePanelsTest, AJumpsTimeReadsSecondsAndHundredthsRoundedHalvesToEven) {
  struct Case {
    float jump;
    int seconds, hundredths;
  };
  // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 hundredths are true ties and go to 12
  // and 38. 1.996 s is 199.6 hundredths, rounded to 200 before the split, so it carries into the
  // seconds as 2.00.
  for (const Case c : {Case{1.234f, 1, 23}, Case{0.125f, 0, 12}, Case{0.375f, 0, 38},
                       Case{2.0f, 2, 0}, Case{1.996f, 2, 0}, Case{12.5f, 12, 50}}) {
    // Starting at -1, a value no case expects, shows up an output that was never written.
    int seconds = -1, hundredths = -1;
    const std::string text = InGameDisplayAirtime::JumpText(c.jump, &seconds, &hundredths);
    EXPECT_EQ(seconds, c.seconds) << c.jump;
    EXPECT_EQ(hundredths, c.hundredths) << c.jump;
    char expected[64];
    std::snprintf(expected, sizeof expected, "+%02d<size=28%%>.%02d</size>", c.seconds,
                  c.hundredths);
    EXPECT_EQ(text, expected);
  }
}

// Every test starts from a panel begun with a goal of 3 s, so shares of the goal are thirds. The
// tests write the banked total and the current jump as a mode would, step frames, and read the
// panel's fields and images.
class AirtimeTest : public testing::HudTest {
 protected:
  void SetUp() override {
    panel = Load<InGameDisplayAirtime>("InGameDisplayAirtime");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use these pointers
    // without checking them again.
    ASSERT_TRUE(panel && panel->imageProgressGood && panel->imageProgressNew &&
                panel->containerTitle && panel->containerInProgress && panel->containerDone &&
                panel->inProgressLabel && panel->checkmark);
    panel->Begin(3);
  }
  // One letter per container, in the order title, in progress, done, with "-" for a hidden one. A
  // single comparison thus also proves that the other two are off.
  std::string Containers() const {
    return std::string(Active(panel->containerTitle.Get()) ? "T" : "-") +
           (Active(panel->containerInProgress.Get()) ? "P" : "-") +
           (Active(panel->containerDone.Get()) ? "D" : "-");
  }
  InGameDisplayAirtime* panel = nullptr;
};

TEST_F(AirtimeTest, BeginStartsEmptyWithTheTitleAndMarkupOn) {
  EXPECT_EQ(Containers(), "T--");
  EXPECT_EQ(panel->imageProgressGood->GetFillAmount(), 0);
  EXPECT_EQ(panel->imageProgressNew->GetFillAmount(), 0);
  EXPECT_EQ(panel->checkmark->animationPercent, 0);
  EXPECT_TRUE(panel->active);
  EXPECT_FALSE(panel->maxReached);
  // The jump text carries a size tag, which would be shown as plain characters with rich text off.
  EXPECT_TRUE(panel->inProgressLabel->GetSupportRichText());
}

TEST_F(AirtimeTest, AJumpInProgressEasesTheNewFillOverTheBankedOne) {
  panel->SetTotalAirtime(1);
  panel->SetCurrentAirtime(1.234f);
  ui.Frames(1);
  const float dt = 1.0f / 60;
  // Each fill moves by a share of its distance to the goal: 1.5 * dt for the banked one, 2 * dt
  // for the new one. From 0 towards 1/3 the first frame gives about 0.0083.
  EXPECT_NEAR(panel->progressCurrent, (1.0f / 3) * 1.5f * dt, 1e-5f);
  // The new fill aims at banked plus current time: (1 + 1.234) / 3, about 0.745.
  EXPECT_NEAR(panel->target, 2.234f / 3, 1e-5f);
  EXPECT_NEAR(panel->progressTemporary, (2.234f / 3) * 2 * dt, 1e-5f);
  EXPECT_FLOAT_EQ(panel->imageProgressNew->GetFillAmount(), panel->progressTemporary);
  EXPECT_FLOAT_EQ(panel->imageProgressGood->GetFillAmount(), panel->progressCurrent);
  EXPECT_EQ(panel->seconds, 1);
  // Despite its name, the field holds hundredths: 1.234 s gives 23.
  EXPECT_EQ(panel->miliseconds, 23);
  EXPECT_EQ(panel->inProgressLabel->GetText(), "+01<size=28%>.23</size>");
  EXPECT_EQ(Containers(), "-P-");

  // Landed: the new fill heads just under the banked share, the title is back.
  panel->SetTotalAirtime(2.234f);
  // Both writes happen before the next frame, so the ease never sees the jump counted twice, nor
  // dropped from both.
  panel->SetCurrentAirtime(0);
  ui.Frames(1);
  // 2.234 * 0.99 / 3 is about 0.737 against a banked share of 0.745, so the banked bar ends up
  // slightly ahead of the new one.
  EXPECT_NEAR(panel->target, 2.234f * 0.99f / 3, 1e-5f);
  EXPECT_EQ(Containers(), "T--");
  EXPECT_FALSE(panel->maxReached);
}

TEST_F(AirtimeTest, TheGoalDrawsTheCheckMarkAndFillsBothBars) {
  // The total equals the goal exactly, so reaching it is enough; it need not be passed.
  panel->SetTotalAirtime(3);
  ui.Frames(1);
  EXPECT_TRUE(panel->maxReached);
  EXPECT_EQ(Containers(), "--D");
  ui.Seconds(0.2);
  const float halfway = panel->checkmark->animationPercent;
  EXPECT_GT(halfway, 0.1f);
  EXPECT_LT(halfway, 0.5f) << "eased in: slow at first";
  ui.Seconds(0.25);
  EXPECT_FLOAT_EQ(panel->checkmark->animationPercent, 1);

  // Whatever the mode writes now, both bars only fill up.
  panel->SetCurrentAirtime(2);
  ui.Seconds(3);
  EXPECT_NEAR(panel->imageProgressGood->GetFillAmount(), 1, 1e-3f);
  EXPECT_NEAR(panel->imageProgressNew->GetFillAmount(), 1, 0.01f);
  EXPECT_EQ(Containers(), "--D");
}

TEST_F(AirtimeTest, TheEasesRunLateInTheFrameAfterTheModeHasWritten) {
  // A writer in this frame's update is seen by this frame's late ease.
  struct Writer : engine::Component {
    InGameDisplayAirtime* panel = nullptr;
    void Update() override { panel->SetCurrentAirtime(0.5f); }
  };
  // The writer is created after the panel, so a panel that eased in the ordinary update might run
  // first and show this value a frame late.
  auto* writer = engine::GameObject::Create("Mode")->AddComponent<Writer>();
  writer->panel = panel;
  ui.Frames(1);
  EXPECT_EQ(panel->inProgressLabel->GetText(), "+00<size=28%>.50</size>");
}

TEST_F(InGamePanelsTest, TheVignetteFlashBeatsOnceHalfWayAndIsVisibleOnlyWhileItRuns) {
  auto* vignette = Load<VignetteNotification>("VignetteNotification");
  ASSERT_TRUE(vignette && vignette->vignete);
  // Hidden first, so that being visible below can only come from ShowOnce.
  vignette->Hide(true);
  int beats = 0;
  double beatAt = -1;
  // The callback holds references to locals of this test, so it has to be removed before they go
  // out of scope.
  const auto token = UIPublicEvents::OnUIStarCountNo().Add([&] {
    ++beats;
    beatAt = ui.GameNow();
  });
  const double start = ui.GameNow();
  auto scale = [&] { return vignette->vignete->GetTransform()->GetLocalScale().x; };
  vignette->ShowOnce();
  EXPECT_TRUE(vignette->isVisible);
  EXPECT_FLOAT_EQ(scale(), 1.69f);
  // Frames of 1/60 s: the beat comes at 0.48 s, the end at 0.96 s.
  ui.Frames(28);
  EXPECT_EQ(beats, 0);
  EXPECT_NEAR(scale(), 1.39f, 0.01f);
  ui.Frames(2);
  EXPECT_EQ(beats, 1);
  // The beat can only fire on a frame, the first one at or after 0.48 s, so one and a half frames
  // of slack are allowed.
  EXPECT_NEAR(beatAt - start, 0.48, 1.5 / 60);
  ui.Frames(27);
  EXPECT_TRUE(vignette->isVisible);
  ui.Frames(2);
  EXPECT_FALSE(vignette->isVisible);
  EXPECT_FALSE(vignette->GetGameObject()->IsActiveSelf());
  ui.Seconds(1);
  EXPECT_EQ(beats, 1);
  UIPublicEvents::OnUIStarCountNo().Remove(token);

  // The transition is clamped to 0 to 1: 2 gives the scale of the middle of the flash and -1 that
  // of its start.
  vignette->SetTransition(2);
  EXPECT_FLOAT_EQ(scale(), 1.39f);
  vignette->SetTransition(-1);
  EXPECT_FLOAT_EQ(scale(), 1.69f);
}

TEST_F(InGamePanelsTest, HidingTheVignetteMidFlashStopsItAndItsBeat) {
  auto* vignette = Load<VignetteNotification>("VignetteNotification");
  ASSERT_TRUE(vignette);
  int beats = 0;
  const auto token = UIPublicEvents::OnUIStarCountNo().Add([&] { ++beats; });
  vignette->ShowOnce();
  ui.Seconds(0.2);
  // 0.2 s is before the beat, and the second that follows runs past both the beat and the end of a
  // flash left running.
  vignette->Hide(true);
  ui.Seconds(1);
  EXPECT_EQ(beats, 0);
  EXPECT_FALSE(vignette->isVisible);
  UIPublicEvents::OnUIStarCountNo().Remove(token);
}

}  // namespace
}  // namespace game
