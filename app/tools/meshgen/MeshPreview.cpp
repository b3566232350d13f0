/*
 * Builds a small scene in its own engine and draws it once into a PNG. The constructor resets the
 * static render settings and makes one checker texture that every material shares. Each Add places
 * a mesh as a game object with one material per sub-mesh. Render, called after the last Add, puts
 * in a sun and a camera, draws into a render texture, reads the pixels back and writes them to the
 * path.
 */
#include "app/tools/meshgen/MeshPreview.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "engine/resources/Material.h"
#include "engine/resources/Texture2D.h"

namespace vantu {
namespace {

constexpr int CHECKER_SIZE = 64;

// Squares are 8 pixels wide, so the texture holds 8 by 8 of them. Pixel (9, 3) gives 1 + 0, odd,
// and is dark; pixel (9, 9) gives 1 + 1, even, and is light.
std::shared_ptr<engine::Texture2D> Checker() {
  auto texture = std::make_shared<engine::Texture2D>(CHECKER_SIZE, CHECKER_SIZE);
  const engine::Color32 light(255, 255, 255, 255);
  const engine::Color32 dark(170, 170, 170, 255);
  for (int y = 0; y < CHECKER_SIZE; ++y) {
    for (int x = 0; x < CHECKER_SIZE; ++x) {
      texture->SetPixel(x, y, ((x / 8 + y / 8) % 2) ? dark : light);
    }
  }
  // Point filtering keeps the squares' edges sharp, and Repeat carries the pattern on where uvs
  // leave the 0 to 1 range.
  texture->filterMode = engine::FilterMode::Point;
  texture->wrapMode = engine::WrapMode::Repeat;
  texture->Apply();
  return texture;
}

// The window is opened by the first call and kept for the whole process. Later calls get the same
// pointer whatever size they ask for, and a null from a failed first opening is kept too, so it is
// not tried again.
engine::Window* PreviewWindow(int width, int height) {
  static engine::Window* window = engine::Window::OpenOffscreen(width, height);
  return window;
}

}  // namespace

MeshPreview::MeshPreview() : checker(Checker()) { engine::RenderSettings::Reset(); }

void MeshPreview::Add(engine::Mesh mesh, const engine::Vector3& position, float yawDegrees,
                      const std::vector<engine::Color>& subMeshColors) {
  engine::GameObject* go = engine::GameObject::Create(mesh.GetName());
  go->GetTransform()->SetPosition(position);
  go->GetTransform()->SetEulerAngles(engine::Vector3(0, yawDegrees, 0));
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (int i = 0; i < mesh.GetSubMeshCount(); ++i) {
    auto material = std::make_shared<engine::Material>("Standard");
    // With two colours, sub-meshes 0, 1, 2, 3 take colours 0, 1, 1, 1. For an empty list size() -
    // 1 wraps to the largest size_t and the index is just i, which is why the next statement tests
    // for empty before indexing and falls back to white.
    size_t colorIndex = std::min(static_cast<size_t>(i), subMeshColors.size() - 1);
    material->SetColor(
        "_Color", subMeshColors.empty() ? engine::Color(1, 1, 1, 1) : subMeshColors[colorIndex]);
    material->SetTexture("_MainTex", checker);
    materials.push_back(std::move(material));
  }
  // The mesh is moved away here, so its name and sub-mesh count have to be read before this point.
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(
      std::make_shared<engine::Mesh>(std::move(mesh)));
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
}

bool MeshPreview::Render(const std::filesystem::path& path, const engine::Vector3& cameraPosition,
                         const engine::Vector3& target, int width, int height) {
  // Checked before anything is added to the scene, so a failure here leaves the preview as it was.
  if (!PreviewWindow(width, height)) {
    engine::Log::Error("[MeshPreview] no GL context for the picture " + path.string());
    return false;
  }
  engine::GameObject* sun = engine::GameObject::Create("Sun");
  sun->GetTransform()->SetEulerAngles(engine::Vector3(50, 35, 0));
  sun->AddComponent<engine::Light>()->shadowStrength = 0.6f;

  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->GetTransform()->SetPosition(cameraPosition);
  eye->GetTransform()->LookAt(target);
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = engine::Color(0.80f, 0.86f, 0.92f, 1);

  auto& render = engine.GetOrAddSystem<engine::RenderSystem>();
  auto texture = std::make_shared<engine::RenderTexture>(width, height);
  camera->targetTexture = texture;
  render.Render(*camera);
  // The camera stays in the scene after this call; clearing its target stops it from holding on to
  // the texture.
  camera->targetTexture = nullptr;
  std::shared_ptr<engine::Texture2D> image = texture->ReadPixels();
  if (!image) {
    engine::Log::Error("[MeshPreview] the picture could not be read back");
    return false;
  }
  return engine::PngImage::Write(*image, path);
}

}  // namespace vantu
