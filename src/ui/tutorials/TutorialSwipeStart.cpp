/*
 * Supplies the guided tutorial's settings, built once on first use and shared by reference between
 * all instances.
 */
#include "src/ui/tutorials/TutorialSwipeStart.h"

namespace game {

const TutorialGuided::Settings& TutorialSwipeStart::GetSettings() const {
  static const Settings settings{
      .hand = {.from = {0.6f, 0.4f}, .to = {0.6f, 1.0f}, .duration = 1.2f},
      .cameraDistanceScale = 1.1f,
      .cameraAngleVerticalAdd = 0,
      .vignette = false,
  };
  return settings;
}

}  // namespace game
