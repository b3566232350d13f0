// Colour transitions and the interactable state of widgets.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiEventTestScene.h"

namespace engine {
namespace {

// A button covering x 100 to 300 and y 100 to 180, whose five states have different colours, so
// the graphic's tint alone tells which state is showing.
class SelectableTest : public testing::UiEventTestScene {
 protected:
  SelectableTest() {
    GameObject* go = Box("button", canvas, 100, 100, 200, 80);
    button = go->AddComponent<Button>();
    button->colors.normalColor = Color(1, 1, 1, 1);
    button->colors.highlightedColor = Color(0.9f, 0.9f, 0.9f, 1);
    button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    button->colors.selectedColor = Color(0.8f, 0.8f, 1, 1);
    button->colors.disabledColor = Color(0.3f, 0.3f, 0.3f, 0.5f);
    graphic = go->GetComponent<Graphic>();
  }

  // Not a plain getter: it runs ten frames first, so queued input is played and the colour fade
  // has ended before the tint is read.
  Color Tint() {
    Frames(10);  // past the fade
    return graphic->GetTintColor();
  }

  Button* button = nullptr;
  Graphic* graphic = nullptr;
};

TEST_F(SelectableTest, TintFollowsHoverPressSelectionAndInteractable) {
  // The fixture does not assign a target; the button picks up the graphic on its own object.
  EXPECT_EQ(button->targetGraphic.Get(), graphic);
  EXPECT_EQ(Tint(), Color(1, 1, 1, 1));
  Play(R"([{"frame": 0, "type": "mouseMove", "x": 150, "y": 120}])");
  EXPECT_EQ(Tint(), Color(0.9f, 0.9f, 0.9f, 1));
  Play(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 150, "y": 120}])");
  EXPECT_EQ(Tint(), Color(0.5f, 0.5f, 0.5f, 1));
  // Released and still selected by the press.
  Play(R"([{"frame": 0, "type": "mouseUp", "button": 0, "x": 150, "y": 120},
           {"frame": 1, "type": "mouseMove", "x": 900, "y": 600}])");
  EXPECT_EQ(Tint(), Color(0.8f, 0.8f, 1, 1));
  button->SetInteractable(false);
  EXPECT_EQ(Tint(), Color(0.3f, 0.3f, 0.3f, 0.5f));
  // Disabling also drops the selection. That is why the tint below returns to the normal colour
  // and not to the selected one.
  EXPECT_EQ(eventSystem->GetCurrentSelectedGameObject(), nullptr);
  button->SetInteractable(true);
  EXPECT_EQ(Tint(), Color(1, 1, 1, 1));
}

TEST_F(SelectableTest, FadeTakesTheBlockDurationAndMultiplierScalesTheTint) {
  button->colors.fadeDuration = 0.5f;
  button->colors.colorMultiplier = 2;
  button->colors.disabledColor = Color(0.25f, 0.25f, 0.25f, 1);
  button->SetInteractable(false);
  Frames(3);
  // Read early in the half-second fade, so the value must lie strictly between the starting 1 and
  // the final 0.5.
  const Color halfway = graphic->GetTintColor();
  EXPECT_GT(halfway.r, 0.5f);
  EXPECT_LT(halfway.r, 1.0f);
  Frames(30);
  // The multiplier applies to alpha as well and the result is not clamped: 0.25 * 2 = 0.5 and 1 *
  // 2 = 2.
  EXPECT_EQ(graphic->GetTintColor(), Color(0.5f, 0.5f, 0.5f, 2));
}

TEST_F(SelectableTest, TransitionNoneLeavesTheTintAlone) {
  button->transition = Selectable::Transition::None;
  // A zero duration sets the tint at once. The press and the disabling that follow would both
  // replace it if the transition were still active.
  graphic->CrossFadeColor(Color(0.1f, 0.2f, 0.3f, 1), 0, true, true);
  PlayAll(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 150, "y": 120}])");
  button->SetInteractable(false);
  EXPECT_EQ(Tint(), Color(0.1f, 0.2f, 0.3f, 1));
}

TEST_F(SelectableTest, CanvasGroupTurnsInteractionOffForTheWholeSubtree) {
  auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  // The group sits on the canvas object above the button, and its effect shows here before a frame
  // has run. The button's own flag is not touched.
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(Tint(), Color(0.3f, 0.3f, 0.3f, 0.5f));
  group->interactable = true;
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_EQ(Tint(), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace engine
