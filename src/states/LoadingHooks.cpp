#include "src/states/LoadingHooks.h"

namespace game {

LoadingHooks& LoadingHooks::Game() {
  // Each controller's issue sets its hook here when it lands.
  static LoadingHooks hooks;
  return hooks;
}

}  // namespace game
