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
  UiCoreComponentsTest() : previous(Resources::Root()) {
    Resources::SetRoot(folder.Path());
    UiCoreComponents::Register();
  }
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
  EXPECT_EQ(image->GetType(), Image::Type::Filled);
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_FLOAT_EQ(image->GetPixelsPerUnitMultiplier(), 2);
  EXPECT_EQ(item->GetGameObject()->GetComponent<Outline>()->GetEffectDistance(), Vector2(3, -3));

  engine.RunFrame();
  // 1280 x 720 against 640 x 360: scale 2. The list hangs on the left edge, 20 units short.
  EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 2);
  auto* list = menu->GetTransform()->Find("List")->GetGameObject()->GetComponent<RectTransform>();
  EXPECT_EQ(list->GetRect().Size(), Vector2(200, 340));
  auto corners = item->GetGameObject()->GetComponent<RectTransform>()->GetWorldCorners();
  // Inside the padding from the list's top-left corner (canvas y 350), in screen pixels.
  ExpectNear(corners[1], Vector3(4, 688, 0));
  EXPECT_EQ(image->GetMesh().CurrentIndexCount(), 5 * 6);
}

TEST_F(UiCoreComponentsTest, AMisspelledFieldIsAnError) {
  folder.Write("Ui/Bad.object.json", R"({"format": 1, "root": {"name": "Bad", "components": [
      {"type": "Image", "fillAmmount": 0.5}]}})");
  LogCapture log;
  EXPECT_EQ(Resources::LoadTemplate("Ui/Bad"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "fillAmmount"));
}

}  // namespace
}  // namespace engine::testing
