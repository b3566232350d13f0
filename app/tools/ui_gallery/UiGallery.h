#pragma once

#include <memory>

#include "engine/resources/Texture2D.h"

namespace engine {
class Engine;
}

// The sample screen of the interface toolkit: a 3D ball with a world-space name label, the top
// counters, a panel with buttons, fill bars, a timer ring, an input field, a slider, a toggle and
// a scrolled list, and the developer overlay's panel over it all. Laid out for a portrait phone
// (1080 x 1920 reference) and drawn at WIDTH x HEIGHT.
class UiGallery {
 public:
  static constexpr int WIDTH = 720;
  static constexpr int HEIGHT = 1280;

  // Builds the screen in the engine's live scene and draws it; the picture, or null when nothing
  // could be drawn (no GL context).
  static std::shared_ptr<engine::Texture2D> Render(engine::Engine& engine);
};
