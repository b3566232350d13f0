// The previews behind "screen:<Name>" for the home, worlds and menu windows, on the registry as
// content has it: each one fills and shows its own field (the report's "screen" names it), opens
// windows on the stack, and logs no error, so every registry field of these screens is bound.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/foundation/SharedData.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"
#include "src/ui/UIWindow.h"
#include "tests/ui/InterfaceTemplateComponents.h"
#include "tests/ui/MenuScreenFixture.h"

namespace game {
namespace {

class MenuScreenPreviewsTest : public testing::MenuScreenTest {
 protected:
  void SetUp() override {
    testing::RegisterInterfaceTemplateComponents();
    const engine::GameObject* original = engine::Resources::LoadTemplate(UI::TEMPLATE_PATH);
    ASSERT_NE(original, nullptr);
    registry = engine::Instantiate(original)->GetComponent<UI>();
    ASSERT_NE(registry, nullptr);
    registry->Init();
    // The settling pass takes a frame per batch of elements: as many frames as the template needs.
    for (int frame = 0; frame < 20 && !UI::isLoaded; ++frame) ui.Frames(1);
    ASSERT_TRUE(UI::isLoaded);
    shared.UI = registry;
  }
  void TearDown() override { UI::isLoaded = false; }

  UI* registry = nullptr;
  SharedData shared;
};

TEST_F(MenuScreenPreviewsTest, EachPreviewShowsItsOwnFieldWithoutAComplaint) {
  const struct {
    const char* name;
    bool window;
  } screens[] = {{"Home", false},          {"GoToRaces", true},   {"Worlds", false},
                 {"EnvironmentTry", true}, {"Settings", true},    {"PlayerName", true},
                 {"RateUs", true},         {"SocialsJoin", true}, {"Shop", true}};
  // Nothing shows before a preview asks.
  for (const auto& screen : screens) {
    const UIItem* element = registry->ElementOf(std::string("screen") + screen.name);
    ASSERT_NE(element, nullptr) << screen.name;
    EXPECT_FALSE(element->isVisible) << screen.name;
  }
  for (const auto& screen : screens) {
    const std::string field = std::string("screen") + screen.name;
    engine::LogCapture log;
    ASSERT_EQ(UIScreenPreviews::Check(screen.name), "") << screen.name;
    ASSERT_TRUE(UIScreenPreviews::Show(screen.name, shared)) << screen.name;
    ui.Seconds(0.5);
    UIItem* element = registry->ElementOf(field);
    EXPECT_TRUE(element->isVisible) << field;
    EXPECT_EQ(UIScreenPreviews::CurrentScreen(), field);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << field;
    if (screen.window) {
      EXPECT_EQ(UIScreenPreviews::OpenWindows().back(), field);
    }
    element->Hide(true);
  }
}

}  // namespace
}  // namespace game
