#pragma once

namespace engine {

// Makes the text components (Label) available to resource templates. Call once at start-up,
// before content loads.
class UiTextComponents {
 public:
  static void Register();
};

}  // namespace engine
