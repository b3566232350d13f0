/*
 * Adds to a composed document what can only be measured on the built course. Measure builds the
 * level for a moment, follows the ground items in course order to sample a centre line, notes the
 * start pose and any coin chest, and takes the level down again. Finish turns that line into a
 * camera path item, then sets the start spawn and the panorama. The ground list must come from the
 * same composition as the document, because the two are matched by item id.
 */
#include "app/tools/levelcompose/CourseGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/tools/levelcompose/CourseBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelItem.h"

namespace vantu::compose {
namespace {

// The chase camera looks along this height over the running surface.
constexpr float PATH_HEIGHT = 0.5f;
// Used twice: as the spacing for sampling the centre line and as the pointsStep setting of the
// path item.
constexpr float PATH_STEP = 2.0f;
// Curve points of the camera path, every this many centre-line samples.
constexpr int CURVE_EVERY = 3;
// The start spawn pose: metres onto the first ground item, and the ball's centre over it.
constexpr float START_SPAWN_IN = 3.0f;
constexpr float START_SPAWN_HEIGHT = 0.55f;

}  // namespace

// Answers plain copied positions, so the shape stays usable after the level is destroyed. If the
// build fails, error is set and the shape is empty. LevelFile::End is called on both ways out.
CourseShape CourseGeometry::Measure(const game::LevelFileDocument& document,
                                    const std::vector<GroundItem>& ground, float step,
                                    std::string& error) {
  CourseShape shape;
  game::LevelFile::Loaded loaded = game::LevelFile::Build(document);
  if (!loaded.controller) {
    error = loaded.error.empty() ? "the course does not build" : loaded.error;
    game::LevelFile::End();
    return shape;
  }
  // Finds the built item for a document id. Lookups test for the id first, because operator[]
  // would add a null entry for one that was not built.
  std::map<int32_t, game::LevelItem*> byId;
  for (game::LevelItem* item :
       loaded.controller->GetGameObject()->GetComponentsInChildren<game::LevelItem>()) {
    byId[item->instanceId] = item;
  }
  const game::LevelFileItem* dummyStart = nullptr;
  const game::LevelFileItem* dummyFinish = nullptr;
  for (const game::LevelFileItem& item : document.items) {
    if (item.type == "LevelDummyStart") dummyStart = &item;
    if (item.type == "LevelDummyFinish") dummyFinish = &item;
    if (item.type == "LevelCoinChestTarget" && byId.contains(item.id)) {
      shape.hasChest = true;
      shape.chest = byId[item.id]->GetTransform()->GetPosition();
    }
  }
  const engine::Vector3 up(0, PATH_HEIGHT, 0);
  // A dummy platform's ends, joined straight, every `step` metres.
  auto platform = [&](const game::LevelFileItem* item) {
    // A course without this platform, or one whose platform was not built, simply gets no points
    // from it.
    if (!item || !byId.contains(item->id)) return;
    game::LevelItem* placed = byId[item->id];
    const engine::Vector3 a =
        placed->GetSurfacePoint(0, engine::Vector2(0.5f), engine::Space::World).position;
    const engine::Vector3 b =
        placed->GetSurfacePoint(1, engine::Vector2(0.5f), engine::Space::World).position;
    // Rounded up so that samples lie no further apart than step: 7 metres at a step of 2 gives 4
    // intervals of 1.75. At least one interval keeps both ends and avoids a division by zero.
    const int samples = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / step)));
    for (int i = 0; i <= samples; ++i) {
      // The line already ends where this platform begins, and a repeated point would give the path
      // a stretch of no length.
      if (i == 0 && !shape.line.empty()) continue;
      shape.line.push_back(glm::mix(a, b, static_cast<float>(i) / static_cast<float>(samples)) +
                           up);
    }
  };
  platform(dummyStart);
  std::map<int32_t, const game::LevelFileItem*> entries;
  for (const game::LevelFileItem& item : document.items) entries[item.id] = &item;
  for (const GroundItem& entry : ground) {
    auto found = byId.find(entry.id);
    if (found == byId.end()) continue;
    // A link is a short cap with no top to sample: straight from end to end.
    if (entries[entry.id]->type.ends_with("Link")) {
      // A reversed link is entered by its surface 1 and left by its surface 0.
      const int from = entry.reversed ? 1 : 0;
      const engine::Vector3 a =
          found->second->GetSurfacePoint(from, engine::Vector2(0.5f), engine::Space::World)
              .position;
      const engine::Vector3 b =
          found->second->GetSurfacePoint(1 - from, engine::Vector2(0.5f), engine::Space::World)
              .position;
      // Only the middle and the far end are added, since the near end is where the line already
      // stands.
      shape.line.push_back(glm::mix(a, b, 0.5f) + up);
      shape.line.push_back(b + up);
      continue;
    }
    // Set once, on the first ground item that is not a link and has a length, which also keeps the
    // division below from being by zero.
    if (shape.startSpawn.isNone() && entry.length > 0.0f) {
      // The share of the item's length to go in, never more than half. At 20 metres it is 3 / 20 =
      // 0.15, and the look-ahead point lies at 0.3; at 4 metres it is 0.5, with the look-ahead at
      // the very end. The two points therefore stay apart and give LookRotation a direction.
      const float in = std::min(START_SPAWN_IN, entry.length / 2.0f) / entry.length;
      const engine::Vector3 at =
          found->second->GetSurfacePoint(2, engine::Vector2(0.5f, in), engine::Space::World)
              .position;
      const engine::Vector3 ahead =
          found->second
              ->GetSurfacePoint(2, engine::Vector2(0.5f, std::min(1.0f, in * 2.0f)),
                                engine::Space::World)
              .position;
      shape.startSpawn =
          game::OrientedPoint(at + engine::Vector3(0, START_SPAWN_HEIGHT, 0),
                              engine::Quat::LookRotation(ahead - at, engine::Vector3(0, 1, 0)));
    }
    const int samples = std::max(1, static_cast<int>(std::ceil(entry.length / step)));
    for (int i = 0; i <= samples; ++i) {
      // The first sample is the last one's end, but where the ball flies over a gap.
      if (i == 0 && !shape.line.empty() && !entry.afterGap) continue;
      float along = static_cast<float>(i) / static_cast<float>(samples);
      // The top's own start lies at the far end of a reversed item, so it is walked from 1 down to
      // 0 to keep the line running forward.
      if (entry.reversed) along = 1.0f - along;
      const game::OrientedPoint top =
          found->second->GetSurfacePoint(2, engine::Vector2(0.5f, along), engine::Space::World);
      shape.line.push_back(top.position + up);
    }
  }
  platform(dummyFinish);
  // The built level served only for measuring. It is destroyed at once, after the last surface
  // point has been read.
  engine::DestroyImmediate(loaded.controller->GetGameObject());
  game::LevelFile::End();
  return shape;
}

// Changes the document in place. When it returns false, error is set and nothing has been added to
// the document.
bool CourseGeometry::Finish(game::LevelFileDocument& document, const Composition& composition,
                            std::string& error) {
  const CourseShape shape = Measure(document, composition.ground, PATH_STEP, error);
  const std::vector<engine::Vector3>& line = shape.line;
  if (line.size() < 2) {
    // Keeps the message from Measure if there is one, as it says more about the cause.
    if (error.empty()) error = "the course has no running surface";
    return false;
  }
  // A Catmull-Rom run through every few samples, as Bezier points with their handles.
  std::vector<engine::Vector3> points;
  for (size_t i = 0; i < line.size(); i += CURVE_EVERY) points.push_back(line[i]);
  // Adds the last sample when the steps of three miss it. Eight samples give 0, 3, 6 and then 7;
  // seven give 0, 3 and 6, and no point is doubled.
  if ((line.size() - 1) % CURVE_EVERY != 0) points.push_back(line.back());
  nlohmann::ordered_json curve = nlohmann::ordered_json::array();
  for (size_t i = 0; i < points.size(); ++i) {
    // At either end the missing neighbour is replaced by the point itself, which halves the handle
    // there. For points at z = 0, 6 and 12 the middle handle is 12 / 6 = 2 and the first is 6 / 6
    // = 1.
    const engine::Vector3 before = points[i == 0 ? 0 : i - 1];
    const engine::Vector3 after = points[std::min(i + 1, points.size() - 1)];
    const engine::Vector3 handle = (after - before) / 6.0f;
    // The handles are offsets from the point, equal and opposite, so the curve passes through
    // without a kink.
    curve.push_back({{"position", {points[i].x, points[i].y, points[i].z}},
                     {"handle1", {-handle.x, -handle.y, -handle.z}},
                     {"handle2", {handle.x, handle.y, handle.z}}});
  }
  game::LevelFileItem path;
  path.type = "LevelCameraPath";
  path.name = "Camera Path";
  path.templatePath = AuthoringTemplate("LevelCameraPath");
  path.settings = {{"pointsStep", PATH_STEP}, {"curvePoints", curve}};
  AppendItem(document, std::move(path));
  // When no ground item gave a start pose, the document keeps the one it has.
  if (!shape.startSpawn.isNone()) document.level.spawnPointStart = shape.startSpawn;

  // The panorama: over a coin chest, behind and above it; else above and beside the course's
  // middle, far enough back to see it whole. Its forward (+z) looks at what it shows.
  if (shape.hasChest) {
    // The course's direction near the chest, taken from the middle sample to the last. With the
    // course running along +z and the chest at (0, 0, 100), the eye stands at (0, 7, 90).
    const engine::Vector3 along = glm::normalize(line.back() - line[line.size() / 2]);
    const engine::Vector3 from = shape.chest - along * 10.0f + engine::Vector3(0, 7, 0);
    document.panorama = game::OrientedPoint(from, engine::Quat::LookRotation(shape.chest - from));
    return true;
  }
  engine::Vector3 low = line.front(), high = line.front();
  for (const engine::Vector3& p : line) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const engine::Vector3 centre = (low + high) * 0.5f;
  // The larger of the course's extents in x and z, and at least 20 so that a short course is not
  // seen from too close. An extent of 30 by 200 gives 200, which puts the eye 80 along x, 100 up
  // and 60 back in z from the centre.
  const float reach = std::max({high.x - low.x, high.z - low.z, 20.0f});
  const engine::Vector3 eye = centre + engine::Vector3(reach * 0.4f, reach * 0.5f, -reach * 0.3f);
  document.panorama = game::OrientedPoint(eye, engine::Quat::LookRotation(centre - eye));
  return true;
}

}  // namespace vantu::compose
