#pragma once

#include "engine/gui/GuiStyle.h"

namespace engine {

// The styles the overlay's widgets draw with unless a call passes its own.
struct GuiSkin {
  GuiStyle box;
  GuiStyle button;
  GuiStyle toggle;
  GuiStyle label;

  // Dark translucent faces with light text, readable over any game frame.
  static GuiSkin Default() {
    GuiSkin skin;
    skin.box.alignment = TextAnchor::UpperCenter;
    skin.box.normalBackground = Color(0.1f, 0.1f, 0.12f, 0.75f);
    skin.box.hoverBackground = skin.box.activeBackground = skin.box.normalBackground;
    skin.button.alignment = TextAnchor::MiddleCenter;
    skin.button.normalBackground = Color(0.24f, 0.25f, 0.29f, 0.92f);
    skin.button.hoverBackground = Color(0.33f, 0.35f, 0.4f, 0.95f);
    skin.button.activeBackground = Color(0.16f, 0.17f, 0.2f, 1);
    skin.toggle = skin.button;
    skin.toggle.alignment = TextAnchor::MiddleLeft;
    skin.toggle.normalBackground = Color(0.2f, 0.21f, 0.24f, 0.92f);
    skin.label.wordWrap = true;
    skin.label.padding = 0;
    return skin;
  }
};

}  // namespace engine
