#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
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
    EXPECT_NEAR(CameraUtils::GetHorizontalFieldOfView(*camera, false),
                c.expectedDegrees * engine::Mathf::DEG2RAD, 1e-5f);
    engine::DestroyImmediate(camera->GetGameObject());
  }
}

TEST_F(HorizontalFieldOfView, FollowsTheTargetTextureRatherThanTheScreen) {
  engine::Screen::SetSize(500, 500);
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->fieldOfView = 90;
  camera->targetTexture = std::make_shared<engine::RenderTexture>(64, 32);
  EXPECT_NEAR(CameraUtils::GetHorizontalFieldOfView(*camera, true), 126.86990f, 1e-3f);
}

}  // namespace
}  // namespace game
