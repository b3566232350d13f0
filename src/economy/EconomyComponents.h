#pragma once

namespace game {

// Makes the economy's scene components that content places on objects (the launch-link handler
// of the start scene) available to resource templates, and sets the hooks through which the
// services below reach the economy. Called once at start-up from the program's list, before
// content loads.
class EconomyComponents {
 public:
  static void Register();
};

}  // namespace game
