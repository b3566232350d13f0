// The life strip's crosses (at once or after an unscaled delay, the latest request winning, a
// hide cancelling), the skip button's free, card and paid forms with the card's wiggle, and the
// try-again button's free and paid forms; both force their rewarded button exactly when the
// player will not be asked for an ad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "src/foundation/Localization.h"
#include "src/ui/ButtonRestartLevel.h"
#include "src/ui/ButtonSkip.h"
#include "src/ui/InGameSpheres.h"
#include "src/ui/RewardedAdButton.h"
#include "tests/ui/HudFixture.h"

namespace game {
namespace {

// The base fixture supplies Load, Active and the `ui` clock. Each test loads a widget from its
// template by name, calls its setters and reads the objects back, stepping time only where a delay
// or a tween matters.
class InGameButtonsTest : public testing::HudTest {
 protected:
  // "." for a slot without its cross, "x" for one with it.
  static std::string Crosses(const InGameSpheres& strip) {
    // The marks keep the order of slotsX, so "...xx" means that the last two slots are crossed.
    std::string marks;
    for (const auto& cross : strip.slotsX) marks += Active(cross.Get()) ? "x" : ".";
    return marks;
  }
};

TEST_F(InGameButtonsTest, TheStripCrossesTheSlotsFromTheCountOn) {
  auto* strip = Load<InGameSpheres>("InGameSpheres");
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip->slotsX.size(), 5u);
  // A count of 3 leaves indexes 0 to 2 clear and crosses 3 and 4. Counts outside 0 to 5 act like
  // the nearest end: 7 crosses nothing and -1 crosses everything. All the cases run on one strip,
  // so the step from 0 to 5 also proves that crosses are taken away again.
  for (auto [count, marks] : std::vector<std::pair<int, std::string>>{
           {3, "...xx"}, {0, "xxxxx"}, {5, "....."}, {7, "....."}, {-1, "xxxxx"}}) {
    // With a delay of 0 the crosses are read back without stepping a frame, so the change must
    // happen inside the call.
    strip->SetOccupiedSlots(count, 0);
    EXPECT_EQ(Crosses(*strip), marks) << count << " lives";
  }
}

TEST_F(InGameButtonsTest, ADelayedRequestWaitsOnUnscaledTimeAndOnlyTheLatestCounts) {
  auto* strip = Load<InGameSpheres>("InGameSpheres");
  ASSERT_TRUE(strip);
  strip->SetOccupiedSlots(5, 0);
  // With game time stopped, only a delay that runs on the unscaled clock can ever end.
  ui.SetTimeScale(0);
  strip->SetOccupiedSlots(1, 0.666f);
  ui.Seconds(0.3);
  strip->SetOccupiedSlots(4, 0.666f);
  // This is 0.9 s after the first request, which would have fired at 0.666 s and crossed four
  // slots. The second is due at 0.3 + 0.666 = 0.966 s.
  ui.Seconds(0.6);
  EXPECT_EQ(Crosses(*strip), ".....") << "the second request is still waiting";
  ui.Seconds(0.1);
  EXPECT_EQ(Crosses(*strip), "....x") << "the paused game still counts down";
  ui.Seconds(1);
  EXPECT_EQ(Crosses(*strip), "....x") << "the first request was cancelled";

  // An immediate request kills the pending one too.
  strip->SetOccupiedSlots(2, 0.5f);
  strip->SetOccupiedSlots(3, 0);
  // Long enough for the dropped request to fire at 0.5 s, which would leave "..xxx".
  ui.Seconds(1);
  EXPECT_EQ(Crosses(*strip), "...xx");
}

TEST_F(InGameButtonsTest, HidingTheStripCancelsThePendingRequest) {
  auto* strip = Load<InGameSpheres>("InGameSpheres");
  ASSERT_TRUE(strip);
  strip->SetOccupiedSlots(5, 0);
  strip->SetOccupiedSlots(0, 0.5f);
  strip->Hide(true);
  // The strip is shown again well inside the 0.5 s, so a request that survived the hide would
  // cross all five slots during the second that follows.
  strip->Show(true);
  ui.Seconds(1);
  EXPECT_EQ(Crosses(*strip), ".....");
}

TEST_F(InGameButtonsTest, TheSkipButtonsFormsFollowFreeAndCard) {
  auto* skip = Load<ButtonSkip>("ButtonSkip");
  ASSERT_TRUE(skip && skip->iconPlay && skip->iconFree && skip->iconFreeCard);
  auto* rewarded = skip->GetComponent<RewardedAdButton>();
  ASSERT_TRUE(rewarded);
  struct Case {
    bool isFree, freeCard;
    bool free, play, card, forced;
  };
  // Free wins over the card: with both set, only the free icon shows. The card keeps the play icon
  // beside it, and either flag forces the rewarded button. The order matters too, since the last
  // case has to stop the wiggle that the third one started.
  for (const Case c :
       {Case{true, true, true, false, false, true}, Case{true, false, true, false, false, true},
        Case{false, true, false, true, true, true},
        Case{false, false, false, true, false, false}}) {
    skip->SetFree(c.isFree, c.freeCard);
    const std::string which =
        std::string("free ") + (c.isFree ? "yes" : "no") + ", card " + (c.freeCard ? "yes" : "no");
    EXPECT_EQ(Active(skip->iconFree.Get()), c.free) << which;
    EXPECT_EQ(Active(skip->iconPlay.Get()), c.play) << which;
    EXPECT_EQ(Active(skip->iconFreeCard.Get()), c.card) << which;
    EXPECT_EQ(skip->tweenIdle.IsActive(), c.card) << which;
    EXPECT_EQ(rewarded->forceAvailable, c.forced) << which;
  }
}

TEST_F(InGameButtonsTest, TheCardWigglesInCyclesOfTwoPointOneSecondsAndRestsWhenStopped) {
  auto* skip = Load<ButtonSkip>("ButtonSkip");
  ASSERT_TRUE(skip && skip->iconFreeCard);
  engine::Transform* card = skip->iconFreeCard->GetTransform();
  // Euler angles can come back as 0 to 360, so a swing to -24 may read as 336. This brings it back
  // to the signed value.
  auto angle = [card] {
    float z = card->GetLocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
  };
  skip->SetFree(false, true);
  ui.Seconds(0.3 + 0.1);
  EXPECT_NEAR(angle(), 24, 1) << "the first swing peaks after the lead-in";
  // The scale grows by 0.06 over 0.3 s, so 0.1 s after the lead-in a third of it is there: 0.33 +
  // 0.02 = 0.35.
  EXPECT_NEAR(card->GetLocalScale().x, 0.33f + 0.06f / 3, 0.01f);
  ui.Seconds(0.2);
  EXPECT_NEAR(angle(), 22, 1);
  EXPECT_NEAR(card->GetLocalScale().x, 0.39f, 0.01f);
  ui.Seconds(0.3);
  EXPECT_NEAR(angle(), 16, 1) << "back at rest after six swings";
  EXPECT_NEAR(card->GetLocalScale().x, 0.33f, 0.01f);
  // The next cycle, 2.1 s after the first.
  ui.Seconds(1.2 + 0.4);
  // 0.9 s had passed at the last check, so this is 2.5 s, or 2.1 + 0.4: the same point of the
  // cycle as the first peak.
  EXPECT_NEAR(angle(), 24, 1);

  // Stopping puts the card back to angle 0 and scale 1 within the call, not to the wiggle's own
  // resting pose of 16 degrees and 0.33.
  skip->SetFree(true, true);
  EXPECT_FALSE(skip->tweenIdle.IsActive());
  EXPECT_NEAR(angle(), 0, 1e-3f);
  EXPECT_FLOAT_EQ(card->GetLocalScale().x, 1);
}

TEST_F(InGameButtonsTest, TryAgainIsFreeOrPaidAndForcedOnlyWhenFree) {
  auto* restart = Load<ButtonRestartLevel>("ButtonRestartLevel");
  ASSERT_TRUE(restart && restart->iconPlay && restart->iconFree);
  auto* rewarded = restart->GetComponent<RewardedAdButton>();
  ASSERT_TRUE(rewarded);
  for (bool free : {true, false}) {
    restart->SetFree(free);
    EXPECT_EQ(Active(restart->iconFree.Get()), free);
    EXPECT_EQ(Active(restart->iconPlay.Get()), !free);
    EXPECT_EQ(rewarded->forceAvailable, free);
  }
}

TEST_F(InGameButtonsTest, TheCaptionsAreTheTextTablesOnlyWhenThereIsOne) {
  auto* skip = Load<ButtonSkip>("ButtonSkip");
  auto* restart = Load<ButtonRestartLevel>("ButtonRestartLevel");
  ASSERT_TRUE(skip && restart && skip->label && restart->label);
  skip->label->SetText("LAYOUT");
  restart->label->SetText("LAYOUT");
  // The captions are expected to be settled on show, so both buttons are hidden and shown again
  // after the text is written. No Localization exists yet, so the written text must survive.
  skip->Hide(true);
  restart->Hide(true);
  skip->Show(true);
  restart->Show(true);
  EXPECT_EQ(skip->label->GetText(), "LAYOUT");
  EXPECT_EQ(restart->label->GetText(), "LAYOUT");

  auto* texts = engine::GameObject::Create("Localization")->AddComponent<Localization>();
  // Only the skip text is written here. The restart caption must still change from LAYOUT, to a
  // text this test never sets.
  texts->txtSkip = "SALTA";
  skip->Hide(true);
  restart->Hide(true);
  skip->Show(true);
  restart->Show(true);
  EXPECT_EQ(skip->label->GetText(), "SALTA");
  EXPECT_EQ(restart->label->GetText(), "TRY\nAGAIN");
}

}  // namespace
}  // namespace game
