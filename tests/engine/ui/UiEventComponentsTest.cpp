// The widgets come from interface templates with their fields and references.
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "tests/engine/ui/UiEventTestScene.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Enum fields are written as numbers and references as paths from the template's root. The sizes
// matter to the input below: the panel covers 400 x 400 pixels from the canvas's lower left
// corner, and Content hangs from its top edge, 800 high, which leaves 400 to scroll. Play sits in
// Content's top left corner, so before scrolling it covers x 0..200 and y 300..400.
constexpr const char* PANEL = R"({"format": 1, "root": {"name": "Panel",
  "components": [{"type": "RectTransform", "anchorMin": {"x": 0, "y": 0},
                  "anchorMax": {"x": 0, "y": 0}, "pivot": {"x": 0, "y": 0},
                  "sizeDelta": {"x": 400, "y": 400}},
                 {"type": "Label"},
                 {"type": "ScrollRect", "content": {"ref": "Content"}, "horizontal": false,
                  "movementType": 2, "inertia": false}],
  "children": [
    {"name": "Content", "components": [{"type": "RectTransform", "anchorMin": {"x": 0, "y": 1},
       "anchorMax": {"x": 1, "y": 1}, "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": 0, "y": 800}}],
     "children": [
       {"name": "Play", "components": [{"type": "RectTransform", "anchorMin": {"x": 0, "y": 1},
          "anchorMax": {"x": 0, "y": 1}, "pivot": {"x": 0, "y": 1},
          "sizeDelta": {"x": 200, "y": 100}},
         {"type": "Label"},
         {"type": "Button", "transition": 0, "targetGraphic": {"ref": "Content/Play"},
          "colors": {"pressedColor": {"r": 1, "g": 0, "b": 0, "a": 1}}}]},
       {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Label"},
         {"type": "InputField", "contentType": 4, "characterLimit": 15,
          "textComponent": {"ref": "Content/Name/Text"}}],
        "children": [{"name": "Text", "components": [{"type": "RectTransform"},
          {"type": "Label"}]}]}]}]}})";

class UiEventComponentsTest : public testing::UiEventTestScene {};

TEST_F(UiEventComponentsTest, TemplateWidgetsKeepTheirFieldsAndWork) {
  // The template names its components by type strings, so the types are registered before it is
  // loaded.
  UiCoreComponents::Register();
  UiTextComponents::Register();
  UiEventComponents::Register();
  testing::TempFolder folder;
  // The resource root is shared by the whole process. It is put back right after the load, ahead
  // of the first ASSERT, because a failed ASSERT leaves the test at once and later tests would
  // look in this folder.
  const auto previous = Resources::Root();
  Resources::SetRoot(folder.Path());
  folder.Write("Ui/Panel.object.json", PANEL);
  GameObject* panel = Instantiate(Resources::LoadTemplate("Ui/Panel"), canvas->GetTransform());
  Resources::SetRoot(previous);
  ASSERT_NE(panel, nullptr);

  auto* scroll = panel->GetComponent<ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_FALSE(scroll->horizontal);
  // The template's 2 must arrive as Clamped, just as the button's transition 0 must arrive as None
  // and the field's contentType 4 as Name.
  EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
  ASSERT_TRUE(scroll->content);
  EXPECT_EQ(scroll->content->GetGameObject()->GetName(), "Content");
  auto* button =
      panel->GetTransform()->Find("Content/Play")->GetGameObject()->GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->transition, Selectable::Transition::None);
  EXPECT_EQ(button->colors.pressedColor, Color(1, 0, 0, 1));
  auto* field =
      panel->GetTransform()->Find("Content/Name")->GetGameObject()->GetComponent<InputField>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->contentType, InputField::ContentType::Name);
  EXPECT_EQ(field->characterLimit, 15);
  ASSERT_TRUE(field->textComponent);

  // The copy's references point into the copy: its button clicks and its list scrolls.
  int clicks = 0;
  button->onClick.Add([&clicks] { ++clicks; });
  // Tap gives two bare JSON objects, a press and a release one frame later, so the brackets make
  // them a script. The point (50, 350) lies inside Play.
  PlayAll("[" + Tap(50, 350) + "]");
  EXPECT_EQ(clicks, 1);
  // The drag runs at x 300, to the right of Play. From press to release it covers 120 pixels, but
  // the content moves by 220 - 120 = 100, counted from the first move.
  PlayAll(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 300, "y": 100},
              {"frame": 1, "type": "mouseMove", "x": 300, "y": 120},
              {"frame": 2, "type": "mouseMove", "x": 300, "y": 220},
              {"frame": 3, "type": "mouseUp", "button": 0, "x": 300, "y": 220}])");
  EXPECT_FLOAT_EQ(scroll->content->GetAnchoredPosition().y, 100);
}

}  // namespace
}  // namespace engine
