/*
 * Checks that interface components described in JSON templates are read, instantiated, laid out
 * and drawn as their fields say. Each test writes a template into a temporary folder that stands
 * in as the resource root, loads it through Resources and inspects the resulting objects.
 * Positions on the canvas are compared after a frame has run, because that is when the layout is
 * applied. The resource root is global, so the fixture puts the old one back.
 */
#include "UiCoreTestScene.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

class UiCoreComponentsTest : public UiCoreTestScene {
 protected:
  // The old root is saved in the initialiser list, before the body replaces it. Component types
  // are registered before any test loads a template that names them.
  UiCoreComponentsTest() : previous(Resources::Root()) {
    Resources::SetRoot(folder.Path());
    UiCoreComponents::Register();
  }
  // Runs before the members are destroyed, so the root no longer points at the temporary folder
  // when that goes.
  ~UiCoreComponentsTest() override { Resources::SetRoot(previous); }

  TempFolder folder;
  std::filesystem::path previous;
};

TEST_F(UiCoreComponentsTest, TemplatesBuildLaidOutInterfaces) {
  folder.Write("Ui/Menu.object.json", R"({"format": 1, "root": {"name": "Menu", "components": [
      {"type": "Canvas", "sortingOrder": 4},
      {"type": "CanvasScaler", "referenceResolution": {"x": 640, "y": 360}},
      {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
    "children": [{"name": "List", "components": [
      {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 1},
       "pivot": {"x": 0, "y": 0.5}, "sizeDelta": {"x": 200, "y": -20}},
      {"type": "VerticalLayoutGroup", "spacing": 4, "padding": {"left": 2, "right": 2, "top": 6,
       "bottom": 0}, "childForceExpandHeight": false}],
      "children": [{"name": "Item", "components": [
        {"type": "RectTransform", "sizeDelta": {"x": 50, "y": 30}},
        {"type": "Image", "color": {"r": 1, "g": 0, "b": 0, "a": 1}, "imageType": 3, "fillMethod": 0,
         "fillAmount": 0.5, "raycastTarget": false, "pixelsPerUnitMultiplier": 2},
        {"type": "Outline", "effectDistance": {"x": 3, "y": -3}}]}]}]}})");
  GameObject* menu = Instantiate(Resources::LoadTemplate("Ui/Menu"));
  ASSERT_NE(menu, nullptr);
  auto* canvas = menu->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder, 4);
  EXPECT_FALSE(menu->GetComponent<CanvasGroup>()->blocksRaycasts);
  Transform* item = menu->GetTransform()->Find("List/Item");
  ASSERT_NE(item, nullptr);
  auto* image = item->GetGameObject()->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  // The template gives the type as the number 3, so the order of the enum's values is part of the
  // file format.
  EXPECT_EQ(image->GetType(), Image::Type::Filled);
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_FLOAT_EQ(image->GetPixelsPerUnitMultiplier(), 2);
  EXPECT_EQ(item->GetGameObject()->GetComponent<Outline>()->GetEffectDistance(), Vector2(3, -3));

  engine.RunFrame();
  // 1280 x 720 against 640 x 360: scale 2. The list hangs on the left edge, 20 units short.
  EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 2);
  auto* list = menu->GetTransform()->Find("List")->GetGameObject()->GetComponent<RectTransform>();
  // The list stretches from the bottom to the top of a canvas 360 units high, so its size delta of
  // -20 gives 340. Its horizontal anchors coincide, so there the delta is the width itself.
  EXPECT_EQ(list->GetRect().Size(), Vector2(200, 340));
  // Centred on the 360 unit height, the list spans y 10 to 350. Padding moves the item's top-left
  // corner to (2, 344) in canvas units, and scale 2 makes that (4, 688).
  auto corners = item->GetGameObject()->GetComponent<RectTransform>()->GetWorldCorners();
  // Inside the padding from the list's top-left corner (canvas y 350), in screen pixels.
  ExpectNear(corners[1], Vector3(4, 688, 0));
  // Five quads of two triangles each: one for the half-filled image and four added by its Outline.
  EXPECT_EQ(image->GetMesh().CurrentIndexCount(), 5 * 6);
}

TEST_F(UiCoreComponentsTest, InstancesLandWhereTheirAnchoredPositionSays) {
  folder.Write("Ui/Popup.object.json", R"({"format": 1, "root": {"name": "Popup", "components": [
      {"type": "RectTransform", "anchoredPosition": {"x": 100, "y": 50},
       "sizeDelta": {"x": 300, "y": 200}},
      {"type": "Image"}],
    "children": [{"name": "Close", "components": [
      {"type": "RectTransform", "anchorMin": {"x": 1, "y": 1}, "anchorMax": {"x": 1, "y": 1},
       "anchoredPosition": {"x": -20, "y": -10}, "sizeDelta": {"x": 40, "y": 20}},
      {"type": "Image"}]}]}})");
  Canvas* canvas = MakeCanvas();
  const GameObject* popupTemplate = Resources::LoadTemplate("Ui/Popup");
  ASSERT_NE(popupTemplate, nullptr);
  // Both ways of reaching the canvas must end in the same place, whether the parent is known at
  // creation or set later.
  for (bool underParent : {true, false}) {
    SCOPED_TRACE(underParent ? "instantiated under the canvas" : "parented afterwards");
    GameObject* popup = underParent ? Instantiate(popupTemplate, canvas->GetTransform(), false)
                                    : Instantiate(popupTemplate);
    // Passing false keeps the anchored position from the template instead of preserving the world
    // position.
    if (!underParent) popup->GetTransform()->SetParent(canvas->GetTransform(), false);
    engine.RunFrame();
    auto* rect = popup->GetComponent<RectTransform>();
    EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(100, 50));
    // The canvas covers the 1280 x 720 screen at scale 1: its centre is (640, 360).
    auto corners = rect->GetWorldCorners();
    // The popup is centred on its anchored position, so half its 300 x 200 size comes off: the
    // corner is at (590, 310).
    ExpectNear(corners[0], Vector3(640 + 100 - 150, 360 + 50 - 100, 0));
    auto close =
        popup->GetTransform()->Find("Close")->GetGameObject()->GetComponent<RectTransform>();
    // The popup's top-right corner is at (890, 510). The close button's centre lies 20 left and 10
    // below it, and half of its 40 x 20 size leads back to that same corner.
    ExpectNear(close->GetWorldCorners()[2], Vector3(640 + 250 - 20 + 20, 360 + 150 - 10 + 10, 0));
    Destroy(popup);
  }
}

TEST_F(UiCoreComponentsTest, OutOfRangeImageFieldsDrawWithinTheRectangle) {
  folder.Write("Ui/Odd.object.json", R"({"format": 1, "root": {"name": "Odd", "components": [
      {"type": "RectTransform", "sizeDelta": {"x": 50, "y": 30}},
      {"type": "Image", "imageType": 3, "fillMethod": 0, "fillAmount": 1.5,
       "pixelsPerUnitMultiplier": 0}]}})");
  Canvas* canvas = MakeCanvas();
  GameObject* odd = Instantiate(Resources::LoadTemplate("Ui/Odd"), canvas->GetTransform(), false);
  ASSERT_NE(odd, nullptr);
  auto* image = odd->GetComponent<Image>();
  // The rectangle is in the element's own space, as are the mesh vertices, so the two compare
  // directly. The anchors coincide, so the size comes from the template without running a frame.
  const Rect area = odd->GetComponent<RectTransform>()->GetRect();
  auto expectInside = [&](const VertexHelper& mesh) {
    // An empty mesh would pass the loop below without checking anything.
    ASSERT_GT(mesh.CurrentVertCount(), 0);
    for (const UiVertex& v : mesh.Vertices()) {
      EXPECT_GE(v.position.x, area.XMin() - 1e-3f);
      EXPECT_LE(v.position.x, area.XMax() + 1e-3f);
      EXPECT_GE(v.position.y, area.YMin() - 1e-3f);
      EXPECT_LE(v.position.y, area.YMax() + 1e-3f);
    }
  };
  for (Image::FillMethod method : {Image::FillMethod::Horizontal, Image::FillMethod::Radial360}) {
    SCOPED_TRACE(static_cast<int>(method));
    image->SetFillMethod(method);
    // Builds the mesh at once from the current fields, with the fill amount still coming from the
    // template's 1.5.
    expectInside(image->Rebuild());
  }
  // A zero multiplier would make the borders endless.
  auto sprite = std::make_shared<Sprite>();
  // Borders of 4 on each side leave an 8 x 8 middle in the 16 x 16 sprite, so slicing has real
  // borders to scale.
  sprite->texture = std::make_shared<Texture2D>(16, 16);
  sprite->rect = Rect(0, 0, 16, 16);
  sprite->border = Vector4(4, 4, 4, 4);
  image->SetSprite(sprite);
  image->SetType(Image::Type::Sliced);
  expectInside(image->Rebuild());
}

TEST_F(UiCoreComponentsTest, AMisspelledFieldIsAnError) {
  folder.Write("Ui/Bad.object.json", R"({"format": 1, "root": {"name": "Bad", "components": [
      {"type": "Image", "fillAmmount": 0.5}]}})");
  // Has to exist before the load, so that the error is logged while it is capturing.
  LogCapture log;
  // One unknown field rejects the whole template, and the error names the field so that its writer
  // can find it.
  EXPECT_EQ(Resources::LoadTemplate("Ui/Bad"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "fillAmmount"));
}

}  // namespace
}  // namespace engine::testing
