#include "app/tools/levelcompose/CourseGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelItem.h"

namespace vantu::compose {
namespace {

// The chase camera looks along this height over the running surface.
constexpr float PATH_HEIGHT = 0.5f;
constexpr float PATH_STEP = 2.0f;
// Curve points of the camera path, every this many centre-line samples.
constexpr int CURVE_EVERY = 3;

}  // namespace

std::vector<engine::Vector3> CourseGeometry::CentreLine(const game::LevelFileDocument& document,
                                                        const std::vector<GroundItem>& ground,
                                                        float step, std::string& error) {
  std::vector<engine::Vector3> line;
  game::LevelFile::Loaded loaded = game::LevelFile::Build(document);
  if (!loaded.controller) {
    error = loaded.error.empty() ? "the course does not build" : loaded.error;
    game::LevelFile::End();
    return line;
  }
  std::map<int32_t, game::LevelItem*> byId;
  for (game::LevelItem* item :
       loaded.controller->GetGameObject()->GetComponentsInChildren<game::LevelItem>()) {
    byId[item->instanceId] = item;
  }
  for (const GroundItem& entry : ground) {
    auto found = byId.find(entry.id);
    if (found == byId.end()) continue;
    const int samples = std::max(1, static_cast<int>(std::ceil(entry.length / step)));
    for (int i = 0; i <= samples; ++i) {
      if (i == 0 && !line.empty() && !entry.afterGap) continue;  // shared with the last end
      const float along = static_cast<float>(i) / static_cast<float>(samples);
      const game::OrientedPoint top =
          found->second->GetSurfacePoint(2, engine::Vector2(0.5f, along), engine::Space::World);
      line.push_back(top.position + engine::Vector3(0, PATH_HEIGHT, 0));
    }
  }
  engine::GameObject* root = loaded.controller->GetGameObject();
  engine::DestroyImmediate(root);
  game::LevelFile::End();
  return line;
}

bool CourseGeometry::Finish(game::LevelFileDocument& document, const Composition& composition,
                            std::string& error) {
  const std::vector<engine::Vector3> line =
      CentreLine(document, composition.ground, PATH_STEP, error);
  if (line.size() < 2) {
    if (error.empty()) error = "the course has no running surface";
    return false;
  }
  // A Catmull-Rom run through every few samples, as Bezier points with their handles.
  std::vector<engine::Vector3> points;
  for (size_t i = 0; i < line.size(); i += CURVE_EVERY) points.push_back(line[i]);
  if ((line.size() - 1) % CURVE_EVERY != 0) points.push_back(line.back());
  nlohmann::ordered_json curve = nlohmann::ordered_json::array();
  for (size_t i = 0; i < points.size(); ++i) {
    const engine::Vector3 before = points[i == 0 ? 0 : i - 1];
    const engine::Vector3 after = points[std::min(i + 1, points.size() - 1)];
    const engine::Vector3 handle = (after - before) / 6.0f;
    curve.push_back({{"position", {points[i].x, points[i].y, points[i].z}},
                     {"handle1", {-handle.x, -handle.y, -handle.z}},
                     {"handle2", {handle.x, handle.y, handle.z}}});
  }
  game::LevelFileItem path;
  int32_t id = 0;
  for (const game::LevelFileItem& item : document.items) id = std::max(id, item.id);
  path.id = id + 1;
  path.type = "LevelCameraPath";
  path.name = "Camera Path";
  path.templatePath = "Prefabs/_Authoring/LevelCameraPath";
  path.settings = {{"pointsStep", PATH_STEP}, {"curvePoints", curve}};
  document.items.push_back(std::move(path));

  // The panorama: above and beside the course's middle, far enough back to see it whole.
  engine::Vector3 low = line.front(), high = line.front();
  for (const engine::Vector3& p : line) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const engine::Vector3 centre = (low + high) * 0.5f;
  const float reach = std::max({high.x - low.x, high.z - low.z, 20.0f});
  const engine::Vector3 eye = centre + engine::Vector3(reach * 0.4f, reach * 0.5f, -reach * 0.3f);
  document.panorama = game::OrientedPoint(
      eye, glm::quatLookAt(glm::normalize(centre - eye), engine::Vector3(0, 1, 0)));
  return true;
}

}  // namespace vantu::compose
