// Which element is on top under a pointer, across canvases, cameras and masks.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiEventTestScene.h"

namespace engine {
namespace {

class GraphicRaycasterTest : public testing::UiEventTestScene {
 protected:
  // Returns the names of the elements hit, top-most first. No frame runs in these tests, so the
  // canvases are brought up to date here; boxes or sort orders changed just before the call then
  // count.
  std::vector<std::string> HitsAt(float x, float y) {
    Canvas::ForceUpdateCanvases();
    PointerEventData data(eventSystem);
    data.position = Vector2(x, y);
    std::vector<RaycastResult> results;
    eventSystem->RaycastAll(data, results);
    std::vector<std::string> names;
    for (const RaycastResult& r : results) names.push_back(r.gameObject->GetName());
    return names;
  }

  Camera* MakeCamera(float depth) {
    GameObject* go = GameObject::Create("Camera");
    // The camera stands back at z -10, so canvases at z 0 and beyond lie in front of it.
    go->GetTransform()->SetPosition(Vector3(0, 0, -10));
    Camera* camera = go->AddComponent<Camera>();
    camera->depth = depth;
    return camera;
  }

  // A world-space canvas facing the camera at distance z, 4 x 4 world units.
  Canvas* WorldCanvas(const std::string& name, Camera* camera, float z) {
    Canvas* c = MakeCanvas(name, 0);
    c->renderMode = RenderMode::WorldSpace;
    c->worldCamera = camera;
    auto* rect = c->GetGameObject()->GetComponent<RectTransform>();
    rect->SetSizeDelta({400, 400});
    c->GetTransform()->SetPosition(Vector3(0, 0, z));
    // 400 canvas units times 0.01 give the 4 world units.
    c->GetTransform()->SetLocalScale(Vector3(0.01f));
    return c;
  }
};

using Names = std::vector<std::string>;

// (150, 150) is inside all four boxes. The canvas order decides first, 5 before the fixture's
// canvas before -1; within one canvas the later sibling lowOver comes before low.
TEST_F(GraphicRaycasterTest, LaterSiblingsAndHigherSortOrdersAreOnTop) {
  Canvas* upper = MakeCanvas("Upper", 5);
  Box("low", canvas, 0, 0, 200, 200);
  Box("high", upper, 100, 100, 200, 200);
  Box("lowOver", canvas, 50, 50, 200, 200);
  // Created later but sorted lower.
  Canvas* under = MakeCanvas("Under", -1);
  Box("under", under, 0, 0, 400, 400);

  EXPECT_EQ(HitsAt(150, 150), (Names{"high", "lowOver", "low", "under"}));
  EXPECT_EQ(HitsAt(10, 10), (Names{"low", "under"}));
  EXPECT_EQ(HitsAt(350, 350), (Names{"under"}));
  // With -5 the upper canvas drops below Under at -1, so its box moves from first to last.
  upper->sortingOrder = -5;
  EXPECT_EQ(HitsAt(150, 150), (Names{"lowOver", "low", "under", "high"}));
}

// The canvas on the first camera has sort order 100 against 0, yet it comes second, because the
// camera's depth is compared before the sort order. The overlay box covers the middle of the
// screen only, so it is absent at (100, 100).
TEST_F(GraphicRaycasterTest, OverlaysOutrankCameraCanvasesAndLaterCamerasOutrankEarlier) {
  Camera* first = MakeCamera(0);
  Camera* second = MakeCamera(1);
  Canvas* onFirst = MakeCanvas("OnFirst", 100);
  onFirst->renderMode = RenderMode::ScreenSpaceCamera;
  onFirst->worldCamera = first;
  onFirst->planeDistance = 5;
  Canvas* onSecond = MakeCanvas("OnSecond", 0);
  onSecond->renderMode = RenderMode::ScreenSpaceCamera;
  onSecond->worldCamera = second;
  onSecond->planeDistance = 5;
  Box("first", onFirst, 0, 0, 1280, 720);
  Box("second", onSecond, 0, 0, 1280, 720);
  Box("overlay", canvas, 600, 300, 100, 100);

  EXPECT_EQ(HitsAt(640, 360), (Names{"overlay", "second", "first"}));
  EXPECT_EQ(HitsAt(100, 100), (Names{"second", "first"}));
}

// With the camera at z -10 the canvases are 15 and 20 units away, and the nearer one is hit first.
TEST_F(GraphicRaycasterTest, NearerWorldCanvasWinsAndReversedGraphicsAreSkipped) {
  Camera* camera = MakeCamera(0);
  Canvas* farCanvas = WorldCanvas("Far", camera, 10);
  Canvas* nearCanvas = WorldCanvas("Near", camera, 5);
  Box("far", farCanvas, 0, 0, 400, 400);
  GameObject* nearBox = Box("near", nearCanvas, 0, 0, 400, 400);
  EXPECT_EQ(HitsAt(640, 360), (Names{"near", "far"}));
  // Turned about its centre away from the camera: seen from behind, it lets the tap through.
  auto* nearRect = nearBox->GetComponent<RectTransform>();
  // Half of 400 is 200, so the new position makes up for the pivot's move to the centre and the
  // box stays where it was. Turned about its old corner, it would swing away from the tested
  // point.
  nearRect->SetPivot({0.5f, 0.5f});
  nearRect->SetAnchoredPosition({200, 200});
  nearBox->GetTransform()->SetLocalEulerAngles(Vector3(0, 180, 0));
  EXPECT_EQ(HitsAt(640, 360), (Names{"far"}));
  nearCanvas->GetComponent<GraphicRaycaster>()->ignoreReversedGraphics = false;
  EXPECT_EQ(HitsAt(640, 360), (Names{"near", "far"}));
}

TEST_F(GraphicRaycasterTest, MaskedOutPartsDoNotCatchTaps) {
  GameObject* viewport = Box("viewport", canvas, 100, 100, 100, 100);
  // The viewport shares the tested point with the row, so it is kept out of the hits to leave the
  // row alone in the result.
  viewport->GetComponent<Graphic>()->raycastTarget = false;
  viewport->AddComponent<RectMask2D>();
  // On the screen the row spans x 100 to 400 and y 110 to 160, while the viewport ends at x 200.
  // Both tested points are on the row, but (250, 120) is beyond the mask.
  Box("row", viewport, 0, 10, 300, 50);
  EXPECT_EQ(HitsAt(150, 120), (Names{"row"}));
  // The row continues right of the viewport, where the mask hides it.
  EXPECT_EQ(HitsAt(250, 120), Names{});
}

// The nested canvas gets no raycaster here, yet its box is found. It spans 100 to 200 in the
// panel, so inner covers 100 to 110, and (105, 105) hits inner above the panel.
TEST_F(GraphicRaycasterTest, NestedCanvasWithoutOwnSortingIsCoveredByItsParentsRaycaster) {
  GameObject* panel = Box("panel", canvas, 0, 0, 300, 300);
  GameObject* nested = GameObject::Create("Nested");
  nested->GetTransform()->SetParent(panel->GetTransform(), false);
  nested->AddComponent<RectTransform>();
  nested->AddComponent<Canvas>();
  // The nested canvas's rectangle is 100 x 100 in the middle of the panel.
  Box("inner", nested, 0, 0, 10, 10);
  EXPECT_EQ(HitsAt(20, 20), (Names{"panel"}));
  EXPECT_EQ(HitsAt(105, 105), (Names{"inner", "panel"}));
}

TEST_F(GraphicRaycasterTest, ScaledPortraitLayoutIsHitWhereItIsDrawnOnALandscapeScreen) {
  // 1080 x 1920 matched by height on 1280 x 720: three screen pixels for every eight units.
  auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
  // The scale is 720 / 1920 = 0.375, so the 400-unit box ends at 150 pixels: 149 hits it and 151
  // misses.
  scaler->referenceResolution = Vector2(1080, 1920);
  scaler->matchWidthOrHeight = 1;
  Box("corner", canvas, 0, 0, 400, 400);
  EXPECT_EQ(HitsAt(149, 149), (Names{"corner"}));
  EXPECT_EQ(HitsAt(151, 151), Names{});
}

}  // namespace
}  // namespace engine
