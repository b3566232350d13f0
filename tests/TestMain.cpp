#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests render off screen and mix into a dummy device unless the caller chose drivers: no test
  // needs a display or a sound card. (Set here rather than as CTest properties so that running a
  // test program directly behaves the same.)
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Info lines are the normal chatter of the code under test; keep failures readable.
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
