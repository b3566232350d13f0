// Buttons and bars as interface templates carry them: read from a template document, then
// instantiated twice, each copy wired to its own parts (faces, stripes, images) and its own
// toolkit button, so a click on one copy never reaches the other's owners.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "src/ui/UIAngledImage.h"
#include "src/ui/UIAngledProgress.h"
#include "src/ui/UIButtonAngled.h"
#include "src/ui/UIButtonShine.h"
#include "src/ui/UiComponents.h"
#include "tests/ui/UiButtonScene.h"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;

// Loading goes through a content root in the test's own folder, so a file written as
// content/Prefabs/Claim.object.json is loaded as "Prefabs/Claim".
class UIButtonTemplateTest : public UiButtonScene {
 protected:
  UIButtonTemplateTest() {
    // The root is shared by the whole process, so the old one is noted before it is replaced and
    // the destructor can put it back.
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(folder.Path() / "content");
    // Templates name their components by type string, so the engine's and the game's types are
    // registered before a test loads one.
    engine::UiCoreComponents::Register();
    engine::UiEventComponents::Register();
    UiComponents::Register();
  }
  ~UIButtonTemplateTest() override {
    // Empties the cache so that a template or material read from this test's folder is not handed
    // to a later test asking for the same path.
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(previousRoot);
  }

  std::filesystem::path previousRoot;
};

TEST_F(UIButtonTemplateTest, InstantiatedCopiesAreWiredToTheirOwnParts) {
  // The three refs are paths below the root object, such as "Face/Shine". The button's colour and
  // its toolkit button are not given here, so the copies have to find those themselves.
  folder.Write("content/Prefabs/Claim.object.json", R"({"format": 1, "root": {
    "name": "Claim",
    "components": [
      {"type": "RectTransform", "sizeDelta": {"x": 300, "y": 120}},
      {"type": "UIAngledImage", "backgroundColor": {"r": 0, "g": 0.5, "b": 1, "a": 1}, "cutFromCornerLeft": false,
       "cutSizeLeft": 12},
      {"type": "Button"},
      {"type": "UIButtonShine", "autoMove": true, "moveVertical": true, "moveOffset": 6,
       "moveTarget": {"ref": "Face"}, "shine": {"ref": "Face/Shine"}, "bg": {"ref": "Face/Bg"}}
    ],
    "children": [
      {"name": "Face", "components": [{"type": "RectTransform", "sizeDelta": {"x": 300, "y": 120}}],
       "children": [
         {"name": "Bg", "components": [{"type": "RectTransform", "sizeDelta": {"x": 300, "y": 120}},
                                       {"type": "Image", "color": {"r": 0.2, "g": 0.4, "b": 0.6, "a": 1}}]},
         {"name": "Shine", "components": [{"type": "RectTransform", "sizeDelta": {"x": 40, "y": 120}}]},
         {"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": {"x": 200, "y": 20}},
                                        {"type": "UIAngledProgress", "fillValue": 0.75}]}
       ]}
    ]}})");
  // Written before the template is loaded and copied, because the image takes its material from
  // this file; the shader name checked below comes from here.
  folder.Write("content/Materials/UIAngledImage.material.json", R"({"shader": "UI/Angled Image"})");
  engine::GameObject* source = engine::Resources::LoadTemplate("Prefabs/Claim");
  ASSERT_NE(source, nullptr);

  engine::GameObject* first = engine::Instantiate(source, ui.Root()->GetTransform());
  engine::GameObject* second = engine::Instantiate(source, ui.Root()->GetTransform());
  // The copies stand 800 apart and are 120 high, so their rectangles do not overlap and a tap on
  // one cannot land on the other.
  first->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 400});
  second->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -400});
  for (engine::GameObject* copy : {first, second}) {
    auto* button = copy->GetComponent<UIButtonShine>();
    ASSERT_NE(button, nullptr);
    engine::Transform* face = copy->GetTransform()->Find("Face");
    // Comparing with the objects found under this copy catches a reference that still points into
    // the template or into the other copy.
    EXPECT_EQ(button->moveTarget->GetGameObject(), face->GetGameObject());
    EXPECT_EQ(button->shine->GetGameObject(), face->Find("Shine")->GetGameObject());
    EXPECT_EQ(button->bg->GetGameObject(), face->Find("Bg")->GetGameObject());
    EXPECT_EQ(button->button->GetGameObject(), copy);
    // The template sets no bgColor: the value has to be picked up from the Image on this copy's
    // Bg.
    EXPECT_EQ(button->bgColor, engine::Color(0.2f, 0.4f, 0.6f, 1));
    // Face has no position in the template, so it starts at 0 and the moveOffset of 6 is what
    // raises it.
    EXPECT_EQ(button->moveTarget->GetAnchoredPosition(), engine::Vector2(0, 6));
    auto* image = copy->GetComponent<UIAngledImage>();
    EXPECT_EQ(image->backgroundColor, engine::Color(0, 0.5f, 1, 1));
    EXPECT_FALSE(image->cutFromCornerLeft);
    EXPECT_FLOAT_EQ(image->cutSizeLeft, 12);
    EXPECT_EQ(image->GetMaterial()->ShaderName(), "UI/Angled Image");

    // The bar sits two levels down and no button field refers to it, so this shows that nested
    // components keep their values too.
    EXPECT_FLOAT_EQ(face->Find("Bar")->GetGameObject()->GetComponent<UIAngledProgress>()->fillValue,
                    0.75f);
  }

  EXPECT_EQ(first->GetComponent<UIAngledImage>()->GetMaterial(),
            second->GetComponent<UIAngledImage>()->GetMaterial())
      << "one material shared by every copy";

  // Each copy calls only its own owners.
  int firstClicks = 0;
  int secondClicks = 0;
  // The address of each counter serves as the listener's key. The callbacks only count and write
  // nothing to the log, which is why Take() below holds just the click and the haptic.
  first->GetComponent<UIButtonShine>()->AddListener(&firstClicks, [&] { ++firstClicks; });
  second->GetComponent<UIButtonShine>()->AddListener(&secondClicks, [&] { ++secondClicks; });
  ui.TapOn(first->GetComponent<engine::RectTransform>());
  EXPECT_EQ(firstClicks, 1);
  EXPECT_EQ(secondClicks, 0);
  EXPECT_EQ(Take(), (Lines{"clicked", "haptic"}));

  // Each copy bobs its own face.
  ui.Seconds(1);
  // Only a drop below the raised height of 6 is checked, so the test does not depend on the exact
  // phase of the movement after one second.
  for (engine::GameObject* copy : {first, second}) {
    EXPECT_LT(copy->GetComponent<UIButtonShine>()->moveTarget->GetAnchoredPosition().y, 6);
  }
}

TEST_F(UIButtonTemplateTest, AnAngledButtonTemplateKeepsItsStyleSizeAndAppliedScale) {
  // Style and size are stored as plain numbers: 1 has to come back as Primary and 2 as Big.
  // Reordering either enum would change what existing templates mean.
  folder.Write("content/Prefabs/Go.object.json", R"({"format": 1, "root": {
    "name": "Go",
    "components": [
      {"type": "RectTransform", "sizeDelta": {"x": 400, "y": 102}},
      {"type": "UIAngledImage"},
      {"type": "Button"},
      {"type": "UIButtonAngled", "style": 1, "verticalSize": 2, "oldScale": 0.5686275}
    ]}})");
  engine::GameObject* source = engine::Resources::LoadTemplate("Prefabs/Go");
  ASSERT_NE(source, nullptr);
  auto* button =
      engine::Instantiate(source, ui.Root()->GetTransform())->GetComponent<UIButtonAngled>();
  EXPECT_EQ(button->style, UIButtonAngled::Style::Primary);
  EXPECT_EQ(button->verticalSize, UIButtonAngled::VerticalSize::Big);
  // The template has no reference for the image, so the button must have found the one on its own
  // object.
  EXPECT_EQ(button->image.Get(), button->GetComponent<UIAngledImage>());
  button->Refresh();  // laid out at the size it already has: the width stays
  EXPECT_NEAR(button->rectTransform()->GetRect().width, 400, 1e-3f);
  // The template gives the image no colour, so this one can only come from the style.
  EXPECT_EQ(button->image->GetColor(), UIButtonAngled::StyleColor(UIButtonAngled::Style::Primary));
}

}  // namespace
}  // namespace game::testing
