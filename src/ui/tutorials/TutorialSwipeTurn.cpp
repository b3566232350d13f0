/*
 * Teaches steering on a bend whose coins are listed at level start. Entering the zone starts the
 * hint, Update picks its label from the swipe count, and it ends once no coin is left and the
 * camera faces along the trigger. Turning away again inside the zone brings it back.
 */
#include "src/ui/tutorials/TutorialSwipeTurn.h"

#include "engine/core/GameObject.h"
#include "src/level/Collectable.h"
#include "src/level/CollectableContainer.h"
#include "src/ui/tutorials/UITutorial.h"

namespace game {

const TutorialBase::HandPath& TutorialSwipeTurn::Hand() {
  static const HandPath hand{.from = {0.2f, 0.5f},
                             .to = {0.8f, 0.5f},
                             .duration = 1.2f,
                             .loop = engine::LoopType::Yoyo,
                             .pause = 1};
  return hand;
}

void TutorialSwipeTurn::OnLevelStart() {
  collectableContainers.clear();
  for (CollectableContainer* container : ZoneCollectables(ZONE_PICK_RADIUS)) {
    collectableContainers.emplace_back(container);
  }
}

int TutorialSwipeTurn::UncollectedCount() const {
  int count = 0;
  for (const engine::Ref<CollectableContainer>& container : collectableContainers) {
    // A container that is gone, or has no coin, counts as collected, so it cannot hold the hint
    // open.
    const Collectable* coin = container ? container->collectable.Get() : nullptr;
    if (coin && !coin->isCollected()) ++count;
  }
  return count;
}

bool TutorialSwipeTurn::IsFacingOk() const {
  const TutorialZoneTrigger* trigger = tutorialZoneTrigger.Get();
  // Without a trigger the facing never passes, so only leaving the zone ends the hint.
  if (!trigger) return false;
  return IsFacing(trigger->GetTransform()->Forward(), true, FACING_THRESHOLD);
}

void TutorialSwipeTurn::Update() {
  if (!isInsideTutorialZone) return;
  const int uncollected = UncollectedCount();
  if (!tutorialActive) {
    if (uncollected > 0 || !IsFacingOk()) StartTutorial();
    return;
  }
  CountSwipes();
  if (uncollected == 0) {
    if (IsFacingOk()) {
      FinishTutorial();
    } else {
      ShowLabel(LABEL_SIDEWAYS, DEFAULT_BG_ALPHA);
    }
    return;
  }
  // The text changes every three swipes: "left, right" at 0, 3, 9 and 15, "get all coins" at 6, 12
  // and 18. The lower bound on the next line keeps a count of 0, where 0 % 6 is also 0, from
  // replacing the opening label.
  if (gesturesCount > 1 && gesturesCount % 6 == 3) ShowLabel(LABEL_LEFT_RIGHT, DEFAULT_BG_ALPHA);
  if (gesturesCount >= 2 && gesturesCount % 6 == 0) ShowLabel(LABEL_MORE, DEFAULT_BG_ALPHA);
}

void TutorialSwipeTurn::StartTutorial() {
  gestureStartFrame = -1;
  gesturesCount = 0;
  StartHandAni(Hand());
  ShowLabel(LABEL_LEFT_RIGHT, DEFAULT_BG_ALPHA);
  tutorialActive = true;
}

void TutorialSwipeTurn::FinishTutorial() {
  if (!tutorialActive) return;
  StopHandAni();
  tutorialActive = false;
  HideLabel();
  HideHand();
}

}  // namespace game
