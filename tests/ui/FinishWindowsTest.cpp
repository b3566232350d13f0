// The pro-mission and duel results as their templates have them: the button sets of success
// and failure, win and loss, the late small continue on unscaled time and its cancelling hide,
// the titles, the mission row's texts and its completion animation, the duel's reward.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/Localization.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/ScreenFinishMission.h"
#include "src/ui/ScreenFinishPVP.h"
#include "tests/ui/FinishScreenDoubles.h"
#include "tests/ui/InterfaceTemplateComponents.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

using testing::FixedMission;
using testing::RecordingMissionRow;

// Drives the two result windows through Show, SetDetails and simulated time, then reads back which
// parts are active and what their labels say. Load instantiates a template on the harness canvas,
// wires its two callbacks to counters in the fixture and leaves the window hidden, so a test
// decides when it appears. For a mission window, AddRow has to run before SetDetails, because
// SetDetails writes into the attached row. Both windows share the same counters, so a test that
// loads two of them reads summed clicks.
class FinishWindowsTest : public testing::UiHarnessTest {
 protected:
  FinishWindowsTest() { testing::RegisterInterfaceTemplateComponents(); }
  // This body runs before the harness base is destroyed, so cached templates are dropped while the
  // harness still exists and do not carry over into the next test.
  ~FinishWindowsTest() override { engine::Resources::ClearCache(); }

  // Returns null when the template is missing or its root lacks a T, so callers assert the result
  // before using it. Callbacks are set before the window is hidden, and a window that is already
  // hidden is left alone.
  template <class T>
  T* Load(const std::string& name) {
    const engine::GameObject* original = engine::Resources::LoadTemplate("Prefabs/UI/" + name);
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original, ui.Root()->GetTransform());
    ui.Frames(2);
    T* window = copy->GetComponent<T>();
    if (window) {
      window->SetActions([this] { ++claims; }, [this] { ++continues; });
      if (window->isVisible) window->Hide(true);
    }
    return window;
  }
  // The missions screen's row, which the layout gets with the missions feature.
  RecordingMissionRow* AddRow(ScreenFinishMission& window) {
    // Builds a minimal row under the window: a rect with the recording component and two label
    // children. The labels are assigned before the row becomes missionDisplay, so the window never
    // sees a half-wired row.
    engine::RectTransform* rect = ui.Rect("Row", window.rectTransform(), {800, 200});
    auto* row = rect->GetGameObject()->AddComponent<RecordingMissionRow>();
    row->labelTitle =
        ui.Rect("Title", rect, {800, 80})->GetGameObject()->AddComponent<engine::Label>();
    row->labelDescription =
        ui.Rect("Description", rect, {800, 80})->GetGameObject()->AddComponent<engine::Label>();
    window.missionDisplay = row;
    return row;
  }

  // Needs both the item's own visible flag and an active chain of parents, so a button under a
  // deactivated window counts as not shown. Null gives false.
  static bool Shown(const UIItem* item) {
    return item && item->isVisible && item->GetGameObject()->IsActiveInHierarchy();
  }
  // Looks at the object's own flag and ignores its parents, unlike Shown; null gives false here
  // too.
  static bool ActiveSelf(const engine::Component* part) {
    return part && part->GetGameObject()->IsActiveSelf();
  }
  // Raises the click event directly, without pointer input or a hit test, which is why it also
  // works on the hidden windows that Load returns.
  static void Click(UIButton* button) { button->button->onClick.Raise(); }

  // Which of claim, small and big continue are on screen.
  template <class W>
  static std::vector<bool> Buttons(const W& window) {
    // The order is fixed as claim, small, big, and the expectations rely on it: {true, false,
    // false} means claim alone.
    return {Shown(window.buttonClaim.Get()), Shown(window.buttonContinueSmall.Get()),
            Shown(window.buttonContinueBig.Get())};
  }

  int claims = 0;
  int continues = 0;
};

TEST_F(FinishWindowsTest, BothLayoutsLoadWiredAndEveryButtonReachesItsCallback) {
  // Capturing starts before the two loads, so errors logged while the templates are instantiated
  // are counted.
  engine::LogCapture log;
  auto* mission = Load<ScreenFinishMission>("ScreenFinishMission");
  auto* duel = Load<ScreenFinishPVP>("ScreenFinishPVP");
  ASSERT_TRUE(mission && duel);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_TRUE(mission->shTransition && duel->shTransition);
  for (UIButton* button : {mission->buttonClaim.Get(), duel->buttonClaim.Get()}) Click(button);
  EXPECT_EQ(claims, 2);
  for (UIButton* button : {mission->buttonContinueSmall.Get(), mission->buttonContinueBig.Get(),
                           duel->buttonContinueSmall.Get(), duel->buttonContinueBig.Get()}) {
    Click(button);
  }
  EXPECT_EQ(continues, 4);
  mission->SetActions(nullptr, nullptr);
  Click(mission->buttonClaim.Get());
  Click(mission->buttonContinueBig.Get());
  // Two claims and four continues were counted earlier; the sum stays 6 if neither of the last two
  // clicks reaches a counter.
  EXPECT_EQ(claims + continues, 6) << "a missing callback is skipped";
}

TEST_F(FinishWindowsTest, TheMissionResultPicksTitleButtonsAndTheRowsAnimation) {
  struct Case {
    const char* what;
    bool completed, success;
    std::string winTitle;  // empty: the lose title shows
    std::vector<bool> buttonsAtOnce;
    bool animation;
  };
  // The success flag alone picks the titles and buttons. Completion matters just within a success,
  // where it chooses between the two win texts and starts the animation, so the last case,
  // completed but not successful, must look like a plain failure.
  const Case cases[] = {
      {"completed", true, true, "MISSION\nACCOMPLISHED!", {false, false, true}, true},
      {"progress", false, true, "MISSION\nPROGRESS!", {false, false, true}, false},
      {"failed", false, false, "", {true, false, false}, false},
      {"failed, complete anyway", true, false, "", {true, false, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* window = Load<ScreenFinishMission>("ScreenFinishMission");
    ASSERT_NE(window, nullptr);
    RecordingMissionRow* row = AddRow(*window);
    const FixedMission mission(c.completed, "COLLECT 50 BANANAS", "32 / 50");
    window->Show(true);
    window->SetDetails(&mission, c.success);
    EXPECT_EQ(ActiveSelf(window->titleWin.Get()), c.success);
    EXPECT_EQ(ActiveSelf(window->titleLose.Get()), !c.success);
    if (c.success) {
      EXPECT_EQ(window->titleWinLabel->GetText(), c.winTitle);
    }
    EXPECT_EQ(row->labelTitle->GetText(), "COLLECT 50 BANANAS");
    EXPECT_EQ(row->labelDescription->GetText(), "32 / 50");
    // Comparing the whole vector also checks the number of calls: the look is set exactly once, to
    // false, even when the completion animation follows.
    EXPECT_EQ(row->looks, std::vector<bool>{false}) << "the row starts with the active look";
    EXPECT_EQ(row->animationDelays,
              c.animation ? std::vector<float>{ScreenFinishMission::COMPLETED_ANIMATION_DELAY}
                          : std::vector<float>{});
    EXPECT_EQ(Buttons(*window), c.buttonsAtOnce);
    ui.Seconds(GameConfig::NOTHANKSDELAY + 0.2);
    std::vector<bool> later = c.buttonsAtOnce;
    // Index 1 is the small continue, so a failure goes from {true, false, false} to {true, true,
    // false} once the delay plus 0.2 s has passed.
    if (!c.success) later[1] = true;
    EXPECT_EQ(Buttons(*window), later) << "the small continue comes late after a failure only";
  }
}

TEST_F(FinishWindowsTest, HidingCancelsTheLateSmallContinueAndASuccessClearsAPendingOne) {
  auto* mission = Load<ScreenFinishMission>("ScreenFinishMission");
  auto* duel = Load<ScreenFinishPVP>("ScreenFinishPVP");
  ASSERT_TRUE(mission && duel);
  const FixedMission task(false, "T", "1 / 2");
  // Game time stands still for the whole test, so a wait can run out here only if it counts
  // unscaled time.
  ui.SetTimeScale(0);
  mission->Show(true);
  mission->SetDetails(&task, false);
  duel->Show(true);
  duel->SetDetails(true, 300, 2);
  ui.Seconds(1);
  mission->Hide(true);
  duel->Hide(true);
  // Shown again without new details: neither Show may revive the wait that Hide cancelled, even
  // after two more seconds.
  mission->Show(true);
  duel->Show(true);
  ui.Seconds(2);
  EXPECT_FALSE(Shown(mission->buttonContinueSmall.Get()));
  EXPECT_FALSE(Shown(duel->buttonContinueSmall.Get()));

  // A failure's pending continue does not survive a success shown after it.
  mission->SetDetails(&task, false);
  // No frame runs between the two calls, so the failure's wait is still pending when the success
  // arrives and has to be dropped by SetDetails itself.
  mission->SetDetails(&task, true);
  ui.Seconds(3);
  EXPECT_EQ(Buttons(*mission), (std::vector<bool>{false, false, true}));
}

TEST_F(FinishWindowsTest, AMissingMissionIsLoggedAndShowsAnEmptyRow) {
  auto* window = Load<ScreenFinishMission>("ScreenFinishMission");
  ASSERT_NE(window, nullptr);
  RecordingMissionRow* row = AddRow(*window);
  // Old text is put in first, so the empty string read later proves that the title was cleared and
  // not merely never filled.
  row->labelTitle->SetText("old");
  engine::LogCapture log;
  window->Show(true);
  // With no mission to ask for completion, a success falls back to the progress title and starts
  // no animation.
  window->SetDetails(nullptr, true);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(row->labelTitle->GetText(), "");
  EXPECT_EQ(window->titleWinLabel->GetText(), "MISSION\nPROGRESS!");
  EXPECT_TRUE(row->animationDelays.empty());
}

TEST_F(FinishWindowsTest, TheDuelShowsOneContinueOnALossAndTheRewardAndClaimOnAWin) {
  auto* window = Load<ScreenFinishPVP>("ScreenFinishPVP");
  ASSERT_NE(window, nullptr);
  window->Show(true);
  window->SetDetails(false, 300, 2);
  EXPECT_FALSE(ActiveSelf(window->titleWin.Get()));
  EXPECT_TRUE(ActiveSelf(window->titleLose.Get()));
  EXPECT_FALSE(ActiveSelf(window->reward.Get()));
  EXPECT_EQ(Buttons(*window), (std::vector<bool>{false, false, true}));
  // Long enough to show that a duel loss, unlike a mission failure, brings no late small continue.
  ui.Seconds(3);
  EXPECT_EQ(Buttons(*window), (std::vector<bool>{false, false, true}));

  // The same window is reused without hiding it, so the win has to undo what the loss set: titles,
  // reward and buttons all switch.
  window->SetDetails(true, 300, 2);
  EXPECT_TRUE(ActiveSelf(window->titleWin.Get()));
  EXPECT_FALSE(ActiveSelf(window->titleLose.Get()));
  EXPECT_TRUE(ActiveSelf(window->reward.Get()));
  EXPECT_EQ(window->rewardCoins, 300);
  // The label shows the plain reward of 300; the factor 2 appears in the claim caption and does
  // not multiply the amount yet.
  EXPECT_EQ(window->rewardLabel->GetText(), "300");
  EXPECT_EQ(window->buttonClaimLabel->GetText(), "CLAIM x2");
  EXPECT_EQ(Buttons(*window), (std::vector<bool>{true, false, false}));
  ui.Seconds(GameConfig::NOTHANKSDELAY + 0.2);
  EXPECT_EQ(Buttons(*window), (std::vector<bool>{true, true, false}));
}

TEST_F(FinishWindowsTest, TheDuelLocalisesItsCaptionsAndCountsTheDoubledRewardUp) {
  auto* window = Load<ScreenFinishPVP>("ScreenFinishPVP");
  ASSERT_NE(window, nullptr);
  // A marker text: while the test has created no Localization, Show must leave the layout's own
  // caption in place.
  window->titleWinLabel->SetText("layout");
  window->Show(true);
  EXPECT_EQ(window->titleWinLabel->GetText(), "layout");
  window->Hide(true);

  auto* texts = engine::GameObject::Create("Localization")->AddComponent<Localization>();
  // The factor replaces {0}, so 2 gives "x2 HOLEN". The other captions checked below come from
  // texts this test leaves unchanged.
  texts->txtClaimXNo = "x{0} HOLEN";
  window->Show(true);
  window->SetDetails(true, 300, 2);
  EXPECT_EQ(window->rewardDescriptionLabel->GetText(), "REWARD");
  EXPECT_EQ(window->titleWinLabel->GetText(), "YOU WIN !");
  EXPECT_EQ(window->titleLoseLabel->GetText(), "YOU LOSE !");
  EXPECT_EQ(window->labelContinueBig->GetText(), "CONTINUE");
  EXPECT_EQ(window->labelContinueSmall->GetText(), "NO THANKS");
  EXPECT_EQ(window->buttonClaimLabel->GetText(), "x2 HOLEN");

  int sounds = 0;
  // The listener captures a local by reference, so it must be removed before the test returns.
  // Keep to EXPECT between Add and Remove, since a failing ASSERT would return early and leave it
  // registered.
  auto token = UIPublicEvents::OnUICoinsAdded().Add([&] { ++sounds; });
  window->ShowRewardIncrease(600, 0.5f);
  ui.Frames(1);
  // Read one frame into a count of half a second, when the label must not have reached 600 yet;
  // 0.6 s later it has to stand exactly on it.
  const std::string early = window->rewardLabel->GetText();
  ui.Seconds(0.6);
  EXPECT_NE(early, "600");
  EXPECT_EQ(window->rewardLabel->GetText(), "600");
  EXPECT_GE(sounds, 4);
  // Counting up changes the label alone; the stored reward keeps its undoubled 300.
  EXPECT_EQ(window->rewardCoins, 300);
  UIPublicEvents::OnUICoinsAdded().Remove(token);
}

}  // namespace
}  // namespace game
