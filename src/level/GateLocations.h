#pragma once

#include "src/foundation/OrientedPoint.h"

namespace game {

class Level;

// Where the gates around a level stand, in the world, heading along the course: the gate after a
// level 0.5 m beyond its finish point, the gate before it 8.5 m behind its start point.
class GateLocations {
 public:
  static constexpr float FINISH_GATE_AHEAD = 0.5f;
  static constexpr float START_GATE_BEHIND = 8.5f;

  GateLocations() = delete;

  static OrientedPoint Finish(const Level& level);
  static OrientedPoint Start(const Level& level);
};

}  // namespace game
