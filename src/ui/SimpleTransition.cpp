#include "src/ui/SimpleTransition.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace game {

void SimpleTransition::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }

// The engine has no handler for a throw from a frame callback, so the mistake is logged as an
// error instead: the object still switches as its first transition says.
void SimpleTransition::Start() {
  if (GetGameObject()->GetComponents<SimpleTransition>().size() <= 1) return;
  engine::Log::Error(
      "[SimpleTransition] Two TransitionAnimator components were added to the same "
      "scene object: " +
      GetGameObject()->GetName());
}

void SimpleTransition::Show() { GetGameObject()->SetActive(true); }

void SimpleTransition::Hide() { GetGameObject()->SetActive(false); }

}  // namespace game
