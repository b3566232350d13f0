#pragma once

namespace game {

// Makes the adapters' scene components that content places on objects (the publisher controller
// of the start scene and the cross-promotion holder over its view) available to resource templates.
// Called once at start-up from the program's list, before content loads.
class ServicesComponents {
 public:
  static void Register();
};

}  // namespace game
