/*
 * Places each gate on the local z axis of the level's finish or start pose, read in world space,
 * and reuses that pose's rotation, so gates turn with the level.
 */
#include "src/level/GateLocations.h"

#include "engine/core/Transform.h"
#include "src/level/Level.h"

namespace game {

OrientedPoint GateLocations::Finish(const Level& level) {
  const OrientedPoint finish = level.GetPointFinish(engine::Space::World);
  return OrientedPoint(finish.TransformPoint(engine::Vector3(0, 0, FINISH_GATE_AHEAD)),
                       finish.rotation);
}

OrientedPoint GateLocations::Start(const Level& level) {
  const OrientedPoint start = level.GetPointStart(engine::Space::World);
  return OrientedPoint(start.TransformPoint(engine::Vector3(0, 0, -START_GATE_BEHIND)),
                       start.rotation);
}

}  // namespace game
