#pragma once

#include "engine/core/DateTime.h"

namespace game {

// Midnight of the current season asset's end day; the smallest date without an asset, so every
// countdown to it reads as ended.
engine::DateTime SeasonEndDate();

}  // namespace game
