/*
 * Settles its object on Start, through UIItem where there is one, and destroys only this
 * component, leaving the object itself.
 */
#include "src/ui/WaitOneFrameAndDeactivate.h"

#include "engine/core/GameObject.h"
#include "src/ui/UIItem.h"

namespace game {

void WaitOneFrameAndDeactivate::Start() {
  if (auto* item = GetComponent<UIItem>()) {
    item->isVisible = true;
    item->Hide(true);
  } else {
    GetGameObject()->SetActive(false);
  }
  engine::Destroy(this);
}

}  // namespace game
