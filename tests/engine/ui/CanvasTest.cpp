/*
 * Checks where canvases end up on the screen or in the world, how large their units are, which
 * camera serves them and in what order they draw. Each test sets the screen size, render mode and
 * scaler, forces an update so that scale and root rectangle are worked out, and then compares
 * corners and converted points with hand-computed values. Conversions are tried in both
 * directions, from canvas to screen and from a screen point back to the canvas. The forced update
 * matters because the layout read afterwards comes from it.
 */
#include <cmath>

#include "UiCoreTestScene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::testing {
namespace {

class CanvasTest : public UiCoreTestScene {};

TEST_F(CanvasTest, ScalerFitsAPortraitLayoutToAnyScreen) {
  struct Case {
    int width;
    int height;
    float match;
    CanvasScaler::ScreenMatchMode mode;
    float expected;
  };
  // The layout is made for 1080 x 1920. Match 0 takes the width ratio, 540 / 1080 = 0.5, and match
  // 1 the height ratio, 1080 / 1920 = 0.5625. Expand takes the smaller of the two and Shrink the
  // larger.
  const Case cases[] = {
      {1080, 1920, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1},
      {540, 960, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f},
      // A landscape desktop window: matching the width shrinks, the height grows.
      {1920, 1080, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1920.0f / 1080},
      {1920, 1080, 1, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1080.0f / 1920},
      // Half way in log space: the geometric mean.
      {1920, 1080, 0.5f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f},
      {1920, 1080, 0, CanvasScaler::ScreenMatchMode::Expand, 1080.0f / 1920},
      {1920, 1080, 0, CanvasScaler::ScreenMatchMode::Shrink, 1920.0f / 1080},
  };
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // One canvas serves all cases, so each update has to replace the scale left by the case
    // before.
    Screen::SetSize(c.width, c.height);
    scaler->matchWidthOrHeight = c.match;
    scaler->screenMatchMode = c.mode;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->GetScaleFactor(), c.expected, 1e-4f);
    // The root rectangle covers the screen in canvas units, placed in screen pixels.
    Rect rect = canvas->GetRectTransform()->GetRect();
    // For 1920 x 1080 matched by width the scale is 1.778, so the rectangle is 1080 units wide and
    // 607.5 high.
    EXPECT_NEAR(rect.width * c.expected, static_cast<float>(c.width), 0.01f);
    EXPECT_NEAR(rect.height * c.expected, static_cast<float>(c.height), 0.01f);
    auto corners = canvas->GetRectTransform()->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. On an overlay, world positions are
    // screen pixels.
    ExpectNear(corners[0], Vector3(0, 0, 0), 0.01f);
    ExpectNear(corners[2], Vector3(c.width, c.height, 0), 0.01f);
  }
}

TEST_F(CanvasTest, ScreenPointsMapToCanvasPointsOnAScaledOverlay) {
  Screen::SetSize(540, 960);
  Canvas* canvas = MakeCanvas();
  canvas->GetGameObject()->AddComponent<CanvasScaler>();
  // Anchor and pivot are both at the bottom centre, so the button's local origin is the middle of
  // its lower edge, 100 units above the bottom of the screen.
  RectTransform* button =
      MakeRect("Button", canvas, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {400, 200});
  Canvas::ForceUpdateCanvases();
  // Reference units are twice the pixels: the button spans x 170..370 px and y 50..150 px.
  auto local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*button, {270, 100}, nullptr);
  ASSERT_TRUE(local);
  // At scale 0.5 the point is (540, 200) in units from the screen's lower left. The button's
  // origin is at (540, 100), which leaves (0, 100).
  ExpectNear(*local, Vector2(0, 100));
  // The three points lie one pixel inside or outside the edges at x 170 and y 150, so a wrong
  // scale or pivot would show at once.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*button, {171, 51}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*button, {169, 100}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*button, {270, 151}, nullptr));
  auto canvasPoint = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *canvas->GetRectTransform(), {0, 0}, nullptr);
  ASSERT_TRUE(canvasPoint);
  // The root rectangle's origin is its centre, so the screen's lower left corner is minus half of
  // 1080 x 1920.
  ExpectNear(*canvasPoint, Vector2(-540, -960));
}

TEST_F(CanvasTest, CameraCanvasFillsTheCameraView) {
  GameObject* eye = GameObject::Create("Camera");
  auto* camera = eye->AddComponent<Camera>();
  // The camera is moved and turned so that a canvas placed without regard to its position or
  // rotation would miss the expected corners.
  eye->GetTransform()->SetPosition(Vector3(1, 2, -10));
  eye->GetTransform()->SetEulerAngles(Vector3(10, 30, 0));
  Canvas* canvas = MakeCanvas();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 5;
  RectTransform* corner = Box("Corner", canvas, 100, 50, 10, 10);
  Canvas::ForceUpdateCanvases();
  EXPECT_FALSE(canvas->IsOverlay());
  EXPECT_EQ(canvas->EventCamera(), camera);

  auto corners = canvas->GetRectTransform()->GetWorldCorners();
  // The third value is the depth in front of the camera, which has to come back as the plane
  // distance of 5.
  ExpectNear(camera->WorldToScreenPoint(corners[0]), Vector3(0, 0, 5), 0.05f);
  ExpectNear(camera->WorldToScreenPoint(corners[2]), Vector3(1280, 720, 5), 0.05f);
  // Canvas units are screen pixels at scale 1.
  Vector3 lowerLeft = camera->WorldToScreenPoint(corner->GetWorldCorners()[0]);
  EXPECT_NEAR(lowerLeft.x, 100, 0.05f);
  EXPECT_NEAR(lowerLeft.y, 50, 0.05f);

  auto hit = RectTransformUtility::ScreenPointToLocalPointInRectangle(*corner, {105, 52}, camera);
  ASSERT_TRUE(hit);
  // The box's local origin is its lower left corner at (100, 50), so the screen point (105, 52)
  // becomes (5, 2).
  ExpectNear(*hit, Vector2(5, 2), 0.01f);

  // Without a camera it falls back to an overlay.
  canvas->worldCamera = nullptr;
  // The change shows without a canvas update in between.
  EXPECT_TRUE(canvas->IsOverlay());
}

TEST_F(CanvasTest, ReservedBandsKeepTheLayoutInTheRestOfTheScreen) {
  // A banner of 108 px at the bottom, or of 60 px at the top, on a canvas scaled to match the
  // height: the root rectangle spans the rest of the screen, the reference height fits that
  // rest, a control anchored to the bottom edge sits on the band's edge and taps still find it.
  struct Case {
    const char* name;
    RenderMode mode;
    float bottom;
    float top;
  };
  const Case cases[] = {
      {"overlay, bottom band", RenderMode::ScreenSpaceOverlay, 108, 0},
      {"overlay, top band", RenderMode::ScreenSpaceOverlay, 0, 60},
      {"camera, bottom band", RenderMode::ScreenSpaceCamera, 108, 0},
      {"camera, both bands", RenderMode::ScreenSpaceCamera, 40, 60},
      {"camera, no band", RenderMode::ScreenSpaceCamera, 0, 0},
  };
  GameObject* eye = GameObject::Create("Camera");
  auto* camera = eye->AddComponent<Camera>();
  eye->GetTransform()->SetPosition(Vector3(1, 2, -10));
  eye->GetTransform()->SetEulerAngles(Vector3(10, 30, 0));
  Screen::SetSize(1280, 720);
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(640, 360);
  scaler->matchWidthOrHeight = 1;
  RectTransform* button =
      MakeRect("Button", canvas, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {100, 20});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->renderMode = c.mode;
    // The overlay cases get no camera, so EventCamera gives null for them and the same null is
    // passed to the hit tests below.
    canvas->worldCamera = c.mode == RenderMode::ScreenSpaceCamera ? camera : nullptr;
    Camera* events = canvas->EventCamera();
    canvas->SetReservedBands(c.bottom, c.top);
    Canvas::ForceUpdateCanvases();
    // Only the height left between the bands is fitted to the 360 reference units: (720 - 108) /
    // 360 = 1.7 with the banner at the bottom, and 2 with no bands.
    const float scale = (720 - c.bottom - c.top) / 360;
    EXPECT_NEAR(canvas->GetScaleFactor(), scale, 1e-4f);
    // Brings both modes to pixels: overlay corners already are, camera corners have to be
    // projected first.
    auto screenOf = [&](const Vector3& world) {
      return events ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
    };
    auto corners = canvas->GetRectTransform()->GetWorldCorners();
    ExpectNear(screenOf(corners[0]), Vector2(0, c.bottom), 0.05f);
    ExpectNear(screenOf(corners[2]), Vector2(1280, 720 - c.top), 0.05f);
    auto buttonCorners = button->GetWorldCorners();
    // With the 108 px band the button's 100 x 20 units become 170 x 34 px, so it spans x 555 to
    // 725 and y 108 to 142.
    ExpectNear(screenOf(buttonCorners[0]), Vector2(640 - 50 * scale, c.bottom), 0.05f);
    ExpectNear(screenOf(buttonCorners[2]), Vector2(640 + 50 * scale, c.bottom + 20 * scale), 0.05f);
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(*button, {640, c.bottom + 1}, events));
    // One pixel below the band's edge the button must no longer be hit, so it does not reach into
    // the reserved area.
    EXPECT_EQ(
        RectTransformUtility::RectangleContainsScreenPoint(*button, {640, c.bottom - 1}, events),
        false);
  }
  // Negative bands count as none.
  canvas->SetReservedBands(-5, -1);
  EXPECT_EQ(canvas->ReservedBottom(), 0);
  EXPECT_EQ(canvas->ReservedTop(), 0);
}

TEST_F(CanvasTest, WorldCanvasKeepsItsOwnRectangle) {
  GameObject* eye = GameObject::Create("Camera");
  // The canvas is given no camera of its own below, so its event camera has to be found through
  // this tag.
  eye->SetTag("MainCamera");
  auto* camera = eye->AddComponent<Camera>();
  eye->GetTransform()->SetPosition(Vector3(0, 0, -10));
  Canvas* canvas = MakeCanvas("Label");
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->GetTransform()->SetPosition(Vector3(0, 1, 0));
  canvas->GetTransform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
  // 200 x 50 units at a scale of 0.01 are 2 x 0.5 in the world. Centred on (0, 1, 0), that gives
  // the corners (-1, 0.75) and (1, 1.25). The screen size plays no part.
  canvas->GetRectTransform()->SetSizeDelta(Vector2(200, 50));
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(canvas->EventCamera(), camera);
  auto corners = canvas->GetRectTransform()->GetWorldCorners();
  ExpectNear(corners[0], Vector3(-1, 0.75f, 0));
  ExpectNear(corners[2], Vector3(1, 1.25f, 0));
  // A ray through the label's screen position meets it at its centre.
  Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, Vector3(0, 1, 0));
  auto world = RectTransformUtility::ScreenPointToWorldPointInRectangle(*canvas->GetRectTransform(),
                                                                        screen, camera);
  ASSERT_TRUE(world);
  ExpectNear(*world, Vector3(0, 1, 0), 1e-3f);
  Ray ray = RectTransformUtility::ScreenPointToRay(camera, screen);
  // The camera is at (0, 0, -10) and the label's centre at (0, 1, 0), so the ray runs along (0, 1,
  // 10).
  ExpectNear(ray.GetDirection(), glm::normalize(Vector3(0, 1, 10)), 1e-4f);
}

TEST_F(CanvasTest, CanvasesDrawByKindThenSortOrder) {
  Canvas* hud = MakeCanvas("Hud");
  hud->sortingOrder = 5;
  Canvas* popup = MakeCanvas("Popup");
  popup->sortingOrder = 10;
  Canvas* back = MakeCanvas("Back");
  back->sortingOrder = -1;
  Canvas* world = MakeCanvas("World");
  world->renderMode = RenderMode::WorldSpace;
  // Higher than every other order here, yet this canvas still comes first, because the kind is
  // compared before the sort order.
  world->sortingOrder = 100;
  Canvas* nested = MakeCanvas("Nested");
  // Nested leaves overrideSorting off, so it draws as part of Hud and does not appear in the list.
  nested->GetTransform()->SetParent(hud->GetTransform(), false);
  Canvas* sorted = MakeCanvas("Sorted");
  sorted->GetTransform()->SetParent(hud->GetTransform(), false);
  sorted->overrideSorting = true;
  // Takes its place among the root canvases by its own order, 7, between Hud at 5 and Popup at 10,
  // although it is a child of Hud.
  sorted->sortingOrder = 7;

  auto order = Canvas::ActiveRootCanvases();
  std::vector<std::string> names;
  for (Canvas* c : order) names.push_back(c->GetGameObject()->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"World", "Back", "Hud", "Sorted", "Popup"}));
  EXPECT_EQ(nested->GetRootCanvas(), hud);
  EXPECT_FALSE(nested->IsRootCanvas());

  // Two ways to leave the list: disabling the component removes Popup, and deactivating Hud's
  // object also takes its child Sorted with it.
  popup->SetEnabled(false);
  hud->GetGameObject()->SetActive(false);
  names.clear();
  for (Canvas* c : Canvas::ActiveRootCanvases()) names.push_back(c->GetGameObject()->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"World", "Back"}));
}

TEST_F(CanvasTest, NestedCanvasThatSortsItselfStaysWhereItsParentPutsIt) {
  Screen::SetSize(540, 960);
  GameObject* eye = GameObject::Create("Camera");
  auto* camera = eye->AddComponent<Camera>();
  eye->GetTransform()->SetPosition(Vector3(0, 0, -10));
  for (RenderMode mode : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Canvas* canvas = MakeCanvas();
    canvas->renderMode = mode;
    // Set in both modes; in overlay mode the popup still has to give the same answers as its
    // parent, whatever camera is stored.
    canvas->worldCamera = camera;
    canvas->GetGameObject()->AddComponent<CanvasScaler>();
    RectTransform* panel = Box("Popup", canvas, 100, 200, 300, 400);
    auto* popup = panel->GetGameObject()->AddComponent<Canvas>();
    popup->overrideSorting = true;
    popup->sortingOrder = 4;
    RectTransform* button = Box("Button", popup, 10, 20, 30, 40);
    Canvas::ForceUpdateCanvases();

    // It draws on its own, but as part of its parent's screen: same kind, camera and scale.
    EXPECT_EQ(popup->GetRootCanvas(), popup);
    EXPECT_EQ(popup->IsOverlay(), canvas->IsOverlay());
    EXPECT_EQ(popup->EventCamera(), canvas->EventCamera());
    // A root canvas on the screen is resized to fill it; this one has to keep the size its
    // parent's layout gave it.
    EXPECT_EQ(panel->GetRect().Size(), Vector2(300, 400));
    // The button's offset adds to the popup's: (100 + 10, 200 + 20) = (110, 220) from the lower
    // left, or (-430, -740) from the centre of the 1080 x 1920 layout. Going through the parent's
    // transform makes the same check work for both modes.
    auto expected = canvas->GetTransform()->TransformPoint(
        Vector3(110 - 540, 220 - 960, 0));  // canvas units from the canvas centre
    ExpectNear(button->GetWorldCorners()[0], expected, 1e-3f);
    // Takes this canvas and its popup out of play before the next mode builds its own pair.
    canvas->GetGameObject()->SetActive(false);
  }
}

}  // namespace
}  // namespace engine::testing
