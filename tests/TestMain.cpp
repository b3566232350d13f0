#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "tests/support/TestHome.h"

// The software GL driver frees some of its caches lazily and drops them at exit: its
// allocations are not ours to report. Read by the leak checker of sanitizer builds.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libgallium\n";
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests render off screen and mix into a dummy device unless the caller chose drivers: no test
  // needs a display or a sound card. (Set here rather than as CTest properties so that running a
  // test program directly behaves the same.)
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (engine::testing::TestHome::Start().empty()) {
    std::fputs("cannot make the tests' own home folder; not running against the real one\n",
               stderr);
    return 1;
  }
  engine::testing::TestHome::WatchEveryTest();
  // Info lines are the normal chatter of the code under test; keep failures readable.
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  int result = RUN_ALL_TESTS();
  if (!engine::testing::TestHome::Clean()) result = 1;
  engine::testing::TestHome::Finish();
  return result;
}
