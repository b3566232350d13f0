#pragma once

#include "engine/core/Transform.h"

namespace game {

// Turns container towards lookAt about the world's vertical only: a target above or below the
// station never tips it. Nothing without either transform.
void FaceAboutVertical(engine::Transform* container, const engine::Transform* lookAt);

}  // namespace game
