/*
 * Builds small worlds for drawing tests, renders them off-screen and hands the pixels back for
 * comparison. SetUp has to succeed first: the helpers that add objects name no engine and rely on
 * the one it made, and Capture draws through the render system it fetched. A typical test adds
 * meshes, a sun and a camera, passes the camera to Capture and gives the resulting texture to
 * ExpectMatchesGolden. The render settings are static, so they are reset on both sides of a test.
 */
#include "RenderTestScene.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "engine/storage/Files.h"
#include "tests/support/gl/GoldenImage.h"
#include "tests/support/gl/TestWindow.h"

namespace engine::testing {

Window* RenderTestScene::SharedWindow() { return TestWindow(SIZE, SIZE); }

void RenderTestScene::SetUp() {
  // A failure returns from SetUp with engine and render still null. GoogleTest then skips the test
  // body but still calls TearDown, where resetting a null engine does nothing.
  ASSERT_NE(SharedWindow(), nullptr) << "no GL 3.3 context (offscreen video driver)";
  engine = std::make_unique<Engine>();
  RenderSettings::Reset();
  // The engine owns the system, so this pointer is good only as long as engine is.
  render = &engine->GetOrAddSystem<RenderSystem>();
}

void RenderTestScene::TearDown() {
  engine.reset();
  RenderSettings::Reset();
}

// The mesh is taken by value and moved into a shared one of its own, while the material stays
// shared with whoever else holds it.
GameObject* RenderTestScene::AddMesh(const std::string& name, Mesh mesh,
                                     std::shared_ptr<Material> material, const Vector3& position,
                                     const Vector3& euler, const Vector3& scale) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPosition(position);
  go->GetTransform()->SetEulerAngles(euler);
  go->GetTransform()->SetLocalScale(scale);
  go->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>(std::move(mesh)));
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return go;
}

Camera* RenderTestScene::AddCamera(const Vector3& position, const Vector3& target) {
  GameObject* go = GameObject::Create("Camera");
  go->GetTransform()->SetPosition(position);
  // Needs the position set above, since the direction to the target is worked out from it.
  go->GetTransform()->LookAt(target);
  return go->AddComponent<Camera>();
}

Light* RenderTestScene::AddSun(const Vector3& euler, float shadowStrength) {
  GameObject* go = GameObject::Create("Sun");
  go->GetTransform()->SetEulerAngles(euler);
  Light* light = go->AddComponent<Light>();
  light->color = Color(1, 1, 1, 1);
  light->shadowStrength = shadowStrength;
  return light;
}

std::shared_ptr<Material> RenderTestScene::Colored(const std::string& shader, const Color& color) {
  auto material = std::make_shared<Material>(shader);
  material->SetColor("_Color", color);
  return material;
}

std::shared_ptr<Texture2D> RenderTestScene::Checker(int size, Color32 a, Color32 b) {
  auto texture = std::make_shared<Texture2D>(size, size);
  for (int y = 0; y < size; ++y) {
    // Cells are 8 x 8 texels, and the one at (0, 0) is b: (8, 0) gives 1 + 0, odd, so a; (8, 8)
    // gives 1 + 1, even, so b again.
    for (int x = 0; x < size; ++x) texture->SetPixel(x, y, ((x / 8 + y / 8) % 2) ? a : b);
  }
  texture->filterMode = FilterMode::Point;
  texture->Apply();
  return texture;
}

std::shared_ptr<Texture2D> RenderTestScene::Capture(Camera& camera, int width, int height) {
  auto target = std::make_shared<RenderTexture>(width, height);
  camera.targetTexture = target;
  render->Render(camera);
  // Leaves the camera without a target, even if it had one before the call. The local pointer
  // keeps the texture alive for the read below.
  camera.targetTexture = nullptr;
  return target->ReadPixels();
}

bool RenderTestScene::Near(Color32 actual, Color32 expected, int tolerance) {
  return GoldenImage::Near(actual, expected, tolerance);
}

void RenderTestScene::ExpectMatchesGolden(const Texture2D& image, const std::string& name) {
  GoldenImage::ExpectMatches(image, "tests/engine/render/golden", name);
}

}  // namespace engine::testing
