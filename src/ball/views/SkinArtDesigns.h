#pragma once

// The skin designs by model range; internal to the skin art.

#include <cstddef>

#include "src/ball/views/SkinArtKit.h"

namespace game::skinart {

// Quastel to Bling.
const Design* DesignsFirst(size_t& count);
// RoboBall2 to Earth.
const Design* DesignsSecond(size_t& count);
// RingsMaster to SocialMedia, then Generic.
const Design* DesignsThird(size_t& count);

}  // namespace game::skinart
