/*
 * Replaces the four inherited view values at construction and keeps the inherited easing.
 */
#include "src/ball/camera/BallsProgressionCameraPoseProvider.h"

namespace game {

BallsProgressionCameraPoseProvider::BallsProgressionCameraPoseProvider() {
  distance = 2.75f;
  angleVertical = 15;
  angleHorizontal = 110;
  verticalOffset = -1.2f;
}

}  // namespace game
