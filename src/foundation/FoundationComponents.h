#pragma once

namespace game {

// Makes the foundation's scene components that content places on objects (the main controller,
// the localisation table, the gameplay hub and the one-purpose helpers) available to resource
// templates. Called once at start-up from the program's list, before content loads.
class FoundationComponents {
 public:
  static void Register();
};

}  // namespace game
