// The haptics test panel under scripted taps on the overlay: each of its seven buttons, where
// the panel's layout puts it, plays its own pattern, and only while the switch is on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiOverlay.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "src/foundation/Single.h"
#include "src/services/HapticFeedback.h"
#include "src/services/HapticTester.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/RecordingHaptics.h"
#include "tests/support/gl/TestWindow.h"

namespace game::testing {
namespace {

using engine::HapticPattern;

constexpr int WIDTH = 200;
constexpr int HEIGHT = 800;

class HapticTesterTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    ASSERT_NE(engine::testing::TestWindow(WIDTH, HEIGHT), nullptr)
        << "no GL 3.3 context (offscreen video driver)";
    Singles::ResetForTests();
    engine::PlatformServices::Get().SetHaptics(
        std::make_unique<engine::testing::RecordingHaptics>(played));
    engine.GetOrAddSystem<engine::RenderSystem>();
    engine.GetOrAddSystem<engine::GuiOverlay>();
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    engine::GameObject::Create("Haptic test")->AddComponent<HapticTester>();
    engine::Gui::Skin() = engine::GuiSkin::Default();
  }
  void TearDown() override {
    Singles::ResetForTests();
    ServicesFixture::TearDown();
  }

  // Taps at a point given from the top-left corner, as the panel's layout is, and lets it land.
  void Tap(float x, float topY) {
    const float y = HEIGHT - topY;
    std::string json = "[";
    const char* types[] = {"mouseMove", "mouseDown", "mouseUp"};
    for (int frame = 0; frame < 3; ++frame) {
      if (frame) json += ",";
      json += "{\"frame\": " + std::to_string(frame) + ", \"type\": \"" + types[frame] +
              "\", \"button\": 0, \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
              "}";
    }
    auto script = engine::InputScript::Parse(json + "]");
    ASSERT_TRUE(script);
    engine::Input::System().PlayScript(*script);
    Frames(4);
  }

  std::vector<HapticPattern> played;
};

TEST_F(HapticTesterTest, EachButtonPlaysItsPatternWhileTheSwitchIsOn) {
  struct Case {
    float top;  // the button's upper edge
    HapticPattern pattern;
  };
  const Case cases[] = {
      {270, HapticPattern::ImpactLight}, {340, HapticPattern::ImpactMedium},
      {410, HapticPattern::ImpactHeavy}, {480, HapticPattern::Failure},
      {550, HapticPattern::Success},     {620, HapticPattern::Selection},
      {690, HapticPattern::Warning},
  };
  HapticFeedback::Init();
  Frames(2);
  for (const Case& c : cases) {
    // Near the button's corners, so a shifted or shrunken button misses.
    for (const auto& [dx, dy] : {std::pair{3.0f, 3.0f}, std::pair{67.0f, 67.0f}}) {
      played.clear();
      Tap(10 + dx, c.top + dy);
      EXPECT_EQ(played, std::vector<HapticPattern>{c.pattern}) << "button at y " << c.top;
    }
  }
  // Beside the column and above it: nothing.
  played.clear();
  Tap(85, 300);
  Tap(40, 265);
  Tap(40, 765);
  EXPECT_TRUE(played.empty());

  HapticFeedback::IsEnabled(false);
  Tap(45, 305);
  Tap(45, 725);
  EXPECT_TRUE(played.empty()) << "the panel played with the switch off";
}

}  // namespace
}  // namespace game::testing
