// The start target "screen:<Name>" and the report's interface keys: which names the target
// accepts, what showing a preview records, and how "screen" and "windows" name the open windows
// and the previewed screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/StartTargets.h"
#include "src/ui/Overlay.h"
#include "src/ui/UI.h"
#include "src/ui/UIScreenPreviews.h"
#include "src/ui/UIWindow.h"
#include "src/ui/UIWindowManager.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

// Drives the static registrations of previews, start targets and report keys against a bare
// registry and a window manager. The previews reach the registry through shared.UI, and the
// registrations are emptied on both sides of each test because they outlive it.
class UIScreenPreviewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UIScreenPreviews::Clear();
    StartTargets::Clear();
    RunReport::Clear();
    // Has to follow the three Clear() calls, which would otherwise throw away the target and the
    // report keys it adds.
    UIScreenPreviews::RegisterStartTargetAndReport();
    registry = engine::GameObject::Create("UI")->AddComponent<UI>();
    registry->Init();
    shared.UI = registry;

    auto* shade = ui.Fill("Underlay", nullptr);
    shade->GetGameObject()->AddComponent<engine::Image>();
    shade->GetGameObject()->AddComponent<engine::Button>();
    manager = engine::GameObject::Create("WindowManager")->AddComponent<UIWindowManager>();
    manager->underlay = shade->GetGameObject()->AddComponent<Overlay>();
    // With no markers to hold, the registry reports loaded two frames after Init(), so four frames
    // are enough for uiLoaded to be true in the report.
    ui.Frames(4);
  }
  void TearDown() override {
    // A preview may hold references to a test's locals, so none may stay registered.
    UIScreenPreviews::Clear();
    StartTargets::Clear();
    RunReport::Clear();
    UI::isLoaded = false;
  }

  // The object is off while the window component is added, so registeredWindow is already set when
  // the object comes on. The window ends up hidden, and a test opens it with Show().
  UIWindow* Window(engine::GameObject* object) {
    object->SetActive(false);
    object->AddComponent<engine::Image>();
    UIWindow* window = object->AddComponent<UIWindow>();
    window->registeredWindow = true;
    object->SetActive(true);
    window->Hide(true);
    return window;
  }

  testing::UiHarness ui;
  UI* registry = nullptr;
  UIWindowManager* manager = nullptr;
  SharedData shared;
};

TEST_F(UIScreenPreviewsTest, TheTargetRefusesNamesWithoutAPreviewOrARegistryField) {
  UIScreenPreviews::Register("Nope", [](UI&, SharedData&) {});
  struct Case {
    const char* text;
    const char* refusal;
  };
  // The two names fail at different steps: Home has no preview, while Nope has one but no registry
  // field called "screen" plus its name.
  for (const Case c :
       {Case{"screen", "a screen name is needed"}, Case{"screen:", "a screen name is needed"},
        Case{"screen:Home", "no preview of screenHome; screens with previews: Nope"},
        Case{"screen:Nope", "the interface registry has no field screenNope"}}) {
    std::string error;
    EXPECT_FALSE(StartTargets::Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.refusal), std::string::npos) << c.text << ": " << error;
  }
  UIScreenPreviews::Clear();
  std::string error;
  StartTargets::Parse("screen:Home", error);
  EXPECT_NE(error.find("screens with previews: none yet"), std::string::npos) << error;
}

TEST_F(UIScreenPreviewsTest, APreviewFillsItsScreenOnTheSharedRegistry) {
  int filled = 0;
  UIScreenPreviews::Register("Shop", [&](UI& on, SharedData& with) {
    EXPECT_EQ(&on, registry);
    EXPECT_EQ(&with, &shared);
    ++filled;
  });
  EXPECT_TRUE(UIScreenPreviews::Show("Shop", shared));
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(UIScreenPreviews::ShownField(), "screenShop");

  engine::LogCapture log;
  // This one has no registry set, and "Gone" below was never registered. Each is refused with one
  // logged error and without running the filler, so filled stays at 1.
  SharedData bare;
  EXPECT_FALSE(UIScreenPreviews::Show("Shop", bare));
  EXPECT_FALSE(UIScreenPreviews::Show("Gone", shared));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  EXPECT_EQ(filled, 1);
}

TEST_F(UIScreenPreviewsTest, TheReportNamesTheOpenWindowsByRegistryFieldBottomToTop) {
  RunReport::Value report = RunReport::Collect();
  EXPECT_EQ(report["uiLoaded"], true);
  EXPECT_TRUE(report["screen"].is_null());
  EXPECT_EQ(report["windows"], RunReport::Value::array());

  // A window whose object a registry field refers to goes by the field; others by their name.
  registry->lockScreenImage = ui.Rect("LockScreenImage", ui.Root(), {600, 400})->GetGameObject();
  UIWindow* named = Window(registry->lockScreenImage.Get());
  UIWindow* plain = Window(ui.Rect("Dialog", ui.Root(), {600, 400})->GetGameObject());
  // Show order sets the report order: the window opened last is on top and comes last in the list.
  // Only that top one decides "screen", so it stays null while Dialog lies above a window that
  // does have a field.
  named->Show(true);
  plain->Show(true);
  report = RunReport::Collect();
  EXPECT_EQ(report["windows"], (RunReport::Value{"lockScreenImage", "Dialog"}));
  EXPECT_TRUE(report["screen"].is_null()) << "the top window has no field";
  plain->Hide(true);
  report = RunReport::Collect();
  EXPECT_EQ(report["windows"], (RunReport::Value{"lockScreenImage"}));
  EXPECT_EQ(report["screen"], "lockScreenImage");
  named->Hide(true);
  EXPECT_TRUE(RunReport::Collect()["screen"].is_null());
}

}  // namespace
}  // namespace game
