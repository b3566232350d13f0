#pragma once

#include "engine/input/InputScript.h"

namespace vantu {

// The demo's scripted drive, which headless runs replay: three swipes up the screen that roll the
// ball down the course, then the player leaves the game for three seconds (frames 321-501) and
// comes back, so every run goes through the session's background path.
engine::InputScript DemoDrive();

}  // namespace vantu
