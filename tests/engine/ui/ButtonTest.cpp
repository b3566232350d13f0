// Buttons click only when tapped or submitted while they can be used.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiEventTestScene.h"

namespace engine {
namespace {

// Gives each test one button covering x 100 to 300 and y 100 to 180, with a listener that counts
// its clicks.
class ButtonTest : public testing::UiEventTestScene {
 protected:
  ButtonTest() {
    button = Box("button", canvas, 100, 100, 200, 80)->AddComponent<Button>();
    button->onClick.Add([this] { ++clicks; });
  }
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnTapAndSubmitOnlyWhileUsable) {
  struct Case {
    const char* name;
    void (*setUp)(Button* b);
    // Two for a usable button: one from the tap and one from Return.
    int clicks;
  };
  const Case cases[] = {
      {"usable", [](Button*) {}, 2},
      {"not interactable", [](Button* b) { b->SetInteractable(false); }, 0},
      {"group not interactable",
       [](Button* b) { b->GetGameObject()->AddComponent<CanvasGroup>()->interactable = false; }, 0},
      {"component disabled", [](Button* b) { b->SetEnabled(false); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lies to the right of the fixture's button, so the tap at (450, 150) can hit only this one.
    Button* b = Box(c.name, canvas, 400, 100, 100, 100)->AddComponent<Button>();
    int count = 0;
    b->onClick.Add([&count] { ++count; });
    c.setUp(b);
    PlayAll("[" + Tap(450, 150) + "]");
    // Key presses go to the selected object, so it is selected here for the unusable cases too.
    eventSystem->SetSelectedGameObject(b->GetGameObject());
    PlayAll(R"([{"frame": 0, "type": "keyDown", "key": "Return"},
                {"frame": 1, "type": "keyUp", "key": "Return"}])");
    EXPECT_EQ(count, c.clicks);
    // The next case puts its button in the same place, and the listener refers to a count that
    // ends with this pass.
    DestroyImmediate(b->GetGameObject());
  }
}

TEST_F(ButtonTest, RightButtonAndDragsDoNotClick) {
  PlayAll(R"([{"frame": 0, "type": "mouseDown", "button": 1, "x": 150, "y": 120},
              {"frame": 1, "type": "mouseUp", "button": 1, "x": 150, "y": 120}])");
  EXPECT_EQ(clicks, 0);
  // A scroll view behind the button takes the drag, and with it the press.
  struct Dragger : Component, IDragHandler {
    // Implementing the interface is enough to take the drag; the body has nothing to do.
    void OnDrag(PointerEventData&) override {}
  };
  button->GetTransform()->GetParent()->GetGameObject()->AddComponent<Dragger>();
  // The pointer is released at y 160, still inside the button, so it is the drag that prevents the
  // click and not leaving the button.
  PlayAll(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 150, "y": 120},
              {"frame": 1, "type": "mouseMove", "x": 150, "y": 160},
              {"frame": 2, "type": "mouseUp", "button": 0, "x": 150, "y": 160}])");
  EXPECT_EQ(clicks, 0);
  // With the drag handler still in place, a press that does not move clicks as before.
  PlayAll("[" + Tap(150, 120) + "]");
  EXPECT_EQ(clicks, 1);
}

// Listeners added at run time stay with the original, so a copied template does not fire its
// callbacks.
TEST_F(ButtonTest, TemplateCopyStartsWithoutTheOriginalsListeners) {
  Button* copy = Instantiate(button, canvas->GetTransform());
  copy->GetTransform()->SetLocalPosition(Vector3(0, 0, 0));
  EXPECT_EQ(copy->onClick.Count(), 0u);
  EXPECT_EQ(button->onClick.Count(), 1u);
}

}  // namespace
}  // namespace engine
