// Routing pointer input through the event system to the top-most element.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/LogCapture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/engine/ui/UiEventTestScene.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Adds nothing to the shared scene; it gives these tests their own suite name.
class EventSystemTest : public testing::UiEventTestScene {};

// The boxes overlap between 150 and 300. The first tap, at (170, 170), is inside both and inside
// the label, which spans x 160 to 210 and y 160 to 180 on the screen; front is the later sibling,
// so it wins.
TEST_F(EventSystemTest, TapRoutesToTheTopMostElementAndBubblesToItsHandler) {
  GameObject* back = Box("back", canvas, 100, 100, 200, 200);
  GameObject* front = Box("front", canvas, 150, 150, 200, 200);
  // The label has no handler of its own: its parent (the front panel) takes its events.
  Box("label", front, 10, 10, 50, 20);
  Record(back);
  Record(front);

  PlayAll("[" + Tap(170, 170) + "]");
  EXPECT_EQ(log, (Log{"front:enter", "front:down", "front:up", "front:click"}));

  log.clear();
  // (120, 120) is inside back alone. The pointer is still hovering front from the first tap, which
  // is why the log opens with front:exit.
  PlayAll("[" + Tap(120, 120) + "]");
  EXPECT_EQ(log, (Log{"front:exit", "back:enter", "back:down", "back:up", "back:click"}));
}

// The pointer goes down on a, moves to b and is released there. The release is still reported to
// a, where the press began, but no click follows, and b sees nothing beyond the pointer entering
// it.
TEST_F(EventSystemTest, ReleaseAwayFromThePressedElementDoesNotClick) {
  GameObject* a = Box("a", canvas, 0, 0, 100, 100);
  GameObject* b = Box("b", canvas, 200, 0, 100, 100);
  Record(a);
  Record(b);
  PlayAll(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 50, "y": 50},
              {"frame": 1, "type": "mouseMove", "x": 250, "y": 50},
              {"frame": 2, "type": "mouseUp", "button": 0, "x": 250, "y": 50}])");
  EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:exit", "b:enter", "a:up"}));
}

// Enters run from the innermost element outwards, so left comes before panel. The step from left
// to right stops at panel, their common parent, which gets neither an exit nor a second enter. The
// last move lands outside the 400 x 400 panel.
TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchyBelowTheCommonParent) {
  GameObject* panel = Box("panel", canvas, 0, 0, 400, 400);
  GameObject* left = Box("left", panel, 0, 0, 100, 100);
  GameObject* right = Box("right", panel, 200, 0, 100, 100);
  Record(panel);
  Record(left);
  Record(right);
  PlayAll(R"([{"frame": 0, "type": "mouseMove", "x": 50, "y": 50},
              {"frame": 1, "type": "mouseMove", "x": 250, "y": 50},
              {"frame": 2, "type": "mouseMove", "x": 900, "y": 600}])");
  // Moving between siblings leaves the panel hovered throughout; exits run inside out.
  EXPECT_EQ(log, (Log{"left:enter", "panel:enter", "left:exit", "right:enter", "right:exit",
                      "panel:exit"}));
}

// Both boxes cover the same area and front is the later sibling, so front would take the tap if it
// were left alone. Each case changes front in one way, and the whole event sequence must then go
// to back.
TEST_F(EventSystemTest, TapsPassThroughWhatDoesNotCatchThem) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*setUp)(GameObject* front);
  };
  const Case cases[] = {
      {"not a raycast target",
       [](GameObject* f) { f->GetComponent<Graphic>()->raycastTarget = false; }},
      {"group lets taps through",
       [](GameObject* f) { f->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
      {"inactive", [](GameObject* f) { f->SetActive(false); }},
      {"graphic disabled", [](GameObject* f) { f->GetComponent<Graphic>()->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* back = Box("back", canvas, 0, 0, 300, 300);
    GameObject* front = Box("front", canvas, 0, 0, 300, 300);
    Record(back);
    Record(front);
    c.setUp(front);
    // Cleared after the setup, so that whatever was logged while the previous round's boxes went
    // away does not count in this one.
    log.clear();
    PlayAll("[" + Tap(10, 10) + "]");
    EXPECT_EQ(log, (Log{"back:enter", "back:down", "back:up", "back:click"}));
    DestroyImmediate(back);
    DestroyImmediate(front);
    // Gives the event system a frame with both boxes gone before the next round creates new ones.
    Frames(1);
  }
}

// Buttons 1 and 2 each produce down, up and click on a, but the enter from the first move is not
// repeated. The final move to b then gives a single exit.
TEST_F(EventSystemTest, OtherMouseButtonsShareTheLeftButtonsHover) {
  GameObject* a = Box("a", canvas, 0, 0, 100, 100);
  GameObject* b = Box("b", canvas, 200, 0, 100, 100);
  Record(a);
  Record(b);
  PlayAll(R"([{"frame": 0, "type": "mouseMove", "x": 50, "y": 50},
              {"frame": 1, "type": "mouseDown", "button": 1, "x": 50, "y": 50},
              {"frame": 2, "type": "mouseUp", "button": 1, "x": 50, "y": 50},
              {"frame": 3, "type": "mouseDown", "button": 2, "x": 50, "y": 50},
              {"frame": 4, "type": "mouseUp", "button": 2, "x": 50, "y": 50},
              {"frame": 5, "type": "mouseMove", "x": 250, "y": 50}])");
  // One pointer, one enter and one exit, however many buttons it presses.
  EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:up", "a:click", "a:down", "a:up", "a:click", "a:exit",
                      "b:enter"}));
  log.clear();
  // Switching the system off ends the hover within the call: b:exit is expected with no frame run
  // in between.
  eventSystem->SetEnabled(false);
  EXPECT_EQ(log, (Log{"b:exit"}));
}

// Destroys its own object when clicked, as a dismissed notice does.
struct SelfDestroyer : testing::EventRecorder {
  // The event is recorded first, because the object, and this component with it, is gone once
  // DestroyImmediate returns. Nothing may touch a member after that call.
  void OnPointerClick(PointerEventData& data) override {
    EventRecorder::OnPointerClick(data);
    DestroyImmediate(GetGameObject());
  }
};

// The notice covers a corner of the panel and removes itself on click. It gets no exit after that,
// and the panel gets no second enter when the pointer moves to (60, 60), since it already counts
// as hovered. Only the move to (900, 600) leaves it.
TEST_F(EventSystemTest, ElementDestroyedByItsClickLeavesItsParentHovered) {
  GameObject* panel = Box("panel", canvas, 0, 0, 400, 400);
  Record(panel);
  Record<SelfDestroyer>(Box("notice", panel, 0, 0, 100, 100));
  PlayAll("[" + Tap(50, 50) + R"(, {"frame": 2, "type": "mouseMove", "x": 60, "y": 60},
                                   {"frame": 3, "type": "mouseMove", "x": 900, "y": 600}])");
  // The pointer never left the panel until the last move.
  EXPECT_EQ(log, (Log{"notice:enter", "panel:enter", "notice:down", "notice:up", "notice:click",
                      "panel:exit"}));
}

// The script is queued once and stepped by hand, so that the module can be switched off in the
// middle of a press. The first frame plays the press on the button. The next three pass while the
// module is off and include the release in frame 2.
TEST_F(EventSystemTest, InputModuleSwitchedOffLetsGoOfItsPress) {
  GameObject* button = Box("button", canvas, 0, 0, 100, 100);
  Record(button);
  Play(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 50, "y": 50},
           {"frame": 2, "type": "mouseUp", "button": 0, "x": 50, "y": 50},
           {"frame": 4, "type": "mouseDown", "button": 0, "x": 500, "y": 500},
           {"frame": 5, "type": "mouseUp", "button": 0, "x": 50, "y": 50}])");
  Frames(1);
  auto* input = systemObject->GetComponent<StandaloneInputModule>();
  ASSERT_NE(input, nullptr);
  input->SetEnabled(false);
  // Letting go of the press sends up and exit at once, but no click.
  EXPECT_EQ(log, (Log{"button:enter", "button:down", "button:up", "button:exit"}));
  Frames(3);
  input->SetEnabled(true);
  log.clear();
  // These are frames 4 to 6. The new press begins on empty space at (500, 500) and is released
  // over the button, so the button sees the pointer enter and nothing else.
  Frames(3);
  // The release it missed never turns into a click later.
  EXPECT_EQ(log, (Log{"button:enter"}));
}

// Runs an action when its object is selected or deselected.
struct SelectionAction : Component, ISelectHandler, IDeselectHandler {
  std::function<void()> onSelect;
  std::function<void()> onDeselect;
  void OnSelect(BaseEventData&) override {
    if (onSelect) onSelect();
  }
  void OnDeselect(BaseEventData&) override {
    if (onDeselect) onDeselect();
  }
};

// The press on the button first takes the selection from the field. The field's deselect handler
// switches the event system off right there, before the button has received anything, so the log
// stays empty and nothing remains selected.
TEST_F(EventSystemTest, SelectionHandlerSwitchingTheEventSystemOffEndsInputAtOnce) {
  // A field whose end of editing (on focus loss) locks the interface, and a button tapped to
  // leave it.
  GameObject* field = Box("field", canvas, 0, 0, 300, 60);
  field->AddComponent<SelectionAction>()->onDeselect = [this] { eventSystem->SetEnabled(false); };
  GameObject* button = Box("button", canvas, 700, 0, 100, 100);
  Record(button);
  button->AddComponent<SelectionAction>();
  LogCapture logs;
  // The field has to be selected beforehand, or the tap would have nothing to deselect and its
  // handler would not run.
  eventSystem->SetSelectedGameObject(field);
  PlayAll("[" + Tap(750, 50) + "]");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(eventSystem->GetCurrentSelectedGameObject(), nullptr);
  EXPECT_EQ(logs.Count(LogLevel::Error), 0);

  // Switched off by the select handler of the new selection: that one does not stay selected.
  eventSystem->SetEnabled(true);
  // The deselect action is taken out so that this half exercises the select handler alone. The
  // system is switched off while SetSelectedGameObject is still running, and the selection must be
  // empty when that call returns.
  field->GetComponent<SelectionAction>()->onDeselect = nullptr;
  field->GetComponent<SelectionAction>()->onSelect = [this] { eventSystem->SetEnabled(false); };
  eventSystem->SetSelectedGameObject(field);
  EXPECT_FALSE(eventSystem->IsActiveAndEnabled());
  EXPECT_EQ(eventSystem->GetCurrentSelectedGameObject(), nullptr);
  EXPECT_EQ(logs.Count(LogLevel::Error), 0);
}

// Tears the whole event system down from inside a handler, as leaving a scene at once does.
struct SystemDestroyer : testing::EventRecorder {
  // Chooses the moment: true tears the system down at the press, false leaves it until the click.
  bool onDown = false;
  void OnPointerDown(PointerEventData& data) override {
    // Both handlers record before they destroy, so the triggering event comes ahead of the up and
    // exit that the teardown itself may cause.
    EventRecorder::OnPointerDown(data);
    if (onDown) DestroyImmediate(EventSystem::Current()->GetGameObject());
  }
  void OnPointerClick(PointerEventData& data) override {
    EventRecorder::OnPointerClick(data);
    DestroyImmediate(EventSystem::Current()->GetGameObject());
  }
};

// In the mouse case the system goes at the click, and the button still gets its exit. In the
// finger case it goes at the press, so up and exit follow without a click, and the move and lift
// in frames 1 and 2 reach nobody.
TEST_F(EventSystemTest, HandlerDestroyingTheEventSystemEndsThePressWithoutMore) {
  struct Case {
    const char* name;
    bool onDown;
    std::string input;
    Log expected;
  };
  const Case cases[] = {
      {"mouse click",
       false,
       "[" + Tap(50, 50) + "]",
       {"button:enter", "button:down", "button:up", "button:click", "button:exit"}},
      {"finger down",
       true,
       R"([{"frame": 0, "type": "touchBegin", "finger": 0, "x": 50, "y": 50},
           {"frame": 1, "type": "touchMove", "finger": 0, "x": 80, "y": 50},
           {"frame": 2, "type": "touchEnd", "finger": 0, "x": 80, "y": 50}])",
       {"button:enter", "button:down", "button:up", "button:exit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous round destroyed its event system, so a new one is made when there is none. From
    // then on the loop asks EventSystem::Current() for it.
    if (!EventSystem::Current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* button = Box("button", canvas, 0, 0, 100, 100);
    // The flag is set before any input plays, so the handler already knows its case when the press
    // arrives.
    Record<SystemDestroyer>(button)->onDown = c.onDown;
    log.clear();
    PlayAll(c.input);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    DestroyImmediate(button);
  }
}

// One frame plays the press, then the system is switched off. The six frames that follow cover the
// release in frame 2 and a complete second tap in frames 4 and 5, none of which may be logged.
TEST_F(EventSystemTest, DisabledEventSystemDeliversNothingAndReleasesWhatWasPressed) {
  GameObject* button = Box("button", canvas, 0, 0, 100, 100);
  Record(button);
  Play(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 50, "y": 50},
           {"frame": 2, "type": "mouseUp", "button": 0, "x": 50, "y": 50},
           {"frame": 4, "type": "mouseDown", "button": 0, "x": 50, "y": 50},
           {"frame": 5, "type": "mouseUp", "button": 0, "x": 50, "y": 50}])");
  Frames(1);
  EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
  // Switching off takes effect within the call: there is no current event system and the pointer
  // is over nothing before another frame runs.
  eventSystem->SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), nullptr);
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
  Frames(6);
  // The press is let go without a click; later taps are not seen at all.
  EXPECT_EQ(log, (Log{"button:enter", "button:down", "button:up", "button:exit"}));

  log.clear();
  // After switching on again the button is entered anew, which shows that no hover was left over
  // from before.
  eventSystem->SetEnabled(true);
  PlayAll("[" + Tap(50, 50) + "]");
  EXPECT_EQ(log, (Log{"button:enter", "button:down", "button:up", "button:click"}));
}

// The list handles drags and its item takes the press. Moving from y 50 to 55 is too short to
// count as a drag; reaching 70 starts it. The item then gets its up without a click, and the rest
// goes to the list.
TEST_F(EventSystemTest, DragStartsPastTheThresholdAndTakesThePressFromTheClickTarget) {
  GameObject* list = Box("list", canvas, 0, 0, 400, 400);
  GameObject* item = Box("item", list, 0, 0, 400, 100);
  auto* drag = Record<testing::DragRecorder>(list);
  Record(item);
  PlayAll(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 50, "y": 50},
              {"frame": 1, "type": "mouseMove", "x": 50, "y": 55},
              {"frame": 2, "type": "mouseMove", "x": 50, "y": 70},
              {"frame": 3, "type": "mouseMove", "x": 50, "y": 90},
              {"frame": 4, "type": "mouseUp", "button": 0, "x": 50, "y": 90}])");
  EXPECT_EQ(log, (Log{"item:enter", "list:enter", "item:down", "list:begin-drag", "item:up",
                      "list:drag", "list:drag", "list:end-drag"}));
  // Movement below the threshold is not dragged.
  EXPECT_EQ(drag->dragged, Vector2(0, 35));
}

// Asks whether fingers 3 and 0 are over the interface every frame.
struct PointerOverAsker : Component {
  EventSystem* system = nullptr;
  // One pair for each frame: first the answer for finger 3, then the one for finger 0.
  std::vector<std::pair<bool, bool>> answers;
  void Update() override {
    answers.emplace_back(system->IsPointerOverGameObject(3), system->IsPointerOverGameObject(0));
  }
};

// Finger 3 touches the panel in frame 0 and lifts in frame 1, so its answer is true for two
// frames. Finger 0 touches at (500, 500), outside the 100 x 100 panel, so its answer stays false
// throughout.
TEST_F(EventSystemTest, PointerOverAnswersForFingersInTheFrameTheyHappen) {
  // The question comes from a component updated before the event system.
  DestroyImmediate(systemObject);
  auto* asker = GameObject::Create("asker")->AddComponent<PointerOverAsker>();
  asker->system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Box("panel", canvas, 0, 0, 100, 100);
  Play(R"([{"frame": 0, "type": "touchBegin", "finger": 3, "x": 50, "y": 50},
           {"frame": 1, "type": "touchEnd", "finger": 3, "x": 50, "y": 50},
           {"frame": 3, "type": "touchBegin", "finger": 0, "x": 500, "y": 500},
           {"frame": 4, "type": "touchEnd", "finger": 0, "x": 500, "y": 500}])");
  Frames(6);
  // A finger still counts in the frame it lifts, not after.
  const std::vector<std::pair<bool, bool>> expected = {
      {true, false}, {true, false}, {false, false}, {false, false}, {false, false}, {false, false}};
  EXPECT_EQ(asker->answers, expected);
}

// A tip that goes away the moment a finger touches it.
struct VanishOnTouch : Component, IPointerDownHandler {
  // The object is destroyed while its own press is still being handled.
  void OnPointerDown(PointerEventData&) override { DestroyImmediate(GetGameObject()); }
};

// After frame 0 the tip is gone, yet the finger still counts as over the interface for that frame.
// In frame 1 it is still down, as it lifts in frame 2, but nothing lies under it any more and the
// answer turns false.
TEST_F(EventSystemTest, FingerThatTappedAnElementAwayStillBeganOnTheInterface) {
  Box("tip", canvas, 0, 0, 100, 100)->AddComponent<VanishOnTouch>();
  Play(R"([{"frame": 0, "type": "touchBegin", "finger": 0, "x": 50, "y": 50},
           {"frame": 2, "type": "touchEnd", "finger": 0, "x": 50, "y": 50}])");
  Frames(1);
  EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
  Frames(1);
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, PointerCapturedByAnOverlayNeverReachesTheInterface) {
  GameObject* button = Box("button", canvas, 0, 0, 100, 100);
  Record(button);
  struct Overlay : EngineSystem {
    bool capture = true;
    // The capture is requested again at every poll for as long as the flag is set, so clearing the
    // flag is enough to let the second tap through.
    void OnPollInput() override {
      if (capture) Input::System().CapturePointer();
    }
  } overlay;
  // The result is not used; the call is made for its effect, before the overlay is added to the
  // engine.
  Input::System();
  engine.AddSystem(&overlay);
  PlayAll("[" + Tap(50, 50) + "]");
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
  overlay.capture = false;
  PlayAll("[" + Tap(50, 50) + "]");
  EXPECT_EQ(log, (Log{"button:enter", "button:down", "button:up", "button:click"}));
  // The engine was given the address of a local variable, so the overlay must be taken out before
  // the test returns.
  engine.RemoveSystem(&overlay);
}

// While b is being selected, a's deselect handler asks for a to be selected again. That inner
// request is refused with an error and the outer change goes on, so b ends up selected and
// a:select appears once in the log.
TEST_F(EventSystemTest, SelectionMovesWithSelectAndDeselectEvents) {
  struct Selectee : Component, ISelectHandler, IDeselectHandler {
    // Points at the fixture's log. It must be set before the first selection change, since both
    // handlers write through it unchecked.
    Log* log = nullptr;
    void OnSelect(BaseEventData&) override {
      log->push_back(GetGameObject()->GetName() + ":select");
    }
    void OnDeselect(BaseEventData&) override {
      log->push_back(GetGameObject()->GetName() + ":deselect");
      // Selecting from inside a selection change would recurse: refused.
      GetGameObject()->GetComponent<Selectee>()->Reselect();
    }
    // Called from OnDeselect, and so always in the middle of a change.
    void Reselect() { EventSystem::Current()->SetSelectedGameObject(GetGameObject()); }
  };
  GameObject* a = Box("a", canvas, 0, 0, 100, 100);
  GameObject* b = Box("b", canvas, 200, 0, 100, 100);
  a->AddComponent<Selectee>()->log = &log;
  b->AddComponent<Selectee>()->log = &log;
  LogCapture logs;
  eventSystem->SetSelectedGameObject(a);
  eventSystem->SetSelectedGameObject(b);
  EXPECT_EQ(eventSystem->GetCurrentSelectedGameObject(), b);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "SetSelectedGameObject called while selecting"));
  // Pressing empty space clears the selection.
  PlayAll("[" + Tap(800, 500) + "]");
  EXPECT_EQ(eventSystem->GetCurrentSelectedGameObject(), nullptr);
  EXPECT_EQ(log, (Log{"a:select", "a:deselect", "b:select", "b:deselect"}));
}

// Switches the event system off when a drag starts, as the map does while it scrolls.
struct LockingDragger : testing::DragRecorder {
  void OnBeginDrag(PointerEventData& data) override {
    // The begin-drag is recorded before the system is switched off, so it precedes the events that
    // the switch sets off.
    DragRecorder::OnBeginDrag(data);
    EventSystem::Current()->SetEnabled(false);
  }
};

// The pin takes the press and the map behind it takes the drag. The 40-unit move starts the drag,
// whose handler switches the system off. The drag and the hover are then closed in order, with no
// map:drag in between, and the remaining move and release go unseen.
TEST_F(EventSystemTest, HandlerDisablingTheEventSystemEndsItsOwnDragCleanly) {
  GameObject* map = Box("map", canvas, 0, 0, 400, 400);
  GameObject* pin = Box("pin", map, 0, 0, 100, 100);
  Record<LockingDragger>(map);
  Record(pin);
  PlayAll(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 50, "y": 50},
              {"frame": 1, "type": "mouseMove", "x": 50, "y": 90},
              {"frame": 2, "type": "mouseMove", "x": 50, "y": 150},
              {"frame": 3, "type": "mouseUp", "button": 0, "x": 50, "y": 150}])");
  EXPECT_FALSE(eventSystem->IsActiveAndEnabled());
  EXPECT_EQ(log, (Log{"pin:enter", "map:enter", "pin:down", "map:begin-drag", "pin:up",
                      "map:end-drag", "pin:exit", "map:exit"}));
}

// The count of clicks shows who listens: one tap with two enabled systems must add one click, not
// two. After the first is switched off, the next tap raises the total to two.
TEST_F(EventSystemTest, OnlyTheFirstEnabledEventSystemTakesInput) {
  GameObject* button = Box("button", canvas, 0, 0, 100, 100);
  Record(button);
  LogCapture logs;
  EventSystem* second = GameObject::Create("Second")->AddComponent<EventSystem>();
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "only the first one takes input"));
  PlayAll("[" + Tap(50, 50) + "]");
  EXPECT_EQ(std::count(log.begin(), log.end(), "button:click"), 1);
  // With the first one off, the second takes over.
  eventSystem->SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), second);
  PlayAll("[" + Tap(50, 50) + "]");
  EXPECT_EQ(std::count(log.begin(), log.end(), "button:click"), 2);
}

}  // namespace
}  // namespace engine
