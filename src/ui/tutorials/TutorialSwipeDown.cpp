#include "src/ui/tutorials/TutorialSwipeDown.h"

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "src/level/Collectable.h"
#include "src/level/CollectableContainer.h"
#include "src/ui/tutorials/TutorialCollectableMover.h"

namespace game {

const TutorialSwipeHint::Settings& TutorialSwipeDown::GetSettings() const {
  static const Settings settings{
      .hand = {.from = {0.6f, 0.8f}, .to = {0.6f, 0.3f}, .duration = 1.2f},
      .facingThreshold = 0.9f,
      .flattenForward = true,
      .firstLabel = "SWIPE DOWN\nTO BREAK",
      .afterSwipeLabel = "SWIPE AGAIN\nTO ROLL SLOW",
      .bgAlpha = 0.9f,
  };
  return settings;
}

void TutorialSwipeDown::OnLevelStart() {
  for (CollectableContainer* container : ZoneCollectables(ZONE_PICK_RADIUS)) {
    if (Collectable* collectable = container->collectable.Get()) {
      if (auto* sphere = dynamic_cast<engine::SphereCollider*>(collectable->trigger.Get())) {
        sphere->SetRadius(COIN_TRIGGER_RADIUS);
      }
    }
    // Every start reaches here: one mover per coin, or the next would record a swayed position
    // as its centre and the coin would drift further each run.
    engine::GameObject* object = container->GetGameObject();
    auto* mover = object->GetComponent<TutorialCollectableMover>();
    if (!mover) {
      mover = object->AddComponent<TutorialCollectableMover>();
      mover->duration = COIN_SWAY_SECONDS;
      mover->offset = engine::Vector3(1, 0, 0) * COIN_SWAY;
    }
    mover->StartAni();
  }
}

}  // namespace game
