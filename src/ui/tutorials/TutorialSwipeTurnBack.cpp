/*
 * Supplies the downward stroke for the hairpin; both labels hold the same text, so the hint reads
 * the same after the first counted swipe.
 */
#include "src/ui/tutorials/TutorialSwipeTurnBack.h"

namespace game {

const TutorialSwipeHint::Settings& TutorialSwipeTurnBack::GetSettings() const {
  static const Settings settings{
      .hand = {.from = {0.6f, 0.8f}, .to = {0.6f, 0.3f}, .duration = 1.2f},
      .facingThreshold = 0.5f,
      .flattenForward = true,
      .firstLabel = "SWIPE DOWN\nTO TURN",
      .afterSwipeLabel = "SWIPE DOWN\nTO TURN",
      .bgAlpha = DEFAULT_BG_ALPHA,
  };
  return settings;
}

}  // namespace game
