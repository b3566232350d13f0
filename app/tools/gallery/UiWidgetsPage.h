#pragma once

#include <memory>

#include "engine/resources/Texture2D.h"

namespace engine {
class Engine;
}

namespace vantu {

// The gallery's page of the interface's small pieces, caught mid-motion: key stars popping in,
// the side button's ring growing, tabs, loading and page dots, a rewarded button's skip-ticket
// badge, a coin stream in flight to its counter, a half-drawn check mark, the 3D skip ticket
// flying off, the filter glasses, the generated icons, ball icons in the icon-order table's
// order and world previews. Laid out for a portrait phone (1080 x 1920 reference) and drawn at
// WIDTH x HEIGHT on the engine's fixed frame clock, so the picture repeats.
class UiWidgetsPage {
 public:
  static constexpr int WIDTH = 720;
  static constexpr int HEIGHT = 1280;
  // Frames drawn before the picture: the last star is halfway through its pop, the ring most of
  // the way round, the coins in the air and homing, the ticket a quarter into its flight.
  static constexpr int FRAMES = 40;
  static constexpr int TICKET_FRAME = 25;

  // Builds the page in the engine's live scene and draws it; the picture, or null when nothing
  // could be drawn (no GL context).
  static std::shared_ptr<engine::Texture2D> Render(engine::Engine& engine);
};

}  // namespace vantu
