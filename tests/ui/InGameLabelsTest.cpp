// The run's captions: the notification label's pop, rise and fade (and the big numbers' set-up),
// each show restarting all three motions so the latest text stays to the end of its own run; the
// warning label's three blinks, fade and hide; the outline following the alpha as each label
// wants it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "src/ui/InGameNotificationLabel.h"
#include "src/ui/InGameWarningLabel.h"
#include "tests/ui/HudFixture.h"

namespace game {
namespace {

// The tests set a text, show the label and sample its alpha, scale and position at chosen moments.
// Sample times lie a little before or after an expected change, because motions advance by whole
// frames.
class InGameLabelsTest : public testing::HudTest {
 protected:
  static float Alpha(const engine::Label* label) { return label->GetColor().a; }
  static float Scale(const UIItem* item) { return item->GetTransform()->GetLocalScale().x; }
};

TEST_F(InGameLabelsTest, TheNotificationPopsRisesFadesAndHidesItself) {
  auto* label = Load<InGameNotificationLabel>("InGameNotificationLabel");
  ASSERT_TRUE(label && label->label && label->outline);
  label->SetLabel("CHECKPOINT", {1, 1, 1, 1});
  label->Show(false);
  // No frame has been stepped since Show, so the starting pose must be set inside the call;
  // otherwise the label could be drawn once in its old place.
  EXPECT_EQ(label->rectTransform()->GetAnchoredPosition(), engine::Vector2(0, 250));
  EXPECT_FLOAT_EQ(Scale(label), 0.3f);
  EXPECT_FLOAT_EQ(Alpha(label->label.Get()), 1);
  EXPECT_TRUE(label->outline->IsEnabled());

  ui.Seconds(0.5);
  EXPECT_NEAR(Alpha(label->label.Get()), 1, 0.05f) << "the fade waits half a second";
  // 0.65 s into the run, inside the fade that starts at 0.5 s. The alpha bound is loose on purpose
  // of the check below: the outline has to be off before the caption is gone.
  ui.Seconds(0.15);
  EXPECT_LT(Alpha(label->label.Get()), 0.9f);
  EXPECT_FALSE(label->outline->IsEnabled()) << "no outline on a faded caption";
  ui.Seconds(0.1);
  EXPECT_TRUE(label->isVisible);
  // The rise is 500 units in 0.8 s at an even pace, so at 0.75 s the label is near 718.75. One
  // frame of 1/60 s moves it about 10 units, which the tolerance of 15 covers.
  EXPECT_NEAR(label->rectTransform()->GetAnchoredPosition().y, 250 + 500 * 0.75f / 0.8f, 15);
  ui.Seconds(0.1);
  EXPECT_FALSE(label->isVisible);
  EXPECT_FALSE(label->GetGameObject()->IsActiveSelf());
  // Hiding also gives the item its normal scale back, so the grown size does not stay on it.
  EXPECT_FLOAT_EQ(Scale(label), 1);
}

TEST_F(InGameLabelsTest, ASecondShowRestartsTheRunAndKeepsTheNewTextToItsEnd) {
  auto* label = Load<InGameNotificationLabel>("InGameNotificationLabel");
  ASSERT_TRUE(label);
  label->SetLabel("+25", {1, 1, 1, 1});
  label->Show(false);
  ui.Seconds(0.3);
  label->SetLabel("1 BALL", {1, 1, 1, 1});
  label->Show(false);
  EXPECT_EQ(label->label->GetText(), "1 BALL");
  EXPECT_FLOAT_EQ(Scale(label), 0.3f);
  EXPECT_EQ(label->rectTransform()->GetAnchoredPosition(), engine::Vector2(0, 250));
  // Past the end of the first run, inside the second.
  ui.Seconds(0.7);
  EXPECT_TRUE(label->isVisible);
  EXPECT_TRUE(label->GetGameObject()->IsActiveSelf());
  ui.Seconds(0.15);
  EXPECT_FALSE(label->isVisible);
}

TEST_F(InGameLabelsTest, BigNumbersStartInTheMiddleAndGrowToFiveTimes) {
  auto* label = Load<InGameNotificationLabel>("InGameNotificationLabel");
  ASSERT_TRUE(label);
  label->SetLabel("5", {1, 1, 1, 1});
  label->Show(false);
  ui.Seconds(0.1);
  // ShowBig comes 0.1 s into a normal run, so it has to replace the position and scale that the
  // running motions have already changed.
  label->ShowBig();
  EXPECT_EQ(label->rectTransform()->GetAnchoredPosition(), engine::Vector2(0, 0));
  EXPECT_FLOAT_EQ(Scale(label), 0.3f);
  ui.Seconds(0.2);
  EXPECT_NEAR(Alpha(label->label.Get()), 1, 0.02f);
  ui.Seconds(0.45);
  EXPECT_GT(Scale(label), 4.5f);
  // The big form rises 250 units instead of 500 over the same 0.8 s: at 0.65 s that is about 203.
  EXPECT_NEAR(label->rectTransform()->GetAnchoredPosition().y, 250 * 0.65f / 0.8f, 10);
  EXPECT_LT(Alpha(label->label.Get()), 0.15f);
  ui.Seconds(0.2);
  EXPECT_FALSE(label->isVisible);
}

TEST_F(InGameLabelsTest, TheWarningBlinksThreeTimesThenFadesWithoutOutline) {
  auto* warning = Load<InGameWarningLabel>("InGameWarningLabel");
  ASSERT_TRUE(warning && warning->label && warning->outline);
  warning->SetLabel("NO INTERNET\nCONNECTION", {1, 0, 0, 1});
  warning->Show(false);
  EXPECT_EQ(warning->rectTransform()->GetAnchoredPosition(), engine::Vector2(0, 250));
  EXPECT_FLOAT_EQ(Scale(warning), 0.8f);
  // The alpha is full here and at every second sample below, yet the outline stays off, so for
  // this label it does not depend on the alpha.
  EXPECT_FALSE(warning->outline->IsEnabled());

  // Sampled at every half second: dim, full, dim, full, dim, full, gone.
  const std::vector<float> expected = {0.2f, 1, 0.2f, 1, 0.2f, 1};
  // One blink takes a second, half of it down to 0.2 and half back to 1. Sample i falls at 0.5 *
  // (i + 1) s, so even indexes catch the dim end and odd ones the full end, up to 3 s.
  for (size_t i = 0; i < expected.size(); ++i) {
    ui.Seconds(0.5);
    EXPECT_NEAR(Alpha(warning->label.Get()), expected[i], 0.04f) << "at " << 0.5 * (i + 1) << " s";
    EXPECT_TRUE(warning->isVisible);
    EXPECT_FALSE(warning->outline->IsEnabled());
  }
  // The final fade fills the time from 3 s to 3.5 s; the two checks sit at 3.45 s and 3.55 s.
  ui.Seconds(0.45);
  EXPECT_TRUE(warning->isVisible);
  ui.Seconds(0.1);
  EXPECT_FALSE(warning->isVisible) << "gone after 3.5 s";
}

TEST_F(InGameLabelsTest, AWarningShownAgainBlinksAfreshWithItsNewText) {
  auto* warning = Load<InGameWarningLabel>("InGameWarningLabel");
  ASSERT_TRUE(warning);
  warning->Show(false);
  // 3.2 s is inside the final fade, so the alpha is already falling and the new show must put it
  // back to 1 at once.
  ui.Seconds(3.2);
  warning->SetLabel("AGAIN", {1, 0, 0, 1});
  warning->Show(false);
  EXPECT_FLOAT_EQ(Alpha(warning->label.Get()), 1);
  // The first run's hide would have come 0.3 s into the second. Being visible 3.4 s in shows that
  // it was dropped.
  ui.Seconds(3.4);
  EXPECT_TRUE(warning->isVisible);
  EXPECT_EQ(warning->label->GetText(), "AGAIN");
  ui.Seconds(0.2);
  EXPECT_FALSE(warning->isVisible);
}

}  // namespace
}  // namespace game
