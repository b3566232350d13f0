#pragma once

#include <memory>

#include "engine/resources/Texture2D.h"

namespace engine {
class Engine;
}

namespace vantu {

// The gallery's page of the game's interface elements in the game's style: the amount displays
// (coins mid count-up with its badge, ticket counters with and without a maximum), countdown
// timers in their three forms and finished, angled buttons in three styles and three heights, a
// shine button, both toggle states, angled bars, a connector line, and a dialog on an angled
// window with its pattern over a screen dimmed by the window stack's underlay. Laid out for a
// portrait phone (1080 x 1920 reference) and drawn at WIDTH x HEIGHT, on a fixed UTC clock and
// frame clock so the picture repeats.
class UiElementsPage {
 public:
  static constexpr int WIDTH = 720;
  static constexpr int HEIGHT = 1280;
  // Frames drawn before the picture: the badge has flown home and the count-up is most of the
  // way, five frames after the seventh of its eight steps.
  static constexpr int FRAMES = 43;

  // Builds the page in the engine's live scene and draws it; the picture, or null when nothing
  // could be drawn (no GL context).
  static std::shared_ptr<engine::Texture2D> Render(engine::Engine& engine);
};

}  // namespace vantu
