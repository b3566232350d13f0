/*
 * Checks two camera helpers: the horizontal field of view worked out from the vertical one, and
 * the viewport rectangle that covers a set of boxes. The shape of the view comes from the global
 * Screen size unless the camera has a target texture, so both fixtures reset Screen before and
 * after each test. The engine member gives each test its own world for its cameras.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "src/foundation/CameraUtils.h"

namespace game {
namespace {

class HorizontalFieldOfView : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::Reset(); }
  void TearDown() override { engine::Screen::Reset(); }

  engine::Engine engine;
};

TEST_F(HorizontalFieldOfView, WidensWithTheAspectOfWhatTheCameraDraws) {
  struct Case {
    const char* what;
    int screenWidth;
    int screenHeight;
    engine::Rect viewport;
    float verticalDegrees;
    float expectedDegrees;
  };
  // The expected angle is 2 * atan(tan(vertical / 2) * aspect). For 16:9 at 60 degrees that is
  // tan(30) * 1.7778 = 1.0264, whose arctangent is 45.746 degrees, doubled 91.49. The viewport
  // counts too: half the width of 2000 by 500 is 1000 by 500, an aspect of 2.
  const Case cases[] = {
      {"16:9 screen", 1280, 720, {0, 0, 1, 1}, 60, 91.49284f},
      {"4:3 screen", 800, 600, {0, 0, 1, 1}, 60, 75.17818f},
      {"square: same both ways", 500, 500, {0, 0, 1, 1}, 40, 40},
      {"left half of a 4:1 screen is 2:1", 2000, 500, {0, 0, 0.5f, 1}, 90, 126.86990f},
      {"portrait 1:2", 400, 800, {0, 0, 1, 1}, 90, 53.13010f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Screen::SetSize(c.screenWidth, c.screenHeight);
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->rect = c.viewport;
    camera->fieldOfView = c.verticalDegrees;
    EXPECT_NEAR(CameraUtils::GetHorizontalFieldOfView(*camera, true), c.expectedDegrees, 1e-3f);
    // With false the same angle comes back in radians. The tolerance is smaller because the
    // numbers are, a radian being about 57 degrees.
    EXPECT_NEAR(CameraUtils::GetHorizontalFieldOfView(*camera, false),
                c.expectedDegrees * engine::Mathf::DEG2RAD, 1e-5f);
    // Removed at once, so the next case does not run with this camera still in the scene.
    engine::DestroyImmediate(camera->GetGameObject());
  }
}

TEST_F(HorizontalFieldOfView, FollowsTheTargetTextureRatherThanTheScreen) {
  engine::Screen::SetSize(500, 500);
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->fieldOfView = 90;
  // The texture is 2:1 and the screen square, so taking the aspect from the screen would give 90
  // degrees instead of 126.87.
  camera->targetTexture = std::make_shared<engine::RenderTexture>(64, 32);
  EXPECT_NEAR(CameraUtils::GetHorizontalFieldOfView(*camera, true), 126.86990f, 1e-3f);
}

// Boxes are placed through the camera's own inverse projection, so the cases hold whichever way
// the camera happens to face.
class ViewportCover : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::Reset();
    // A square view, so a distance in the world covers the same share of the viewport in x as in
    // y.
    engine::Screen::SetSize(800, 800);
    camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  }
  void TearDown() override { engine::Screen::Reset(); }

  // A small cube seen at viewport point (x, y), depth in front of the lens.
  engine::Bounds CubeAt(float x, float y, float depth, float size = 0.2f) const {
    return engine::Bounds(camera->ViewportToWorldPoint({x, y, depth}), engine::Vector3(size));
  }

  engine::Engine engine;
  engine::Camera* camera = nullptr;
};

TEST_F(ViewportCover, HoldsEveryCornerOfEveryBox) {
  const engine::Bounds boxes[] = {CubeAt(0.3f, 0.4f, 10), CubeAt(0.6f, 0.7f, 20)};
  const engine::Rect cover = CameraUtils::ViewportCover(*camera, boxes, 0);
  // Without this bound the whole view would pass too, as it also holds every box in sight.
  EXPECT_LT(cover.width * cover.height, 0.25f);
  for (const engine::Bounds& box : boxes) {
    for (const engine::Vector3& corner : {box.Min(), box.Max()}) {
      const engine::Vector3 seen = camera->WorldToViewportPoint(corner);
      EXPECT_GE(seen.x, cover.x - 1e-5f);
      EXPECT_LE(seen.x, cover.x + cover.width + 1e-5f);
      EXPECT_GE(seen.y, cover.y - 1e-5f);
      EXPECT_LE(seen.y, cover.y + cover.height + 1e-5f);
    }
  }
  // Two boxes are covered by the span of their own covers.
  const engine::Rect first = CameraUtils::ViewportCover(*camera, {&boxes[0], 1}, 0);
  const engine::Rect second = CameraUtils::ViewportCover(*camera, {&boxes[1], 1}, 0);
  // The far edges are compared as position plus size, since the width of the joint cover is not
  // the sum of the two widths.
  EXPECT_NEAR(cover.x, std::min(first.x, second.x), 1e-6f);
  EXPECT_NEAR(cover.y, std::min(first.y, second.y), 1e-6f);
  EXPECT_NEAR(cover.x + cover.width, std::max(first.x + first.width, second.x + second.width),
              1e-6f);
}

TEST_F(ViewportCover, GrowsByTheMarginOnEachSideAndStaysInsideTheView) {
  const engine::Bounds middle[] = {CubeAt(0.5f, 0.5f, 10)};
  const engine::Rect tight = CameraUtils::ViewportCover(*camera, middle, 0);
  const engine::Rect wide = CameraUtils::ViewportCover(*camera, middle, 0.05f);
  EXPECT_NEAR(wide.x, tight.x - 0.05f, 1e-5f);
  EXPECT_NEAR(wide.y, tight.y - 0.05f, 1e-5f);
  // The margin is added on both sides, so the size grows by twice 0.05.
  EXPECT_NEAR(wide.width, tight.width + 0.1f, 1e-5f);
  EXPECT_NEAR(wide.height, tight.height + 0.1f, 1e-5f);

  // So near the top left corner that the margin reaches past 0 in x and past 1 in y, and both
  // edges have to be cut back to the view.
  const engine::Bounds corner[] = {CubeAt(0.01f, 0.99f, 10)};
  const engine::Rect clamped = CameraUtils::ViewportCover(*camera, corner, 0.05f);
  EXPECT_EQ(clamped.x, 0);
  EXPECT_FLOAT_EQ(clamped.y + clamped.height, 1);

  // Wholly off to one side: no more than the margin's strip on that edge, never a negative size.
  const engine::Bounds outside[] = {CubeAt(-2, 0.5f, 10)};
  const engine::Rect gone = CameraUtils::ViewportCover(*camera, outside, 0.05f);
  // The box lies two view widths to the left. Clamping only the left edge to 0 while the right one
  // stays near -2 would make the width negative, so both ends need the clamp.
  EXPECT_EQ(gone.x, 0);
  EXPECT_GE(gone.width, 0);
  EXPECT_LE(gone.width, 0.05f + 1e-6f);
}

TEST_F(ViewportCover, WholeViewWithoutBoxesOrWithACornerAtTheLens) {
  const engine::Rect whole(0, 0, 1, 1);
  // With no boxes there is nothing to span, and the answer is the full view and not an empty
  // rectangle.
  EXPECT_EQ(CameraUtils::ViewportCover(*camera, {}, 0.05f), whole);
  // The second cube is 4 wide and centred 1 in front of the lens, so it reaches behind it. Such
  // corners have no usable projection, and one box like this turns the answer for the whole set
  // into the full view.
  const engine::Bounds around[] = {CubeAt(0.5f, 0.5f, 10), CubeAt(0.5f, 0.5f, 1, 4)};
  EXPECT_EQ(CameraUtils::ViewportCover(*camera, around, 0.05f), whole);
  // Wholly behind the camera is treated the same way: the result covers too much rather than
  // nothing.
  const engine::Bounds behind[] = {CubeAt(0.5f, 0.5f, -5)};
  EXPECT_EQ(CameraUtils::ViewportCover(*camera, behind, 0), whole);
}

}  // namespace
}  // namespace game
