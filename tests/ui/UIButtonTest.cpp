// The game's button on real taps: the click's sound event and haptic before the owners'
// callbacks, a callback added twice called once, callbacks of destroyed owners, buttons wired
// before their object woke, the face that sinks only on a usable button, and the hotspot layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/services/HapticFeedback.h"
#include "src/ui/UIButton.h"
#include "tests/ui/UiButtonScene.h"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;

// A screen-like owner that is not a scene object.
struct Owner {
  Log log;
  std::string name;
  void OnClick() { log->push_back(name); }
  void OnOther() { log->push_back(name + " other"); }
};

// An owner that is a scene component, so its life is the engine's business.
class ComponentOwner : public engine::Component {
 public:
  Log log;
  void OnClick() { log->push_back("component"); }
};

class UIButtonTest : public UiButtonScene {};

TEST_F(UIButtonTest, AClickRaisesTheSoundAndHapticFirstThenTheOwnersInTheOrderAdded) {
  auto* button = MakeButton<UIButton>("Play");
  Owner a{log, "a"};
  Owner b{log, "b"};
  button->AddListener(&a, &Owner::OnClick);
  button->AddListener(&b, &Owner::OnClick);
  ui.TapOn(button->rectTransform());
  EXPECT_EQ(Take(), (Lines{"clicked", "haptic", "a", "b"}));

  // Added again it moves to the end and is still called once; another method of the same owner
  // is another callback.
  button->AddListener(&a, &Owner::OnClick);
  button->AddListener(&a, &Owner::OnOther);
  ui.TapOn(button->rectTransform());
  EXPECT_EQ(Take(), (Lines{"clicked", "haptic", "b", "a", "a other"}));

  button->RemoveListener(&b, &Owner::OnClick);
  button->RemoveListener(&a, &Owner::OnOther);
  button->RemoveListener(&b, &Owner::OnOther);  // never added: nothing happens
  ui.TapOn(button->rectTransform());
  EXPECT_EQ(Take(), (Lines{"clicked", "haptic", "a"}));

  // Callables known by key follow the same rule.
  int keyed = 0;
  button->AddListener(&keyed, [&keyed] { ++keyed; });
  button->AddListener(&keyed, [&keyed] { ++keyed; });
  ui.TapOn(button->rectTransform());
  EXPECT_EQ(keyed, 1);
  button->RemoveListener(&keyed);
  ui.TapOn(button->rectTransform());
  EXPECT_EQ(keyed, 1);

  // Whatever key a caller picks, the permanent action stays first and single.
  Take();
  button->AddListener(button, [l = log] { l->push_back("keyed by the button"); });
  button->RemoveListener(button);
  button->AddListener(button, [l = log] { l->push_back("keyed by the button"); });
  ui.TapOn(button->rectTransform());
  EXPECT_EQ(Take(), (Lines{"clicked", "haptic", "a", "keyed by the button"}));
}

TEST_F(UIButtonTest, OnlyTheSoundEventPlaysWhileHapticsAreOffAndNothingWhileNotInteractable) {
  auto* button = MakeButton<UIButton>("Play");
  Owner a{log, "a"};
  button->AddListener(&a, &Owner::OnClick);
  HapticFeedback::IsEnabled(false);
  ui.TapOn(button->rectTransform());
  EXPECT_EQ(Take(), (Lines{"clicked", "a"}));

  HapticFeedback::IsEnabled(true);
  button->SetInteractable(false);
  EXPECT_FALSE(button->interactable());
  ui.TapOn(button->rectTransform());
  EXPECT_EQ(Take(), Lines{});
  button->SetInteractable(true);
  EXPECT_TRUE(button->interactable());
  ui.TapOn(button->rectTransform());
  EXPECT_EQ(Take(), (Lines{"clicked", "haptic", "a"}));
}

TEST_F(UIButtonTest, ADestroyedOwnerIsNotCalledAndAButtonWiredBeforeItWokeStillSoundsFirst) {
  auto* button = MakeButton<UIButton>("Play");
  auto* owner = engine::GameObject::Create("Screen")->AddComponent<ComponentOwner>();
  owner->log = log;
  button->AddListener(owner, &ComponentOwner::OnClick);
  engine::DestroyImmediate(owner->GetGameObject());
  ui.TapOn(button->rectTransform());
  EXPECT_EQ(Take(), (Lines{"clicked", "haptic"}));

  // A button inside a screen that is still switched off: the owner wires it first.
  engine::RectTransform* screen = ui.Rect("Hidden screen", nullptr, {1080, 1920});
  screen->GetGameObject()->SetActive(false);
  auto* late = MakeButton<UIButton>("Late", {300, 120}, {0, 0}, screen);
  Owner a{log, "a"};
  late->AddListener(&a, &Owner::OnClick);
  screen->GetGameObject()->SetActive(true);
  ui.TapOn(late->rectTransform());
  EXPECT_EQ(Take(), (Lines{"clicked", "haptic", "a"}));
}

TEST_F(UIButtonTest, TheFaceSinksWhileHeldOnlyOnAUsableMovingButton) {
  struct Case {
    const char* name;
    bool moveVertical;
    bool withFace;
    bool interactable;
    float held;  // face height while the finger is down
  };
  const Case cases[] = {
      {"moving", true, true, true, 0},
      {"not interactable", true, true, false, 7},
      {"not moving", false, true, true, 7},
      {"no face", true, false, true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RectTransform* rect = ui.Rect(c.name, nullptr, {300, 120}, {0, -400});
    engine::GameObject* object = rect->GetGameObject();
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    engine::RectTransform* face = ui.Rect("Face", rect, {300, 120});
    face->SetAnchoredPosition({0, 7});
    object->SetActive(false);  // so the fields are in place when it wakes
    auto* button = object->AddComponent<UIButton>();
    button->moveVertical = c.moveVertical;
    button->moveOffset = 7;
    if (c.withFace) button->moveTarget = face;
    object->SetActive(true);
    EXPECT_EQ(face->GetAnchoredPosition(), engine::Vector2(0, 7)) << "the face rests raised";
    button->SetInteractable(c.interactable);

    Press(rect);
    EXPECT_EQ(face->GetAnchoredPosition(), engine::Vector2(0, c.held));
    Release(rect);
    EXPECT_EQ(face->GetAnchoredPosition(), engine::Vector2(0, 7));
    engine::DestroyImmediate(object);
  }
}

TEST_F(UIButtonTest, RefreshPutsTheHotspotBehindTheButtonAtItsWidthAndTwiceItsHeight) {
  auto* button = MakeButton<UIButton>("Play", {300, 120});
  ui.Rect("Caption", button->rectTransform(), {200, 60});
  engine::RectTransform* spot = ui.Rect("Hotspot", button->rectTransform(), {10, 10}, {40, 40});
  spot->SetAnchorMin({0, 0});
  spot->SetPivot({1, 1});
  button->hotspot = spot->GetGameObject()->AddComponent<engine::Image>();

  button->autosizeHotspot = false;
  button->Refresh();
  EXPECT_EQ(spot->GetTransform()->GetSiblingIndex(), 0);
  EXPECT_EQ(spot->GetSizeDelta(), engine::Vector2(10, 10)) << "only autosizing resizes it";

  button->autosizeHotspot = true;
  button->Refresh();
  EXPECT_EQ(spot->GetAnchorMin(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(spot->GetAnchorMax(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(spot->GetPivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(spot->GetAnchoredPosition(), engine::Vector2(0, 0));
  EXPECT_EQ(spot->GetSizeDelta(), engine::Vector2(300, 240));

  // Without a hotspot there is nothing to lay out.
  auto* bare = MakeButton<UIButton>("Bare");
  bare->Refresh();
  EXPECT_FALSE(bare->hotspot);
}

}  // namespace
}  // namespace game::testing
