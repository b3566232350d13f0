/*
 * Holds one screen size and density for the whole process and announces size changes to
 * subscribers.
 */
#include "engine/input/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int width = Screen::DEFAULT_WIDTH;
int height = Screen::DEFAULT_HEIGHT;
float dpi = 0;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
float Screen::Dpi() { return dpi; }

void Screen::SetSize(int newWidth, int newHeight) {
  newWidth = std::max(newWidth, 1);
  newHeight = std::max(newHeight, 1);
  if (newWidth == width && newHeight == height) return;
  width = newWidth;
  height = newHeight;
  // Raised after both values are stored, so handlers that call Width or Height see the new size.
  ResolutionChanged().Raise(width, height);
}

void Screen::SetDpi(float value) { dpi = std::max(value, 0.0f); }

void Screen::Reset() {
  // Handlers raised from here still see the old density.
  SetSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
  dpi = 0;
}

Event<int, int>& Screen::ResolutionChanged() {
  static Event<int, int> event;
  return event;
}

}  // namespace engine
