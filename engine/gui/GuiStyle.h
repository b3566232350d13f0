#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// How one overlay widget draws its text and face. Font sizes are em pixels, as for interface
// labels, so a size means the same in both.
struct GuiStyle {
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  Color textColor{0.9f, 0.9f, 0.9f, 1};
  Color normalBackground = Color::CLEAR;
  Color hoverBackground = Color::CLEAR;
  Color activeBackground = Color::CLEAR;
  // Space between the rectangle's edge and its text, pixels.
  float padding = 3;
};

}  // namespace engine
