/*
 * Turns its object around its own axes each frame, scaling speed by scaled or unscaled time.
 */
#include "src/foundation/ObjectRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ObjectRotator::Update() {
  const float dt = useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
  GetTransform()->Rotate(speed * dt, engine::Space::Self);
}

}  // namespace game
