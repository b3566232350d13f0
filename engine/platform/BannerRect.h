#pragma once

#include "engine/math/Rect.h"
#include "engine/platform/AdMediation.h"

namespace engine {

// Where a banner of this size sits on a screen of width x height pixels, from the lower left: a
// strip across the screen as tall as its size, or for the rectangle a box of its own width.
// Sizes are points of a phone held sideways; a point is a pixel of a 640x360 screen.
Rect BannerRect(BannerSize size, BannerPosition position, float width, float height);

}  // namespace engine
