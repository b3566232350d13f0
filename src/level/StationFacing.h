#pragma once

#include "engine/core/Transform.h"

namespace game {

// Turns container towards lookAt about the world's vertical only: a target above or below the
// station never tips it. Nothing without either transform, and nothing for a target straight above
// or below (no heading to take).
void FaceAboutVertical(engine::Transform* container, const engine::Transform* lookAt);

}  // namespace game
