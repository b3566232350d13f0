#pragma once

// What needs the course built: the camera path along the running surface's centre line and the
// panorama camera's pose over the whole course. The composer builds the document in the engine
// (as the baker will), reads the ground items' top surfaces and adds both.

#include <string>
#include <vector>

#include "app/tools/levelcompose/Composer.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/LevelFile.h"

namespace vantu::compose {

// The built course as the composer measures it, in world space.
struct CourseShape {
  // The centre line a little above the running surface, from the dummy start's back end over
  // every ground item in course order to the dummy finish's far end.
  std::vector<engine::Vector3> line;
  bool hasChest = false;  // a coin-chest target, the panorama's subject where there is one
  engine::Vector3 chest{0.0f, 0.0f, 0.0f};
  // Where the ball starts: on the first ground item, a few metres in, facing along the course.
  // Loaders destroy the dummy platforms, so the start pose may not stand on the dummy start.
  game::OrientedPoint startSpawn = game::OrientedPoint::none();
};

class CourseGeometry {
 public:
  // The course built and measured, its centre line sampled about every `step` metres.
  static CourseShape Measure(const game::LevelFileDocument& document,
                             const std::vector<GroundItem>& ground, float step, std::string& error);
  // Adds the camera path item and the panorama to the document. False with `error` set when the
  // course does not build.
  static bool Finish(game::LevelFileDocument& document, const Composition& composition,
                     std::string& error);
};

}  // namespace vantu::compose
