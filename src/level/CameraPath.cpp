/*
 * Turns an authored curve into evenly spaced points with a ground flag for each and hands them to
 * the level as a PointsPath. Awake makes sure there is a curve; InitPointsPath samples it in world
 * space, destroys the curve and the child objects, and only then probes for ground. Sampling
 * therefore works once: a later call finds no curve and returns false.
 */
#include "src/level/CameraPath.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "src/level/Level.h"

namespace game {
namespace {

// Measured lengths carry float rounding: a 10 m line may measure 9.999999 m and must still give
// its last inner sample at 9.5 m.
constexpr float LENGTH_TOLERANCE = 1e-4f;

}  // namespace

void CameraPath::Awake() {
  // A curve that is already assigned is kept; otherwise the object's own is used, or a new one
  // added.
  if (!curve) {
    engine::GameObject* object = GetGameObject();
    engine::BezierCurveComponent* own = object->GetComponent<engine::BezierCurveComponent>();
    curve = own ? own : object->AddComponent<engine::BezierCurveComponent>();
  }
  LevelPart::Awake();
}

bool CameraPath::InitPointsPath() {
  const std::string name = GetGameObject()->GetName();
  // A step of 0 would leave d at 0 and the sampling loop would never end; the negated test rejects
  // NaN too.
  if (!(pointsStep > 0)) {
    engine::Log::Error("[CameraPath] " + name + ": pointsStep " + std::to_string(pointsStep) +
                       " is not above 0; the path is not sampled");
    return false;
  }
  engine::BezierCurveComponent* authored = curve.Get();
  if (!authored) {
    engine::Log::Error("[CameraPath] " + name + ": no curve to sample");
    return false;
  }
  Level* owner = level.Get();
  // All three checks come before any change, so a failed call leaves the curve and the points
  // intact.
  if (!owner) {
    engine::Log::Error("[CameraPath] " + name + ": no level to give the path to");
    return false;
  }

  const float started = engine::Time::RealtimeSinceStartup();
  points.clear();
  authored->SetResolution(curveResolution);
  const engine::BezierCurve world = authored->WorldCurve();
  length = world.Length();

  points.push_back(world.GetPointAt(0, END_RESOLUTION));
  // A curve of no length skips the division by length and yields just its two end points.
  if (length > 0) {
    for (int i = 1;; ++i) {
      // Multiplying by i avoids the rounding drift that repeated adding would build up.
      const float d = pointsStep * static_cast<float>(i);
      // Keeps the last gap at least about one step long: with length 10.2 and step 0.5 the last
      // inner sample is at 9.5, since 10 would leave only 0.2.
      if (d > length - pointsStep + LENGTH_TOLERANCE) break;
      points.push_back(world.GetPointAt(d / length, lengthResolution));
    }
  }
  points.push_back(world.GetPointAt(1, END_RESOLUTION));

  char took[32];
  std::snprintf(took, sizeof took, "%.2f",
                static_cast<double>(engine::Time::RealtimeSinceStartup() - started));
  engine::Log::Info("CameraPath points: " + std::to_string(points.size()) +
                    ". Generation took: " + took + " s");

  // Gone before the ground probes, so the path's own helpers are never taken for ground.
  engine::DestroyImmediate(authored);
  curve = nullptr;
  engine::Transform* own = transform();
  // The loop ends because each child is removed at once, not at the end of the frame.
  while (own->GetChildCount() > 0) {
    engine::DestroyImmediate(own->GetChild(own->GetChildCount() - 1)->GetGameObject());
  }

  PointsPath path;
  path.length = length;
  path.pointsStep = pointsStep;
  path.calculationRadius = calculationRadius;
  auto onGround = std::make_shared<std::vector<bool>>();
  const engine::Transform* levelSpace = owner->GetTransform();
  const engine::Vector3 down{0, -1, 0};
  for (const engine::Vector3& sample : points) {
    // The path is stored in the level's space, while the points member keeps world positions for
    // the probes.
    path.points.push_back(levelSpace->InverseTransformPoint(sample));
    // Starting above the sample lets the probe find ground that lies level with it or slightly
    // higher.
    const engine::Vector3 origin = sample + engine::Vector3(0, GROUND_PROBE_HEIGHT, 0);
    bool hit =
        engine::Physics::Raycast(origin, down, GROUND_PROBE_LENGTH, engine::Physics::ALL_LAYERS,
                                 engine::QueryTriggerInteraction::Ignore)
            .has_value();
    // The wider sphere is tried only when the thin ray misses, so a sample over a narrow gap or
    // just past an edge can still count as on ground.
    if (!hit) {
      hit = engine::Physics::SphereCast(origin, GROUND_PROBE_RADIUS, down, GROUND_PROBE_LENGTH,
                                        engine::Physics::ALL_LAYERS,
                                        engine::QueryTriggerInteraction::Ignore)
                .has_value();
    }
    // One flag per sample in the same order, so an index fits both lists.
    onGround->push_back(hit);
  }
  path.isOnGround = std::move(onGround);
  owner->cameraPaths.push_back(std::move(path));
  return true;
}

}  // namespace game
