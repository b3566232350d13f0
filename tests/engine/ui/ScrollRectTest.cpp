// Dragging, flinging and wheeling a vertical list in its viewport.
#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiEventTestScene.h"

namespace engine {
namespace {

// A 400 x 400 viewport with a 1000-unit-tall list hanging from its top edge: the list can move
// up by 600 before its bottom reaches the viewport's.
class ScrollRectTest : public testing::UiEventTestScene {
 protected:
  ScrollRectTest() {
    GameObject* view = Box("viewport", canvas, 0, 0, 400, 400);
    view->AddComponent<RectMask2D>();
    scroll = view->AddComponent<ScrollRect>();
    GameObject* list = GameObject::Create("content");
    list->GetTransform()->SetParent(view->GetTransform(), false);
    content = list->AddComponent<RectTransform>();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    list->AddComponent<Graphic>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->onValueChanged.Add([this](Vector2 position) { reported.push_back(position.y); });
  }

  // Presses at y = 100, crosses the drag threshold, then moves by `by` over `frames` frames and
  // releases in the frame after the last move.
  void Drag(float by, int frames) {
    std::string json = R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 200, "y": 100},
                           {"frame": 1, "type": "mouseMove", "x": 200, "y": 110})";
    for (int i = 1; i <= frames; ++i) {
      json += ", {\"frame\": " + std::to_string(1 + i) +
              ", \"type\": \"mouseMove\", \"x\": 200, \"y\": " +
              std::to_string(110 + by * static_cast<float>(i) / static_cast<float>(frames)) + "}";
    }
    json +=
        ", {\"frame\": " + std::to_string(2 + frames) +
        ", \"type\": \"mouseUp\", \"button\": 0, \"x\": 200, \"y\": " + std::to_string(110 + by) +
        "}]";
    Play(json);
    Frames(2 + frames);  // up to the last move; the release is the next frame
  }
  float Y() const { return content->GetAnchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<float> reported;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointerInsideItsRange) {
  scroll->inertia = false;
  EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1);
  Drag(300, 3);
  // Movement up to the drag threshold is not part of the drag.
  EXPECT_FLOAT_EQ(Y(), 300);
  EXPECT_TRUE(scroll->IsDragging());
  Frames(30);
  EXPECT_FALSE(scroll->IsDragging());
  EXPECT_FLOAT_EQ(Y(), 300);
  EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 0.5f);
  ASSERT_FALSE(reported.empty());
  EXPECT_FLOAT_EQ(reported.back(), 0.5f);
}

TEST_F(ScrollRectTest, ElasticViewStretchesPastTheEdgeWithResistanceAndSpringsBack) {
  scroll->inertia = false;
  Drag(700, 2);
  // 100 past the end; the stretch gives 400 * (1 - 1 / (1 + 0.55 * 100 / 400)) of it.
  const float stretch = 400 * (1 - 1 / (1 + 0.55f * 100 / 400));
  EXPECT_NEAR(Y(), 600 + stretch, 0.01f);
  Frames(1);  // released: springs back over about the elasticity time
  EXPECT_LT(Y(), 600 + stretch);
  EXPECT_GT(Y(), 600);
  Frames(60);
  EXPECT_NEAR(Y(), 600, 0.5f);
  EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0, 0.001f);
}

TEST_F(ScrollRectTest, ClampedViewStopsAtTheEdgeAndUnrestrictedNever) {
  scroll->inertia = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag(700, 2);
  EXPECT_FLOAT_EQ(Y(), 600);
  Frames(10);
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(Y(), 0);
  Drag(700, 2);
  Frames(30);
  EXPECT_FLOAT_EQ(Y(), 700);
}

TEST_F(ScrollRectTest, FlungContentGlidesOnAndSlowsDown) {
  Drag(150, 3);
  const float atRelease = Y();
  Frames(1);
  const float speed = scroll->GetVelocity().y;
  EXPECT_GT(speed, 1000);
  Frames(10);
  EXPECT_GT(Y(), atRelease + 50);
  EXPECT_LT(scroll->GetVelocity().y, speed);
  Frames(600);
  EXPECT_EQ(scroll->GetVelocity(), Vector2(0, 0));
  // A press stops the glide at once.
  scroll->SetVelocity({0, 500});
  const float before = Y();
  PlayAll(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 200, "y": 100}])");
  EXPECT_EQ(scroll->GetVelocity(), Vector2(0, 0));
  EXPECT_NEAR(Y(), before, 0.01f);
}

TEST_F(ScrollRectTest, WheelScrollsTowardsTheEndItTurnsTo) {
  scroll->inertia = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = 50;
  PlayAll(R"([{"frame": 0, "type": "mouseMove", "x": 200, "y": 200},
              {"frame": 1, "type": "mouseWheel", "dx": 0, "dy": -3}])");
  EXPECT_FLOAT_EQ(Y(), 150);
  PlayAll(R"([{"frame": 0, "type": "mouseWheel", "dx": 0, "dy": 10}])");
  EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(ScrollRectTest, ShortContentRestsWhereItsPivotPutsIt) {
  content->SetSizeDelta({0, 100});
  Frames(1);
  EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 0);
  scroll->inertia = false;
  Drag(-200, 2);
  Frames(60);
  EXPECT_NEAR(Y(), 0, 0.5f);
}

}  // namespace
}  // namespace engine
