// The finish screens and the mission and duel results as the registry's template carries them:
// each field bound to its own window, hidden once the interface has settled, and each
// "screen:<Name>" preview showing its window without an error so the report names it.

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"
#include "tests/ui/UiRegistryFixture.h"

namespace game {
namespace {

class FinishScreenPreviewsTest : public testing::SettledRegistryTest {};

const char* const PREVIEWS[] = {"FinishNormal",         "FinishBonus",       "FinishSBL",
                                "FinishChallengeLevel", "FinishBananaLevel", "FinishPortalRunLevel",
                                "FinishRaceLevel",      "FinishMission",     "FinishPVP"};

TEST_F(FinishScreenPreviewsTest, EveryFieldHasAWindowOfItsOwnHiddenOnceSettled) {
  std::set<const UIItem*> windows;
  for (const char* name : PREVIEWS) {
    const std::string field = std::string("screen") + name;
    const UIItem* element = registry->ElementOf(field);
    ASSERT_NE(element, nullptr) << field;
    EXPECT_FALSE(element->isVisible) << field;
    EXPECT_FALSE(element->GetGameObject()->IsActiveInHierarchy()) << field;
    windows.insert(element);
  }
  EXPECT_EQ(windows.size(), std::size(PREVIEWS))
      << "the four finish fields share a layout, not a window";
}

TEST_F(FinishScreenPreviewsTest, EachPreviewShowsItsWindowAndTheReportNamesIt) {
  for (const char* name : PREVIEWS) {
    const std::string field = std::string("screen") + name;
    EXPECT_EQ(UIScreenPreviews::Check(name), "") << name;
    engine::LogCapture log;
    ASSERT_TRUE(UIScreenPreviews::Show(name, shared)) << name;
    ui.Seconds(2.5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << name;
    UIItem* element = registry->ElementOf(field);
    EXPECT_TRUE(element->isVisible && element->GetGameObject()->IsActiveInHierarchy()) << name;
    EXPECT_EQ(UIScreenPreviews::CurrentScreen(), field);
    element->Hide(true);
    ui.Frames(2);
  }
  // The previews fill what their flows would.
  EXPECT_EQ(registry->screenFinishNormal->rewardLabel->GetText(), "120");
  EXPECT_TRUE(registry->screenFinishNormal->refillOffer->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(registry->screenFinishRaceLevel->raceSufixLabel->GetText(), "nd");
  EXPECT_TRUE(registry->screenFinishPortalRunLevel->rewardChest->IsActiveSelf());
  EXPECT_TRUE(registry->screenFinishPVP->reward->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace game
