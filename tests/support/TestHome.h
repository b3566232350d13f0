#pragma once

#include <filesystem>

namespace engine::testing {

// Every test process keeps its files in a fresh folder of its own, so no test reads or writes the
// player's data, caches or settings. The folder holds a stand-in home and the per-user folders
// (data, cache, configuration, state); the environment points the game and its libraries at them.
// A test that wants other folders sets the variables itself.
class TestHome {
 public:
  // Creates the folder and points HOME, VANTU_DATA_DIR and the XDG folders at it. Empty when the
  // folder could not be made (the caller stops: a test run must not fall back to the real home).
  static std::filesystem::path Start();
  // Installs a listener that fails the run when a test leaves anything under the stand-in home:
  // what lands there would have gone into the player's home folder.
  static void WatchEveryTest();
  // True when no test wrote under the home folder.
  static bool Clean();
  // Removes the folder and everything in it.
  static void Finish();
};

}  // namespace engine::testing
