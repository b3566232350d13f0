#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/BezierCurveComponent.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "src/level/LevelPart.h"

namespace game {

// A curve a designer drew along a level, turned once, when the level is prepared for play, into
// the sampled path the chase camera follows (Level::cameraPaths). The samples are pointsStep
// apart along the curve, both ends included, each flagged by whether ground lies within 3 m
// below it (a ray, then a sphere of radius 1 for narrow gaps; trigger volumes never count).
// Sampling removes the curve and the path's children: only the sampled path stays in the level.
class CameraPath : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "CameraPath";
  static constexpr int END_RESOLUTION = 10;
  static constexpr float GROUND_PROBE_HEIGHT = 0.5f;
  static constexpr float GROUND_PROBE_LENGTH = 3;
  static constexpr float GROUND_PROBE_RADIUS = 1;

  int curveResolution = 100;
  int lengthResolution = 100;
  float pointsStep = 0.5f;
  float calculationRadius = 50;
  engine::Ref<engine::BezierCurveComponent> curve;
  float length = 0;
  // World positions of the last run's samples.
  std::vector<engine::Vector3> points;

  // Takes the object's curve, adding one when there is none, then links to the level.
  void Awake() override;

  // Samples the curve and appends the path to the level's camera paths. A step that is not
  // above 0 would sample for ever: refused with an error naming the path, nothing changed.
  // False when refused or when there is no curve or level to work with.
  bool InitPointsPath();

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("curveResolution", &CameraPath::curveResolution),
                        engine::Field("lengthResolution", &CameraPath::lengthResolution),
                        engine::Field("pointsStep", &CameraPath::pointsStep),
                        engine::Field("calculationRadius", &CameraPath::calculationRadius),
                        engine::Field("curve", &CameraPath::curve)));
  }
};

}  // namespace game
