/*
 * Turns the view on every update through the base class's TurnView, at rotationSpeed.
 */
#include "src/ball/views/VisualSphereSpawnpointController.h"

#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "src/ball/views/VisualSphereView.h"

namespace game {

void VisualSphereSpawnpointController::Update() { TurnView(rotationSpeed); }

}  // namespace game
