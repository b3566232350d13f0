#pragma once

namespace game {

// The level authoring's part of the program's one list (app/GameComponents.cpp): the authoring
// components for templates and authoring files, and the bake behind the catalogue's
// LoadExistingLevel.
class AuthoringComponents {
 public:
  static void Register();
};

}  // namespace game
