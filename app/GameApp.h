#pragma once

#include "app/AppOptions.h"

namespace vantu {

// Registers every subsystem's template components, run-report keys and start targets; once per
// process (RunGame does it first).
void RegisterGame();

// Sets up the data folder, log and preference store, builds the start scene in code and runs the
// frame loop until quit. Returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace vantu
