/*
 * Sets the application-wide target frame rate, then removes only itself from its object.
 */
#include "src/foundation/FrameRateSetter.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace game {

void FrameRateSetter::Awake() {
  engine::Application::SetTargetFrameRate(FRAME_RATE);
  engine::Destroy(this);
}

}  // namespace game
