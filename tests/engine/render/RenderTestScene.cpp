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
#include "tests/support/gl/TestWindow.h"

namespace engine::testing {

Window* RenderTestScene::SharedWindow() { return TestWindow(SIZE, SIZE); }

void RenderTestScene::SetUp() {
  ASSERT_NE(SharedWindow(), nullptr) << "no GL 3.3 context (offscreen video driver)";
  engine = std::make_unique<Engine>();
  RenderSettings::Reset();
  render = &engine->GetOrAddSystem<RenderSystem>();
}

void RenderTestScene::TearDown() {
  engine.reset();
  RenderSettings::Reset();
}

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
  camera.targetTexture = nullptr;
  return target->ReadPixels();
}

bool RenderTestScene::Near(Color32 actual, Color32 expected, int tolerance) {
  return std::abs(actual.r - expected.r) <= tolerance &&
         std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

void RenderTestScene::ExpectMatchesGolden(const Texture2D& image, const std::string& name) {
  std::filesystem::path golden =
      std::filesystem::path(VANTU_SOURCE_DIR) / "tests/engine/render/golden" / (name + ".png");
  const char* update = std::getenv("VANTU_UPDATE_GOLDENS");
  if (update && std::string(update) == "1") {
    ASSERT_TRUE(PngImage::Write(image, golden));
    return;
  }
  auto bytes = Files::ReadAllBytes(golden);
  ASSERT_TRUE(bytes.has_value()) << "missing golden " << golden;
  std::string error;
  auto expected = Texture2D::Decode(*bytes, error);
  ASSERT_NE(expected, nullptr) << error;
  ASSERT_EQ(expected->Width(), image.Width());
  ASSERT_EQ(expected->Height(), image.Height());
  // Mesa point releases move single pixels on edges; whole regions must not move.
  int mismatched = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (!Near(image.GetPixel(x, y), expected->GetPixel(x, y), 12)) ++mismatched;
    }
  }
  int allowed = image.Width() * image.Height() / 200;
  if (mismatched > allowed) {
    auto actual = std::filesystem::temp_directory_path() / (name + ".actual.png");
    PngImage::Write(image, actual);
    ADD_FAILURE() << name << ": " << mismatched << " pixels differ; see " << actual;
  }
}

}  // namespace engine::testing
