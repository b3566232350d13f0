/*
 * Supplies the upward stroke for the ramp; both labels hold the same text, so the first counted
 * swipe leaves the wording as it was.
 */
#include "src/ui/tutorials/TutorialSwipeUp.h"

namespace game {

const TutorialSwipeHint::Settings& TutorialSwipeUp::GetSettings() const {
  static const Settings settings{
      .hand = {.from = {0.6f, 0.4f}, .to = {0.6f, 1.0f}, .duration = 1.2f},
      .facingThreshold = 0.9f,
      .flattenForward = false,
      .firstLabel = "SWIPE AGAIN\nTO ROLL FASTER",
      .afterSwipeLabel = "SWIPE AGAIN\nTO ROLL FASTER",
      .bgAlpha = DEFAULT_BG_ALPHA,
  };
  return settings;
}

}  // namespace game
