/*
 * Checks a camera's conversions between world, screen and viewport coordinates, its rays, its
 * pixel rectangle and the choice and order of cameras. The fixture puts one camera at (1, 2, -10)
 * looking along +z on an 800 by 600 screen, and the expected numbers follow from that. Screen
 * points are in pixels and viewport points run from 0 to 1; in both, z is the distance in front of
 * the camera. Screen is static state, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Reset();
    Screen::SetSize(800, 600);
    GameObject* go = GameObject::Create("Camera");
    go->GetTransform()->SetPosition(Vector3(1, 2, -10));
    camera = go->AddComponent<Camera>();
  }
  void TearDown() override { Screen::Reset(); }

  static void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }

  // Held by value, so it exists before SetUp creates the camera and outlives TearDown.
  Engine engine;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, PointsInFrontMapToScreenAndBack) {
  // Straight ahead is the middle of the screen at its distance.
  ExpectNear(camera->WorldToScreenPoint(Vector3(1, 2, 0)), Vector3(400, 300, 10));
  ExpectNear(camera->WorldToViewportPoint(Vector3(1, 2, 5)), Vector3(0.5f, 0.5f, 15));
  // Right and up in the world are right and up on the screen.
  Vector3 upRight = camera->WorldToScreenPoint(Vector3(2, 3, 0));
  EXPECT_GT(upRight.x, 400);
  EXPECT_GT(upRight.y, 300);
  for (const Vector3& screen : {Vector3(0, 0, 5), Vector3(800, 600, 50), Vector3(123, 456, 0.5f)}) {
    // The tolerance is wider here because the round trip works on values up to 800, where float
    // errors are larger.
    ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, 2e-2f);
  }
  // The top edge sits at half the vertical field of view.
  Vector3 top = camera->ViewportToWorldPoint(Vector3(0.5f, 1, 10));
  // Half the angle is 30 degrees, so the edge lies 10 * tan(30) = 5.77 m above the camera's height
  // of 2.
  EXPECT_NEAR(top.y - 2, 10 * std::tan(glm::radians(30.0f)), 1e-3f);
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndFollowTheView) {
  Ray centre = camera->ScreenPointToRay(Vector3(400, 300, 0));
  ExpectNear(centre.GetOrigin(), Vector3(1, 2, -10 + camera->nearClipPlane));
  ExpectNear(centre.GetDirection(), Vector3(0, 0, 1));
  camera->GetTransform()->SetEulerAngles(Vector3(0, 90, 0));
  ExpectNear(camera->ViewportPointToRay(Vector3(0.5f, 0.5f, 0)).GetDirection(), Vector3(1, 0, 0));
  Ray corner = camera->ViewportPointToRay(Vector3(1, 1, 0));
  // A point at any distance along the corner ray must project back to the corner (1, 1); 7 m is an
  // arbitrary pick.
  Vector3 along = camera->WorldToViewportPoint(corner.GetPoint(7));
  EXPECT_NEAR(along.x, 1, 1e-3f);
  EXPECT_NEAR(along.y, 1, 1e-3f);
}

TEST_F(CameraTest, ViewportRectsTargetsAndOrthographicViews) {
  camera->rect = Rect(0.5f, 0.25f, 0.5f, 0.5f);
  // The rectangle is in fractions of the target: 0.5 * 800 = 400 and 0.25 * 600 = 150. Its centre
  // is then (600, 300), which the next checks use.
  EXPECT_EQ(camera->PixelRect(), Rect(400, 150, 400, 300));
  ExpectNear(camera->WorldToScreenPoint(Vector3(1, 2, 0)), Vector3(600, 300, 10));
  ExpectNear(camera->ScreenToViewportPoint(Vector3(600, 300, 3)), Vector3(0.5f, 0.5f, 3));
  // A rectangle reaching outside the target is cut to it.
  camera->rect = Rect(0.75f, -1, 1, 3);
  // x would run from 600 to 1400 and is cut at 800, leaving 200. y would run from -600 to 1200 and
  // is cut to 0..600.
  EXPECT_EQ(camera->PixelRect(), Rect(600, 0, 200, 600));

  camera->rect = Rect(0, 0, 1, 1);
  camera->targetTexture = std::make_shared<RenderTexture>(64, 32);
  EXPECT_EQ(camera->PixelWidth(), 64);
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);

  camera->orthographic = true;
  camera->orthographicSize = 4;
  // Height 8 m over 32 pixels, width 16 m over 64: 4 pixels per metre either way, at any depth.
  ExpectNear(camera->WorldToScreenPoint(Vector3(3, 4, 30)), Vector3(32 + 8, 16 + 8, 40));
  // Even at a corner pixel the ray runs straight ahead, as orthographic rays are parallel.
  ExpectNear(camera->ScreenPointToRay(Vector3(0, 0, 0)).GetDirection(), Vector3(0, 0, 1));
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCameraAndOrderPutsTargetsFirst) {
  EXPECT_EQ(Camera::Main(), nullptr);
  camera->GetGameObject()->SetTag(std::string(Camera::MAIN_CAMERA_TAG));
  EXPECT_EQ(Camera::Main(), camera);
  camera->depth = -5;
  Camera* second = GameObject::Create("Second")->AddComponent<Camera>();
  second->depth = -10;
  Camera* textured = GameObject::Create("Textured")->AddComponent<Camera>();
  textured->depth = 50;
  textured->targetTexture = std::make_shared<RenderTexture>(8, 8);
  // The camera with a texture comes first despite its depth of 50; the others follow by rising
  // depth, -10 before -5.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{textured, second, camera}));
  camera->SetEnabled(false);
  // The second camera is still enabled but has no tag, so it does not step in.
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{textured, second}));
}

}  // namespace
}  // namespace engine
