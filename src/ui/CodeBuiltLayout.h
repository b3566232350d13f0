#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Component;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class UI;

// The pieces the windows built in code (no layout holds them) are made of, in the game's style.
class CodeBuiltLayout {
 public:
  CodeBuiltLayout() = delete;

  // A rectangle centred in its parent, moved by position.
  static engine::RectTransform* Part(engine::Component& parent, const std::string& name,
                                     engine::Vector2 size, engine::Vector2 position = {0, 0});
  // A picture from the icon atlas that lets taps through.
  static engine::Image* Picture(engine::Component& parent, const std::string& name,
                                std::string_view sprite, engine::Vector2 size,
                                const engine::Color& color, engine::Vector2 position = {0, 0});
  // A caption that never wraps or clips.
  static engine::Label* Text(engine::Component& parent, const std::string& name,
                             const std::string& text, int size, engine::Vector2 box,
                             engine::Vector2 position = {0, 0});

  // Both do nothing for a missing part.
  static void SetActive(engine::RectTransform* rect, bool state);
  static void SetScale(engine::RectTransform* rect, float scale);

  // The coin counter stays over the window, as over the finish windows: the window goes just
  // below the counter's branch of the canvas.
  static void PlaceBelowCounters(engine::Component& window, const UI& ui);
};

}  // namespace game
