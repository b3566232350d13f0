#pragma once

// From a recipe to the level's authoring document: the start, the pieces in recipe order (draws
// resolved with the seed), the finish, then the markers placed by rule.

#include <optional>
#include <string>
#include <vector>

#include "app/tools/levelcompose/CourseBuilder.h"
#include "app/tools/levelcompose/Recipe.h"
#include "src/authoring/LevelFile.h"

namespace vantu::compose {

struct Composition {
  std::optional<game::LevelFileDocument> document;
  std::vector<CourseSpan> spans;   // one per piece laid, in course order
  std::vector<GroundItem> ground;  // the ground items in course order
  float length = 0.0f;
  std::string error;  // "<recipe>: <piece>: <message>"
};

class Composer {
 public:
  // The course and its markers; no engine needed. The camera path and the panorama need the
  // built course: CourseGeometry adds them.
  static Composition Compose(const Recipe& recipe);
};

}  // namespace vantu::compose
