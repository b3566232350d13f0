#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

// A test program with one test that writes under the home folder and one that does not: the
// check TestHome.PlantedWriteFails runs it to show that the test main fails the first.
namespace {

TEST(PlantedHome, Writes) {
  std::ofstream(std::filesystem::path(std::getenv("HOME")) / ".local-planted") << "planted";
}

TEST(PlantedHome, LeavesItAlone) { SUCCEED(); }

}  // namespace
