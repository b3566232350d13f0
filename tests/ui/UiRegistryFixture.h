#pragma once

// The interface registry as content has it: the template instantiated under the registry's own
// object name with the interface's components registered, initialised and settled (every element
// back to hidden) on the harness, and handed to a SharedData for the previews and flows.
//
//   class MyPreviewsTest : public testing::SettledRegistryTest {};
//   TEST_F(MyPreviewsTest, ...) { UIScreenPreviews::Show("Pause", shared); ui.Seconds(1); }

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/foundation/SharedData.h"
#include "src/ui/UI.h"
#include "tests/ui/InterfaceTemplateComponents.h"
#include "tests/ui/UiHarness.h"

namespace game::testing {

class SettledRegistryTest : public ::testing::Test {
 protected:
  // Frames for the settling pass to bring every screen on and hide it again.
  static constexpr int SETTLE_FRAMES = 10;

  void SetUp() override {
    RegisterInterfaceTemplateComponents();
    UI::isLoaded = false;
    const engine::GameObject* original = engine::Resources::LoadTemplate(UI::TEMPLATE_PATH);
    ASSERT_NE(original, nullptr);
    engine::GameObject* copy = engine::Instantiate(original);
    copy->SetName(std::string(UI::OBJECT_NAME));
    registry = copy->GetComponent<UI>();
    ASSERT_NE(registry, nullptr);
    registry->Init();
    ui.Frames(SETTLE_FRAMES);
    ASSERT_TRUE(UI::isLoaded);
    shared.UI = registry;
  }
  void TearDown() override { UI::isLoaded = false; }

  UiHarness ui;
  UI* registry = nullptr;
  SharedData shared;
};

}  // namespace game::testing
