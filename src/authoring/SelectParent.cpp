/*
 * Destroys the component itself on waking, but only in a running game.
 */
#include "src/authoring/SelectParent.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace game {

void SelectParent::Awake() {
  if (engine::Application::IsPlaying()) engine::Destroy(this);
}

}  // namespace game
