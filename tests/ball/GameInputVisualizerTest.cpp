/*
 * Checks the debug overlay that shows screen positions as marker objects in front of a camera. The
 * shared instance is created on first use, Init makes the number of markers asked for as hidden
 * children of the camera, and Show places and reveals the next one in turn. The camera and the
 * count have to be set before Init.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "src/ball/input/GameInputVisualizer.h"

namespace game {
namespace {

TEST(GameInputVisualizerTest, MarkersSitInFrontOfTheCameraRoundRobin) {
  engine::Engine engine;
  GameInputVisualizer* overlay = GameInputVisualizer::instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(GameInputVisualizer::instance(), overlay);
  EXPECT_EQ(overlay->GetGameObject()->GetName(), "GameInputVisualizer");

  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  overlay->cam = camera;
  overlay->positionsCount = 2;
  overlay->Init();
  ASSERT_EQ(overlay->positionsObjects.size(), 2u);
  engine::GameObject* first = overlay->positionsObjects[0].Get();
  EXPECT_EQ(first->GetName(), "pos 000");
  // A marker must not have a collider, or it would take part in the physics of the scene it is
  // drawn over.
  EXPECT_EQ(first->GetComponent<engine::Collider>(), nullptr);
  EXPECT_FALSE(first->IsActiveSelf());
  overlay->Init();  // already the right count: the same markers
  EXPECT_EQ(overlay->positionsObjects[0].Get(), first);

  // The camera sits unturned at the origin, so the ray through the middle of the screen runs along
  // +z.
  const engine::Vector3 centre(camera->PixelWidth() / 2.0f, camera->PixelHeight() / 2.0f, 0);
  overlay->Show(centre);
  EXPECT_TRUE(first->IsActiveSelf());
  const engine::Vector3 at = first->GetTransform()->GetPosition();
  // One unit along the view ray, which starts at the camera or on its near plane.
  EXPECT_NEAR(at.x, 0, 1e-3f);
  EXPECT_NEAR(at.y, 0, 1e-3f);
  EXPECT_GE(at.z, 1 - 1e-3f);
  EXPECT_LE(at.z, 1 + camera->nearClipPlane + 1e-3f);
  overlay->Show(centre);
  overlay->Show(centre);
  // Three calls on two markers move the index 0, 1, 0, 1, so the oldest marker is reused.
  EXPECT_EQ(overlay->currIndex, 1);
  overlay->HideAll();
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_EQ(overlay->currIndex, 0);

  overlay->positionsCount = 3;
  overlay->Init();
  EXPECT_EQ(overlay->positionsObjects.size(), 3u);
  EXPECT_EQ(overlay->positionsObjects[2]->GetName(), "pos 002");
  EXPECT_EQ(overlay->positionsObjects[2]->GetTransform()->GetParent(), camera->GetTransform());
}

}  // namespace
}  // namespace game
