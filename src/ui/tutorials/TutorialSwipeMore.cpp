/*
 * Supplies the hint's stroke and text; the empty afterSwipeLabel makes the base Update skip
 * CountSwipes, so the first label stays until the finish.
 */
#include "src/ui/tutorials/TutorialSwipeMore.h"

namespace game {

const TutorialSwipeHint::Settings& TutorialSwipeMore::GetSettings() const {
  static const Settings settings{
      .hand = {.from = {0.6f, 0.3f}, .to = {0.6f, 1.0f}, .duration = 0.8f},
      .facingThreshold = 0.9f,
      .flattenForward = false,
      .firstLabel = "SWIPE SWIPE SWIPE\nTO ROLL FAST",
      .afterSwipeLabel = "",
      .bgAlpha = DEFAULT_BG_ALPHA,
  };
  return settings;
}

}  // namespace game
