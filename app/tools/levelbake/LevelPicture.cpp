#include "app/tools/levelbake/LevelPicture.h"

#include <algorithm>
#include <vector>

#include "app/tools/OffscreenPicture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/Level.h"

namespace vantu {
namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
// Frames for the level's initialisation (theme, skins) and the world's sky to settle.
constexpr int SETTLE_FRAMES = 30;
// Room around the level, and the camera's height above its highest point.
constexpr float MARGIN = 1.08f;
constexpr float ABOVE = 50.0f;

// Every mesh of the level in world space.
engine::Bounds LevelBounds(const engine::GameObject& root) {
  engine::Bounds bounds;
  bool any = false;
  for (const engine::MeshFilter* filter : root.GetComponentsInChildren<engine::MeshFilter>()) {
    const auto& mesh = filter->GetSharedMesh();
    if (!mesh) continue;
    const engine::Bounds local = mesh->GetBounds();
    const engine::Transform* t = filter->GetGameObject()->GetTransform();
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                                 (corner & 4) ? 1.0f : -1.0f);
      const engine::Vector3 world = t->TransformPoint(local.center + local.extents * sign);
      if (!any) {
        bounds = engine::Bounds(world, engine::Vector3(0));
        any = true;
      } else {
        bounds.Encapsulate(world);
      }
    }
  }
  return bounds;
}

}  // namespace

int WriteLevelPicture(const std::filesystem::path& out, const std::string& resource,
                      const std::filesystem::path& picture) {
  return WriteOffscreenPicture(
      "levelbake", WIDTH, HEIGHT, picture,
      [&](engine::Engine& engine) -> std::shared_ptr<engine::Texture2D> {
        std::vector<std::filesystem::path> roots = {out};
        for (const auto& root : engine::Resources::Roots()) roots.push_back(root);
        engine::Resources::SetRoots(roots);
        engine::GameObject* original = engine::Resources::LoadTemplate(resource);
        if (!original) {
          engine::Log::Error("[levelbake] " + resource + " did not load back");
          return nullptr;
        }
        engine::GameObject* copy = engine::Instantiate(original);
        auto* level = copy->GetComponent<game::Level>();
        if (!level) return nullptr;
        game::EnvironmentSetter::instance()->SetUpEnvironment(
            level->environmentID > 0 ? level->environmentID : 1);
        // The coins and every key show, as a player meets them at the easiest difficulty and
        // the others.
        level->PrepareActiveCollectableGroup(game::CollectableGroups::Group0,
                                             game::CollectableTypes::coin);
        for (int difficulty = 0; difficulty < static_cast<int>(level->collectableKeys.size());
             ++difficulty) {
          level->PrepareActiveCollectableKey(difficulty, level->id);
        }
        level->Init(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), true);

        const engine::Bounds bounds = LevelBounds(*copy);
        engine::GameObject* eye = engine::GameObject::Create("Picture Camera");
        auto* camera = eye->AddComponent<engine::Camera>();
        // Straight down with the world's +z up the picture: the course's shape, its width and
        // where it turns read as on a map, the same scale across and along.
        camera->orthographic = true;
        const float aspect = static_cast<float>(WIDTH) / static_cast<float>(HEIGHT);
        camera->orthographicSize =
            std::max({bounds.extents.z, bounds.extents.x / aspect, 8.0f}) * MARGIN;
        camera->nearClipPlane = 0.1f;
        camera->farClipPlane = bounds.extents.y * 2 + 2 * ABOVE;
        eye->GetTransform()->SetPosition(bounds.center +
                                         engine::Vector3(0, bounds.extents.y + ABOVE, 0));
        eye->GetTransform()->LookAt(bounds.center, engine::Vector3(0, 0, 1));
        for (int frame = 0; frame < SETTLE_FRAMES; ++frame) engine.RunFrame();
        return engine.GetOrAddSystem<engine::RenderSystem>().ReadScreen();
      });
}

}  // namespace vantu
