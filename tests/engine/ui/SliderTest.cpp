// Sliders: value from the pointer along the area, fill and handle placement, whole numbers.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiEventTestScene.h"

namespace engine {
namespace {

// A 200-unit area from x = 100 with a fill and a 20-unit handle.
class SliderTest : public testing::UiEventTestScene {
 protected:
  SliderTest() {
    GameObject* go = Box("slider", canvas, 100, 100, 200, 20);
    slider = go->AddComponent<Slider>();
    fill = Box("fill", go, 0, 0, 0, 0)->GetComponent<RectTransform>();
    fill->SetSizeDelta({0, 0});
    handle = Box("handle", go, 0, 0, 20, 20)->GetComponent<RectTransform>();
    handle->SetPivot({0.5f, 0.5f});
    handle->SetAnchoredPosition({0, 0});
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->onValueChanged.Add([this](float v) { values.push_back(v); });
  }
  float HandleX() {
    Canvas::ForceUpdateCanvases();
    return handle->GetWorldCorners()[0].x + 10;
  }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheArea) {
  PlayAll(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 150, "y": 110},
              {"frame": 1, "type": "mouseMove", "x": 152, "y": 110},
              {"frame": 2, "type": "mouseMove", "x": 400, "y": 110},
              {"frame": 3, "type": "mouseUp", "button": 0, "x": 400, "y": 110}])");
  // Every pixel counts, the threshold does not apply; past the end clamps.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_NEAR(values[0], 2.5f, 1e-5f);
  EXPECT_NEAR(values[1], 2.6f, 1e-5f);
  EXPECT_NEAR(values[2], 10, 1e-5f);
  EXPECT_NEAR(HandleX(), 300, 1e-3f);
  EXPECT_EQ(fill->GetAnchorMax(), Vector2(1, 1));
  slider->SetValue(4);
  EXPECT_NEAR(HandleX(), 180, 1e-3f);
  EXPECT_NEAR(fill->GetAnchorMax().x, 0.4f, 1e-6f);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsTheValueWhereItWas) {
  slider->SetValueWithoutNotify(5);
  EXPECT_TRUE(values.empty());
  // 6 units right of the handle's centre.
  PlayAll(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 206, "y": 110},
              {"frame": 1, "type": "mouseMove", "x": 226, "y": 110},
              {"frame": 2, "type": "mouseUp", "button": 0, "x": 226, "y": 110}])");
  ASSERT_EQ(values.size(), 1u);
  EXPECT_NEAR(values[0], 6, 1e-5f);
}

TEST_F(SliderTest, DirectionsWholeNumbersAndFilledImages) {
  slider->direction = Slider::Direction::RightToLeft;
  slider->wholeNumbers = true;
  PlayAll("[" + Tap(150, 110) + "]");
  // A quarter from the left is three quarters from the right end: 7.5 rounds to 8.
  EXPECT_FLOAT_EQ(slider->GetValue(), 8);
  EXPECT_NEAR(fill->GetAnchorMin().x, 0.2f, 1e-6f);
  EXPECT_NEAR(HandleX(), 140, 1e-3f);

  DestroyImmediate(fill->GetGameObject()->GetComponent<Graphic>());
  auto* image = fill->GetGameObject()->AddComponent<Image>();
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  slider->SetValue(3);
  EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.3f);
  EXPECT_EQ(fill->GetAnchorMin(), Vector2(0, 0));
  EXPECT_EQ(fill->GetAnchorMax(), Vector2(1, 1));
  // Out of range and non-interactable input change nothing.
  slider->SetValue(-4);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0);
  slider->SetInteractable(false);
  PlayAll("[" + Tap(250, 110) + "]");
  EXPECT_FLOAT_EQ(slider->GetValue(), 0);
}

}  // namespace
}  // namespace engine
