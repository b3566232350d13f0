#pragma once

namespace game {

// Makes the interface's scene components that content places on objects (the ball-icon registry
// of the interface layout) available to resource templates. Called once at start-up from the
// program's list, before content loads.
class UiComponents {
 public:
  static void Register();
};

}  // namespace game
