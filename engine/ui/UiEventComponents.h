#pragma once

namespace engine {

// Makes the interface toolkit's input components (event system, input module, raycaster and the
// widgets) available to resource templates. Call once at start-up, before content loads.
class UiEventComponents {
 public:
  static void Register();
};

}  // namespace engine
