/*
 * Shows and hides a straight-swipe hint, with tutorialActive as its state. Entering the zone
 * starts it whatever the facing. From then on Update ends it when the camera turns away and starts
 * it again when it turns back.
 */
#include "src/ui/tutorials/TutorialSwipeHint.h"

#include "src/ui/tutorials/UITutorial.h"

namespace game {

bool TutorialSwipeHint::CanShowTutorial() const {
  const Settings& settings = GetSettings();
  return IsFacing(GetTransform()->Forward(), settings.flattenForward, settings.facingThreshold);
}

void TutorialSwipeHint::Update() {
  if (!isInsideTutorialZone) return;
  const bool facing = CanShowTutorial();
  if (!tutorialActive) {
    if (facing) StartTutorial();
    return;
  }
  const Settings& settings = GetSettings();
  if (!settings.afterSwipeLabel.empty()) {
    const int before = gesturesCount;
    CountSwipes();
    // Only the step from zero swapped the label, so later swipes do not show it again.
    if (before == 0 && gesturesCount > 0) ShowLabel(settings.afterSwipeLabel, settings.bgAlpha);
  }
  if (!facing) FinishTutorial();
}

void TutorialSwipeHint::StartTutorial() {
  const Settings& settings = GetSettings();
  gestureStartFrame = -1;
  // Counting afresh lets a restarted hint go through both labels again.
  gesturesCount = 0;
  StartHandAni(settings.hand);
  ShowLabel(settings.firstLabel, settings.bgAlpha);
  tutorialActive = true;
}

void TutorialSwipeHint::FinishTutorial() {
  if (!tutorialActive) return;
  StopHandAni();
  tutorialActive = false;
  HideLabel();
  HideHand();
}

}  // namespace game
