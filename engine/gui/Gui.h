#pragma once

#include <string_view>

#include "engine/gui/GuiSkin.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class GuiOverlay;

// The drawing calls of the developer overlay, valid inside an overlay pass (GuiBehaviour::OnGUI
// or a GuiOverlay::OnGui handler). Rectangles are screen pixels, origin at the top-left corner.
// A call outside a pass logs an error and draws nothing.
class Gui {
 public:
  // True in the frame the button was released over after being pressed on.
  static bool Button(const Rect& rect, std::string_view text);
  static bool Button(const Rect& rect, std::string_view text, const GuiStyle& style);
  // The toggle's value after this frame's click.
  static bool Toggle(const Rect& rect, bool value, std::string_view text);
  static bool Toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style);
  static void Label(const Rect& rect, std::string_view text);
  static void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
  static void Box(const Rect& rect, std::string_view text);
  static void Box(const Rect& rect, std::string_view text, const GuiStyle& style);

  // Shared by every pass; callers set sizes and alignment on it as they draw.
  static GuiSkin& Skin();

  // Tints multiplied into what follows: color into faces and text, backgroundColor into faces,
  // contentColor into text. Each pass starts with all three white.
  static inline Color color = Color::WHITE;
  static inline Color backgroundColor = Color::WHITE;
  static inline Color contentColor = Color::WHITE;

 private:
  static GuiOverlay* Current();
};

}  // namespace engine
