// The duel and race displays, in-game windows and hints as the registry's template carries them:
// each field bound, each element hidden once the interface has settled, and each "screen:<Name>"
// preview showing its screen so the report names it.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"
#include "tests/ui/UiRegistryFixture.h"

namespace game {
namespace {

class PlayWindowPreviewsTest : public testing::SettledRegistryTest {};

const char* const PREVIEWS[] = {"Pause",     "NoSpheres",       "Revive",       "PVPStart",
                                "PVPIngame", "SkipForwardHelp", "GameplayHelp", "GarageHelp"};

TEST_F(PlayWindowPreviewsTest, EveryFieldIsBoundAndHiddenOnceSettled) {
  ASSERT_TRUE(registry->gameStartCountdown);
  EXPECT_FALSE(registry->gameStartCountdown->GetGameObject()->IsActiveSelf());
  for (const char* name : PREVIEWS) {
    const std::string field = std::string("screen") + name;
    const UIItem* element = registry->ElementOf(field);
    ASSERT_NE(element, nullptr) << field;
    EXPECT_FALSE(element->isVisible) << field;
    EXPECT_FALSE(element->GetGameObject()->IsActiveInHierarchy()) << field;
  }
  EXPECT_TRUE(UIScreenPreviews::CurrentScreen().empty());
}

TEST_F(PlayWindowPreviewsTest, EachPreviewShowsItsScreenAndTheReportNamesIt) {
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
  // The intro reached its match details within the preview's time.
  EXPECT_TRUE(registry->screenPVPStart->detailsMatch->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace game
