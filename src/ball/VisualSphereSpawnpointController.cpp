/*
 * Hands `rotationSpeed` to TurnView on each Update, which keeps the view turning.
 */
#include "src/ball/VisualSphereSpawnpointController.h"

#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "src/ball/VisualSphereView.h"

namespace game {

void VisualSphereSpawnpointController::Update() { TurnView(rotationSpeed); }

}  // namespace game
