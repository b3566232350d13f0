#pragma once

#include <cstdint>

namespace game {

// How the run a backend race records ended. Sent as its number.
enum class BackendRaceStatus : int32_t {
  Finished = 0,
  Quit = 1,
  AppQuit = 2,
  FinishedFail = 3,
};

}  // namespace game
