#pragma once

namespace engine {

// Makes the interface toolkit's layout, canvas and graphic components available to resource
// templates. Call once at start-up, before content loads.
class UiCoreComponents {
 public:
  static void Register();
};

}  // namespace engine
