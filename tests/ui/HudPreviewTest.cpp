// The HUD as content has it and as "screen:HUD" shows it: every display's template loads without
// a complaint, its buttons are a thumb's size, the registry's template nests and binds every
// display (and the strip's five slots as the life anchors), and the preview fills the campaign
// HUD, hides the rest and is named "HUD" by the report while it is on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/effects/EffectComponents.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartTargets.h"
#include "src/ui/HudPreview.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"
#include "src/ui/UIStyle.h"
#include "tests/ui/HudFixture.h"

namespace game {
namespace {

// Checks the HUD in two stages: the templates named here are loaded one at a time on the harness
// canvas, then the registry's template is instantiated whole and its bound displays are inspected.
// The second stage needs a fixed order, in which the preview is registered, the registry
// initialised and frames run until it reports itself loaded. After that the preview is shown
// through the shared data, and the run report is read to see which screen it names. Registrations
// and the loaded flag are global, so the fixture clears them around each test.
const std::vector<std::string> TEMPLATES = {"VignetteNotification",
                                            "LevelProgressDisplay",
                                            "LevelProgressDisplayPortals",
                                            "LevelProgressDisplayRaces",
                                            "InGameBanana",
                                            "InGameDisplayCountdown",
                                            "InGameDisplayAirtime",
                                            "InGameSpheres",
                                            "ButtonSkip",
                                            "ButtonRestartLevel",
                                            "InGameCoinPotPopup",
                                            "InGameSlotMachinePopup",
                                            "InPickGameCardsPopup",
                                            "InGameNotificationLabel",
                                            "InGameWarningLabel"};

// Adds the effect components to those the base fixture registers. Being in the constructor, this
// happens before SetUp or a test body loads a template.
class HudPreviewTest : public testing::HudTest {
 protected:
  HudPreviewTest() { engine::EffectComponents::Register(); }
};

TEST_F(HudPreviewTest, EveryDisplayLoadsQuietlyWithThumbSizedButtons) {
  for (const std::string& name : TEMPLATES) {
    // A fresh capture for each template, opened before the load, ties a message to the display
    // that caused it.
    engine::LogCapture log;
    auto* element = Load<UIItem>(name);
    ASSERT_TRUE(element) << name;
    ui.Frames(1);
    // Entries below Warning are allowed; anything from Warning up fails with the template's name
    // and the message.
    for (const engine::LogEntry& entry : log.Entries()) {
      EXPECT_LT(entry.level, engine::LogLevel::Warning) << name << ": " << entry.message;
    }
    // The true argument includes inactive children, so buttons that start switched off are
    // measured as well.
    for (UIButton* button : element->GetGameObject()->GetComponentsInChildren<UIButton>(true)) {
      const engine::Rect area = button->rectTransform()->GetRect();
      // The rect's size does not include the button's own scale, so it is multiplied in: a rect
      // 200 wide at scale 0.5 counts as 100.
      const float scale = button->GetTransform()->GetLocalScale().x;
      EXPECT_GE(area.width * scale, UIStyle::MIN_TOUCH_TARGET) << name;
      EXPECT_GE(area.height * scale, UIStyle::MIN_TOUCH_TARGET) << name;
    }
  }
}

class HudRegistryTest : public HudPreviewTest {
 protected:
  // Global registrations are emptied first, so leftovers cannot affect the report or the start
  // targets. A failing ASSERT here skips the test body, but TearDown still runs.
  void SetUp() override {
    UIScreenPreviews::Clear();
    StartTargets::Clear();
    RunReport::Clear();
    HudPreview::Register();
    UIScreenPreviews::RegisterStartTargetAndReport();
    engine::GameObject* prototype = engine::Resources::LoadTemplate(UI::TEMPLATE_PATH);
    ASSERT_NE(prototype, nullptr);
    registry = engine::Instantiate(prototype)->GetComponent<UI>();
    ASSERT_NE(registry, nullptr);
    registry->Init();
    // The preview receives the registry through this shared data, so it has to be set before a
    // test calls Show.
    shared.UI = registry;
    // Through the settling pass: every display comes back hidden.
    for (int i = 0; i < 30 && !UI::isLoaded; ++i) ui.Frames(1);
    // The loop above gives up after 30 frames, half a second on the harness clock, so a registry
    // that never settles fails here instead of hanging.
    ASSERT_TRUE(UI::isLoaded);
  }
  void TearDown() override {
    UIScreenPreviews::Clear();
    StartTargets::Clear();
    RunReport::Clear();
    // The flag is static and outlives the registry; left true, it could end the next SetUp's wait
    // before its own registry has settled.
    UI::isLoaded = false;
  }

  // An unbound field comes back as a null entry, which the binding test asserts against before
  // using it. A display added to the registry has to be added here too, or neither registry test
  // looks at it.
  std::vector<UIItem*> Displays() const {
    return {registry->levelProgressDisplay.Get(),
            registry->levelProgressDisplayPortals.Get(),
            registry->levelProgressDisplayRaces.Get(),
            registry->inGameNotificationLabel.Get(),
            registry->inGameWarningLabel.Get(),
            registry->buttonGameSpheres.Get(),
            registry->buttonSkip.Get(),
            registry->buttonRestartLevel.Get(),
            registry->coinPotPopup.Get(),
            registry->slotMachinePopup.Get(),
            registry->pickGameCardsPopup.Get(),
            registry->inGameBanana.Get(),
            registry->inGameDisplayCountdown.Get(),
            registry->inGameDisplayAirtime.Get(),
            registry->vignetteNotification.Get()};
  }

  UI* registry = nullptr;
  SharedData shared;
};

TEST_F(HudRegistryTest, TheRegistryBindsEveryDisplayHiddenAfterSettlingAndTheLifeAnchors) {
  for (UIItem* display : Displays()) {
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->isVisible) << display->GetGameObject()->GetName();
    EXPECT_FALSE(display->GetGameObject()->IsActiveSelf()) << display->GetGameObject()->GetName();
    // The reverse lookup must work as well: from a display's object back to the name of the field
    // that holds it.
    EXPECT_FALSE(registry->FieldNameOf(display->GetGameObject()).empty());
  }
  // The size is asserted before the loop, because the loop indexes five slots directly.
  ASSERT_EQ(registry->inGameSphereSlots.size(), 5u);
  ASSERT_TRUE(registry->buttonGameSpheres);
  for (size_t i = 0; i < 5; ++i) {
    ASSERT_TRUE(registry->inGameSphereSlots[i]);
    // The anchors must be direct children of the strip itself, not of some object nested inside
    // it.
    EXPECT_EQ(registry->inGameSphereSlots[i]->GetTransform()->GetParent(),
              registry->buttonGameSpheres->GetTransform());
  }
  // With all displays hidden after settling, the report has no screen to name and gives null.
  EXPECT_TRUE(RunReport::Collect()["screen"].is_null());
}

TEST_F(HudRegistryTest, ThePreviewShowsTheCampaignHudAndTheReportNamesIt) {
  // An empty string is the answer for a preview that can be shown; otherwise the text would hold
  // the complaint.
  EXPECT_EQ(UIScreenPreviews::Check(HudPreview::NAME), "") << "a set needs no registry field";
  ASSERT_TRUE(UIScreenPreviews::Show(HudPreview::NAME, shared));
  ui.Frames(2);
  EXPECT_EQ(RunReport::Collect()["screen"], "HUD");

  // Four of the fifteen displays make up the campaign HUD; the loop below demands that the other
  // eleven stay hidden.
  std::vector<UIItem*> shown = {registry->levelProgressDisplay.Get(),
                                registry->buttonGameSpheres.Get(), registry->buttonSkip.Get(),
                                registry->buttonRestartLevel.Get()};
  for (UIItem* display : Displays()) {
    const bool expected = std::find(shown.begin(), shown.end(), display) != shown.end();
    EXPECT_EQ(display->isVisible, expected) << display->GetGameObject()->GetName();
  }
  EXPECT_EQ(registry->levelProgressDisplay->text->GetText(), "LEVEL 12");
  EXPECT_FLOAT_EQ(registry->levelProgressDisplay->slider->GetValue(), HudPreview::PROGRESS);
  int crosses = 0;
  // Active yields a bool that adds 0 or 1. Crosses mark the lives that are gone, so with five
  // slots a preview of 3 lives would show 2 crosses.
  for (const auto& cross : registry->buttonGameSpheres->slotsX) crosses += Active(cross.Get());
  EXPECT_EQ(crosses, 5 - HudPreview::LIVES);

  // Hiding this one display is enough to take the name out of the report, although the other three
  // are still on screen.
  registry->levelProgressDisplay->Hide(true);
  EXPECT_TRUE(RunReport::Collect()["screen"].is_null());
}

}  // namespace
}  // namespace game
