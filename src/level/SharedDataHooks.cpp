/*
 * Holds the one process-wide hook table, built on first use.
 */
#include "src/level/SharedDataHooks.h"

namespace game {

SharedDataHooks& SharedDataHooks::hooks() {
  static SharedDataHooks instance;
  return instance;
}

}  // namespace game
