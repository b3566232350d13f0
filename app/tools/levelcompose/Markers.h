#pragma once

// The markers every level gets by rule once its pieces are laid: the dummy start with its arrow
// and the dummy finish at the course's ends, spawnpoints numbered in course order, coin lines in
// Group0, keys of difficulties 0 .. n-1, the season item and pack, stations, the bonus and world
// portal locations and, where the recipe asks, the hardcore entry with its anchoring point.

#include <string>

#include "app/tools/levelcompose/CourseBuilder.h"

namespace vantu::compose {

class Markers {
 public:
  // Before the first piece: the course begins on the dummy start's far end.
  static void PlaceStart(CourseBuilder& builder);
  // After the last piece: the finish and every marker the recipe's rules ask for.
  static void PlaceAll(CourseBuilder& builder, std::string& error);
};

}  // namespace vantu::compose
