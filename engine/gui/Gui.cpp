/*
 * Forwards static drawing calls to the overlay whose pass is running. Overloads without a style
 * take theirs from the shared skin, then every widget call asks Current for the overlay and falls
 * back to doing nothing when there is none.
 */
#include "engine/gui/Gui.h"

#include "engine/base/Log.h"
#include "engine/gui/GuiOverlay.h"

namespace engine {

// Built on first use and returned by reference, so a change made by one caller stays for later
// frames and other callers.
GuiSkin& Gui::Skin() {
  static GuiSkin skin = GuiSkin::Default();
  return skin;
}

GuiOverlay* Gui::Current() {
  GuiOverlay* overlay = GuiOverlay::Drawing();
  if (!overlay) Log::Error("Gui: drawing outside an overlay pass does nothing");
  return overlay;
}

bool Gui::Button(const Rect& rect, std::string_view text) {
  return Button(rect, text, Skin().button);
}

bool Gui::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
  GuiOverlay* overlay = Current();
  return overlay && overlay->DrawButton(rect, text, style);
}

bool Gui::Toggle(const Rect& rect, bool value, std::string_view text) {
  return Toggle(rect, value, text, Skin().toggle);
}

bool Gui::Toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style) {
  GuiOverlay* overlay = Current();
  // Outside a pass the value comes back unchanged, so code that stores the result does not flip
  // its setting.
  return overlay ? overlay->DrawToggle(rect, value, text, style) : value;
}

void Gui::Label(const Rect& rect, std::string_view text) { Label(rect, text, Skin().label); }

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
  if (GuiOverlay* overlay = Current()) overlay->DrawLabel(rect, text, style);
}

void Gui::Box(const Rect& rect, std::string_view text) { Box(rect, text, Skin().box); }

void Gui::Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
  if (GuiOverlay* overlay = Current()) overlay->DrawBox(rect, text, style);
}

}  // namespace engine
