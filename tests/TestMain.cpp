#include <gtest/gtest.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Info lines are the normal chatter of the code under test; keep failures readable.
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
