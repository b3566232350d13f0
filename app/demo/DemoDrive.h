#pragma once

#include "engine/input/InputScript.h"

namespace vantu {

// The demo's scripted drive, which headless runs replay: once the start-up has handed the ball
// over, three swipes up the screen that roll the ball down the course, then the player leaves
// the game for three seconds (frames 450-630) and comes back, so every run goes through the
// session's background path.
engine::InputScript DemoDrive();

// The first swipe's frame: the start-up (about 110 frames with the stand-ins' default publisher
// delay) has made and started the gameplay hub by then, so no swipe is lost.
constexpr int DEMO_DRIVE_FIRST_FRAME = 130;

}  // namespace vantu
